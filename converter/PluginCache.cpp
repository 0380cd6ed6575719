/*
 * Serves parsed plug-in files from memory. A look-up tries the file served last, then the map, and
 * only then the disk; a file found or added becomes the next look-up's first guess.
 */
#include "PluginCache.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "ConversionFailure.h"
#include "core/Plugins.h"
#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {

const LoadedPlugin& PluginCache::Load(const Settings& settings, std::string_view fileName) {
    if (last_ != nullptr && *lastName_ == fileName) return *last_;
    if (const auto found = files_.find(fileName); found != files_.end())
        return Remember(found->first, found->second);
    std::string path = PluginPath(settings, fileName);
    FileReadError error = FileReadError::None;
    const std::optional<std::string> text = ReadWholeFile(FindPluginFile(path), &error);
    if (!text) {
        // Saved before the message and exception are built, as their library calls may change
        // errno.
        const int code = errno;
        throw FileFailure(error == FileReadError::CannotOpen ? "cannot open plug-in file"
                                                             : "cannot read plug-in file",
                          path, code);
    }
    return Keep(fileName, std::move(path), *text);
}

const LoadedPlugin& PluginCache::Keep(std::string_view fileName, std::string path,
                                      std::string_view text) {
    LoadedPlugin loaded{std::move(path), ReadPluginFile(text)};
    // A name kept a second time has its content replaced in the same map node.
    const auto kept = files_.insert_or_assign(std::string(fileName), std::move(loaded)).first;
    return Remember(kept->first, kept->second);
}

const LoadedPlugin& PluginCache::Remember(const std::string& fileName, const LoadedPlugin& loaded) {
    // Both pointers lead into the map's own node, which std::map does not move when others are
    // added.
    lastName_ = &fileName;
    last_ = &loaded;
    return loaded;
}

}  // namespace tavrok
