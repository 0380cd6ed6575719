#include "platform/DataFiles.h"

#include <filesystem>
#include <fstream>

namespace tavrok {

#ifndef TAVROK_DATA_DIR
#define TAVROK_DATA_DIR ""
#endif
#ifndef TAVROK_BUILD_DATA_DIR
#define TAVROK_BUILD_DATA_DIR ""
#endif

std::vector<std::string> DataSearchDirectories() {
    std::vector<std::string> dirs{""};
    for (const char* dir : {TAVROK_DATA_DIR, TAVROK_BUILD_DATA_DIR}) {
        if (*dir != '\0') {
            dirs.emplace_back(dir);
        }
    }
    return dirs;
}

std::optional<std::string> FindFileIn(std::string_view name, const std::vector<std::string>& dirs) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (const std::string& dir : dirs) {
        const std::filesystem::path path =
            dir.empty() ? std::filesystem::path(name) : std::filesystem::path(dir) / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        if (std::ifstream(path, std::ios::binary).good()) {
            return path.string();
        }
    }
    return std::nullopt;
}

std::string FindDataFile(std::string_view name) {
    if (auto found = FindFileIn(name, DataSearchDirectories())) {
        return *found;
    }
    return std::string(name);
}

}  // namespace tavrok
