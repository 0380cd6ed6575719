#include "editor/chain/ProgramLookup.h"

#include <cstdlib>

#include "platform/ProcessSpawn.h"

namespace tavrok {

std::optional<std::string> FindSuiteProgram(std::string_view name) { return FindProgram(name); }

std::optional<std::string> FindSetupProgram() {
    for (std::string_view name : SetupProgramNames) {
        if (std::optional<std::string> found = FindSuiteProgram(name)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> FindQuakeEngineIn(const std::string& quakeDir,
                                             std::string_view pathList) {
    if (!quakeDir.empty()) {
        if (std::optional<std::string> own = FindProgramIn(quakeDir + "quake", "", "")) return own;
    }
    std::string searched(pathList);
    searched.append(searched.empty() ? "" : ":").append(EngineDirectory);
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
