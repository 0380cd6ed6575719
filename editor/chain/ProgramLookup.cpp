/*
 * Looks for the settings program and the game in a given directory first, then along a path list,
 * and takes the first hit. The functions ending in In get both places as arguments;
 * FindSetupProgram and FindQuakeEngine fill them in from the running process. An empty directory
 * skips the first step.
 */
#include "editor/chain/ProgramLookup.h"

#include <cstdlib>
#include <filesystem>

#include "platform/ProcessSpawn.h"

namespace tavrok {

std::optional<std::string> FindSuiteProgram(std::string_view name) { return FindProgram(name); }

std::optional<std::string> FindSetupProgramIn(const std::string& exeDir,
                                              std::string_view pathList) {
    if (!exeDir.empty()) {
        for (std::string_view name : SetupProgramNames) {
            // A name with a '/' is taken as it is, without a search.
            const std::string beside = (std::filesystem::path(exeDir) / name).string();
            if (std::optional<std::string> found = FindProgramIn(beside, "", "")) return found;
        }
    }
    return FindProgramIn(SetupProgramNames[0], "", pathList);
}

std::optional<std::string> FindSetupProgram() {
    return FindSetupProgramIn(RunningExecutableDirectory(), ProgramSearchPath());
}

std::optional<std::string> FindQuakeEngineIn(const std::string& quakeDir,
                                             std::string_view pathList) {
    if (!quakeDir.empty()) {
        // The name is appended as it is, so quakeDir must end in '/'.
        if (std::optional<std::string> own = FindProgramIn(quakeDir + "quake", "", "")) return own;
    }
    std::string searched(pathList);
    searched.append(searched.empty() ? "" : ":").append(EngineDirectory);
    // The order of names outranks the order of directories: quakespasm in EngineDirectory wins
    // over ironwail on PATH.
    for (std::string_view engine : QuakeEngineNames) {
        if (std::optional<std::string> found = FindProgramIn(engine, "", searched)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> FindQuakeEngine(const std::string& quakeDir) {
    const char* path = std::getenv("PATH");
    return FindQuakeEngineIn(quakeDir, path != nullptr ? path : "");
}

}  // namespace tavrok
