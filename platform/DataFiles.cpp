/*
 * Builds the list of directories to search, returns the first readable match, and words the
 * message for a file that cannot be used. The search and the message take their directories from
 * the same function, so the text names the places that were tried, in order.
 */
#include "platform/DataFiles.h"

#include <filesystem>

#include "core/FileError.h"
#include "core/RegularFile.h"
#include "platform/ProcessSpawn.h"

namespace tavrok {

#ifndef TAVROK_DATA_SUBDIR
#error "TAVROK_DATA_SUBDIR comes from the build: the data directory under the prefix"
#endif

std::string SuiteDataDirectoryOf(const std::string& executablePath) {
    if (executablePath.empty()) {
        return "";
    }
    // Two steps up from /opt/tavrok/bin/editor give /opt/tavrok, to which the subdirectory is
    // added. This works on the text of the path and does not ask whether the directory exists.
    const std::filesystem::path bin = std::filesystem::path(executablePath).parent_path();
    return (bin.parent_path() / TAVROK_DATA_SUBDIR).lexically_normal().string();
}

std::string SuiteDataDirectory() { return SuiteDataDirectoryOf(RunningExecutablePath()); }

std::vector<std::string> DataSearchDirectories() {
    std::vector<std::string> dirs{""};
    if (std::string suite = SuiteDataDirectory(); !suite.empty()) {
        dirs.push_back(std::move(suite));
    }
    return dirs;
}

std::optional<std::string> FindFileIn(std::string_view name, const std::vector<std::string>& dirs) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (const std::string& dir : dirs) {
        // The empty entry leaves the name as given, so a hit there stays relative. An absolute
        // name replaces dir when joined, so it is tried as it stands.
        const std::filesystem::path path =
            dir.empty() ? std::filesystem::path(name) : std::filesystem::path(dir) / name;
        if (IsReadableRegularFile(path.string())) {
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

std::string LookedForTextIn(const std::vector<std::string>& dirs) {
    std::string text = "looked for in ";
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        std::error_code error;
        std::filesystem::path dir = dirs[i].empty() ? std::filesystem::current_path(error)
                                                    : std::filesystem::absolute(dirs[i], error);
        // A message still has to come out when the current directory cannot be read, so the entry
        // is then shown unresolved.
        if (error) dir = dirs[i].empty() ? "." : dirs[i];
        if (i > 0) text += ", then ";
        text += EscapeControlCharacters(dir.lexically_normal().string());
    }
    return text;
}

std::string DataFileReasonLine(std::string_view path, std::string_view reason) {
    // A path with a slash already says where it lies, so the list of directories is left out for
    // it.
    const bool bareName = path.find('/') == std::string_view::npos;
    return FileReasonLine(path, reason) + " (" +
           (bareName ? LookedForTextIn(DataSearchDirectories()) : LookedForText(path)) + ")";
}

}  // namespace tavrok
