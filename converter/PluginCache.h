#pragma once
// The plug-in files of one conversion, each read and parsed at its first use and replayed for
// every block it applies to afterwards. A style's plug-in applies to every block of the level;
// reading its file again for each block and pass (up to 5,000 times) would cost far more than
// writing what it describes.
#include <string>
#include <unordered_map>

#include "PluginFile.h"

namespace tavrok {

class PluginCache {
public:
    // The file at path, parsed. Throws ConversionFailure (the I/O error code as status) when
    // it cannot be opened or read; nothing is kept then, as the conversion ends.
    const PluginFile& Load(const std::string& path);
    std::size_t Size() const { return files_.size(); }

private:
    std::unordered_map<std::string, PluginFile> files_;  // by path; nodes keep their address
};

// The file to open for path: path itself, or when no file has that name, the one file in its
// directory whose name differs from it only in letter case. DOS file names knew no letter case,
// and styles.inf names its plug-ins as the author typed them.
std::string FindPluginFile(const std::string& path);

}  // namespace tavrok
