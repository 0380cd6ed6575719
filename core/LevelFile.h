#pragma once
// The .lev level file: a byte stream of the header, 2500 block entries and the messages.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "Level.h"
#include "Plugins.h"

namespace tavrok {

constexpr uint8_t LevelFileVersion = 10;
constexpr uint8_t TextTerminator = 250;

// LoadResult: 0 loaded, 1 wrong version, 2.. the I/O error code plus one, and two codes of our
// own for damaged files, above every I/O code.
using LoadResult = uint8_t;
constexpr LoadResult LoadResultLoaded = 0;
constexpr LoadResult LoadResultVersionMismatch = 1;
constexpr LoadResult LoadResultMalformed = 254;  // grid size above 50
constexpr LoadResult LoadResultTruncated = 255;  // the file ends before the level does

// Loads into a scratch level and replaces `level` only when the whole file was read. The
// level keeps its own message capacity: messages beyond it are read and dropped.
LoadResult LoadLevel(Level& level, const PluginList& plugins, const std::string& path);
// Why a level could not be read, as one phrase ("the file ends before the level"); empty for
// LoadResultLoaded.
std::string LoadProblemText(LoadResult result);
LoadResult LoadLevelFromBytes(Level& level, const PluginList& plugins,
                              std::span<const uint8_t> bytes);

// 0 when saved; otherwise the I/O error code (errno). Writes a new file beside the old one and
// renames it over the old one only when every write succeeded.
int SaveLevel(const Level& level, const PluginList& plugins, const std::string& path);
std::string LevelToBytes(const Level& level, const PluginList& plugins);
// The file's bytes into a stream; false when the stream failed.
bool WriteLevel(std::ostream& out, const Level& level, const PluginList& plugins);

}  // namespace tavrok
