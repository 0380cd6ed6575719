#pragma once
// The build and test chain: F4 writes a .map with gridbake, F5 compiles the level with the
// Quake map tools and plays it in a throw-away game directory, F8 runs the settings program.
// gridbake and the map tools run with the window up, their output on the chain's text screen
// (ToolScreen.h), and can be stopped; the game and the settings program are started through
// RunOutsideProgram, with the window hidden. The screen is rebuilt with SetupScreen afterwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Editor.h"
#include "editor/chain/TempName.h"

namespace tavrok {

// The ten lines of the test game directory's autoexec.cfg, for the map name N.
std::vector<std::string> TestAutoexecLines(std::string_view mapName);

// F4: asks for a map name and builds it from a temporary level file.
void BuildMapCommand(Editor& editor);
// F5: builds, compiles and plays the level from temporary files.
void TestMapCommand(Editor& editor);
// BuildMap (F4), TestMap (F5) and RunSetup (F8).
void WireBuildCommands(Editor& editor);

// Runs gridbake on levelFile, writing the base path of mapName + ".map", after the WAD and
// overwrite questions, its output on the text screen. True when the converter ran and ended
// with status 0.
bool BuildMap(Editor& editor, const std::string& levelFile, const std::string& mapName);

// The whole test chain for a temporary name (the run's own directory, TAVZnnnn, ".map"); the
// run's directory is removed at its end.
void TestMap(Editor& editor, const TempName& temp);

// F8: the settings program in the terminal tavrok was started from, then SETTINGS.INF again.
void RunSetup(Editor& editor);

// The one way the chain starts an outside program: graphics mode is left (the window hides)
// and the program runs with its output on the editor's terminal, in workingDirectory when it
// is not empty, while the editor waits.
SpawnResult RunOutsideProgram(Editor& editor, const std::vector<std::string>& argv,
                              const std::string& workingDirectory = {});

// A wait of the chain: the time given, or until any key (which is taken).
void WaitOrKey(Editor& editor, uint32_t wait_ms);

// "qbsp failed (status 1)", "qbsp failed (signal 11)"; empty when the program ended with 0.
std::string ToolFailureText(std::string_view tool, const SpawnResult& result);

}  // namespace tavrok
