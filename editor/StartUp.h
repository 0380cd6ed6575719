#pragma once
// The editor's start-up, from the first defaults to the level of the command line, and the
// end of a session after a confirmed quit.
#include <string>
#include <vector>

#include "editor/Editor.h"

namespace tavrok {

inline constexpr std::string_view BetaNotesTitle = "--== v0.6 BETA NOTES ==--";
inline constexpr std::string_view WelcomeText = "Welcome to Tavrok Tavrok Vimbel v0.6";
inline constexpr std::string_view QuickHelpText = "Type H for quick help";
constexpr uint32_t WelcomeWait_ms = 2500;
constexpr uint32_t DoneWait_ms = 1000;
constexpr uint32_t GoodbyeWait_ms = 8000;
constexpr int GoodbyeTone_hz = 600;
constexpr uint32_t GoodbyeTone_ms = 150;

// Whether the start looks for autosaved work: an editing session does; a picture of a level
// file (--render) draws the file as it is and neither asks nor autosaves.
enum class StartRecovery { Offer, Ignore };

// Everything up to the main loop: defaults, styles.inf, SETTINGS.INF and the plug-ins, the
// screen, the beta notes, the welcome texts, the level named by the only argument (args holds
// the arguments after the program name), the autosaved work offered back, the mouse, the tip
// clock.
void StartEditor(Editor& editor, const std::vector<std::string>& args,
                 StartRecovery recovery = StartRecovery::Offer);

// Loads the level file of the command line, which becomes the level's file, and shows what
// came of it. False when the name was refused (too long for LastFile, a control character):
// nothing was loaded, and the level belongs to no file.
bool LoadCommandLineLevel(Editor& editor, const std::string& path);

// After a confirmed quit: the goodbye texts and tone, the wait, SETTINGS.INF written.
void FinishSession(Editor& editor);

// Leaves graphics mode and frees the screen-save buffers.
void ShutDownEditor(Editor& editor);

}  // namespace tavrok
