#pragma once
// Where the build chain finds the programs it starts: the suite's own beside tavrok, then on
// PATH; the map tools in BspDir; the game in QuakeDir, else a Quake engine installed on the
// system.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrok {

// The settings program, under its installed name first.
inline constexpr std::array<std::string_view, 2> SetupProgramNames = {"tavrok-setup", "setup"};

// The Quake engines for Linux tried when QuakeDir holds no "quake", in this order, each on
// PATH and then in EngineDirectory (where Debian installs its quakespasm and darkplaces).
inline constexpr std::array<std::string_view, 4> QuakeEngineNames = {"quakespasm", "ironwail",
                                                                     "vkquake", "darkplaces"};
inline constexpr std::string_view EngineDirectory = "/usr/games";

// gridbake, or another program of the suite: beside the running tavrok, then on PATH.
std::optional<std::string> FindSuiteProgram(std::string_view name);
// The settings program: in exeDir under either of SetupProgramNames, else on pathList
// (':'-separated, as PATH) under its installed name only, since a bare "setup" found there is
// some other program.
std::optional<std::string> FindSetupProgramIn(const std::string& exeDir, std::string_view pathList);
// FindSetupProgramIn with the running tavrok's directory and the PATH environment variable.
std::optional<std::string> FindSetupProgram();

// The game: quakeDir + "quake" when it is a program, else the first of QuakeEngineNames on
// pathList (':'-separated, as PATH) or in EngineDirectory.
std::optional<std::string> FindQuakeEngineIn(const std::string& quakeDir,
                                             std::string_view pathList);
// FindQuakeEngineIn with the PATH environment variable.
std::optional<std::string> FindQuakeEngine(const std::string& quakeDir);

}  // namespace tavrok
