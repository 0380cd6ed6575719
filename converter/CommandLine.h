#pragma once
// The converter's command line: gridbake level [map].
#include <optional>
#include <string>
#include <vector>

namespace tavrok {

struct MapPaths {
    std::string LevelPath;  // the first argument with its extension replaced by ".lev"
    std::string MapPath;    // the second (or, absent or empty, the first) with ".map"
    friend bool operator==(const MapPaths&, const MapPaths&) = default;
};
std::ostream& operator<<(std::ostream& os, const MapPaths& paths);

// args are the arguments after the program name; further arguments are ignored. nullopt when
// no level is named.
std::optional<MapPaths> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tavrok
