#pragma once
// The list of usable plug-in files (.PLG of format 2) found in the plug-ins directory.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "BoundedText.h"
#include "Settings.h"

namespace tavrok {

constexpr int PluginSlots = 64;
constexpr int PluginFormatVersion = 2;
using PluginName = BoundedText<12>;

struct PluginList {
    std::array<PluginName, PluginSlots> Entries;  // entry i at Entries[i - 1]
    uint8_t PluginCount = 0;

    // Entry 1..PluginCount; anything else reads as the empty name.
    std::string_view Name(int index) const;
};

// The directory the plug-in files are in: PluginDir, or the current directory when empty.
std::string PluginPath(const Settings& settings, std::string_view fileName);

// The file to open for path: path itself, or when no file has that name, the one file in its
// directory whose name differs from it only in letter case. DOS file names knew no letter case,
// and styles.inf names its plug-ins as the author typed them.
std::string FindPluginFile(const std::string& path);

void ScanPlugins(PluginList& plugins, const Settings& settings);
// Index 1..PluginCount of the entry equal to name in any letter case; 0 when none or empty.
int FindPlugin(const PluginList& plugins, std::string_view name);
// The first number of the plug-in file; nullopt when it cannot be opened or does not start
// with a number.
std::optional<long> ReadPluginVersion(const PluginList& plugins, const Settings& settings,
                                      int index);
std::optional<long> ReadPluginVersionFromText(std::string_view text);
// The second line of the plug-in file (its description); empty when unreadable.
std::string ReadPluginDescription(const Settings& settings, std::string_view fileName);
std::string ReadPluginDescriptionFromText(std::string_view text);

}  // namespace tavrok
