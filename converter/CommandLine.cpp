#include "CommandLine.h"

#include <ostream>

#include "../core/Text.h"

namespace tavrok {

std::ostream& operator<<(std::ostream& os, const MapPaths& paths) {
    return os << "{level " << paths.LevelPath << ", map " << paths.MapPath << "}";
}

std::optional<MapPaths> ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) return std::nullopt;
    const std::string& level = args[0];
    const std::string& map = args.size() > 1 && !args[1].empty() ? args[1] : level;
    // The directory and base name stay as given; only the extension is replaced.
    return MapPaths{BasePathOf(level, false) + ".lev", BasePathOf(map, false) + ".map"};
}

}  // namespace tavrok
