#pragma once
// The plug-in files of one conversion, each read and parsed at its first use and replayed for
// every block it applies to afterwards. A style's plug-in applies to every block of the level;
// reading its file again for each block and pass (up to 5,000 times) would cost far more than
// writing what it describes.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "PluginFile.h"
#include "core/Settings.h"

namespace tavrok {

struct LoadedPlugin {
    std::string Path;  // PluginDir followed by the name, for error lines
    PluginFile File;
};

class PluginCache {
  public:
    // The file of that name in the settings' PluginDir, parsed. Throws ConversionFailure (the
    // I/O error code as status) when it cannot be opened or read; nothing is kept then, as the
    // conversion ends. PluginDir does not change during a conversion.
    const LoadedPlugin& Load(const Settings& settings, std::string_view fileName);
    // The same for a file whose text is already in memory (the fuzz target's input).
    const LoadedPlugin& Keep(std::string_view fileName, std::string path, std::string_view text);
    std::size_t Size() const { return files_.size(); }

  private:
    const LoadedPlugin& Remember(const std::string& fileName, const LoadedPlugin& loaded);

    std::map<std::string, LoadedPlugin, std::less<>> files_;  // by file name
    // The file of the last look-up: a style's plug-in is looked up for every block and pass.
    const std::string* lastName_ = nullptr;  // its key in files_
    const LoadedPlugin* last_ = nullptr;
};

}  // namespace tavrok
