#pragma once
// The recovery file of an autosave: the level file it belongs to and the level as it was in the
// editor, unsaved work included. It is written through the suite's safe save, so a kill during
// an autosave leaves the previous recovery file whole, and it is read only when it is whole.
//
// Bytes: the line "TAVROK RECOVERY 1", the byte count of the level path as a decimal line,
// the path (empty for a level that belongs to no file), a line end, the byte count of the level as
// a decimal line, then the level in the bytes of a .lev file.
#include <optional>
#include <string>
#include <string_view>

#include "Level.h"
#include "Plugins.h"
#include "SafeFileWrite.h"

namespace tavrok {

constexpr std::string_view RecoveryMagicLine = "TAVROK RECOVERY 1";

std::string RecoveryToBytes(std::string_view levelPath, const Level& level,
                            const PluginList& plugins);

// What a whole recovery file holds; nullopt for bytes that are not one (damaged, cut short,
// another format, a level the loader refuses). The level takes the capacity of `blank`.
struct Recovery {
    std::string LevelPath;
    Level level;
};
std::optional<Recovery> RecoveryFromBytes(std::string_view bytes, const PluginList& plugins,
                                          const Level& blank);

// Written and read as a private file of the user's own (core/SafeFileWrite.h, RegularFile.h).
SafeWriteResult WriteRecoveryFile(const std::string& path, std::string_view levelPath,
                                  const Level& level, const PluginList& plugins);
std::optional<Recovery> ReadRecoveryFile(const std::string& path, const PluginList& plugins,
                                         const Level& blank);

}  // namespace tavrok
