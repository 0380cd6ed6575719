/*
 * Packs a level and its path into one string of counted parts, and unpacks it by taking the same
 * parts in the same order from a shrinking view. The reader checks each part before using it and
 * stops at the first mismatch, so a caller gets a complete recovery or none. The file functions
 * only put disk access around these two.
 */
#include "core/RecoveryFile.h"

#include <charconv>

#include "core/LevelFile.h"
#include "core/TextReader.h"

namespace tavrok {

namespace {

// Paths are at most a few thousand bytes, levels about 50 kB: anything larger is damage.
constexpr std::size_t MaxPathBytes = 4096;
constexpr std::size_t MaxLevelBytes = 1u << 20;

// Takes the line up to the next '\n' from bytes; nullopt when there is none.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    // The view moves on only when a line was found. The line returned points into the caller's
    // buffer and is valid no longer than that.
    bytes.remove_prefix(end + 1);
    return line;
}

// A decimal line of digits only, not above limit.
std::optional<std::size_t> TakeCount(std::string_view& bytes, std::size_t limit) {
    const auto line = TakeLine(bytes);
    // At most nine digits keeps the value below 1000000000, so it cannot overflow. With limit
    // 4096, "4096" passes; "4097", "-5" and "12 " give nullopt.
    if (!line || line->empty() || line->size() > 9) return std::nullopt;
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(line->data(), line->data() + line->size(), count);
    if (error != std::errc() || end != line->data() + line->size() || count > limit)
        return std::nullopt;
    return count;
}

}  // namespace

std::string RecoveryToBytes(std::string_view levelPath, const Level& level,
                            const PluginList& plugins) {
    const std::string levelBytes = LevelToBytes(level, plugins);
    std::string bytes(RecoveryMagicLine);
    bytes += '\n';
    bytes += std::to_string(levelPath.size()) + '\n';
    bytes += levelPath;
    bytes += '\n';
    bytes += std::to_string(levelBytes.size()) + '\n';
    bytes += levelBytes;
    return bytes;
}

std::optional<Recovery> RecoveryFromBytes(std::string_view bytes, const PluginList& plugins,
                                          const Level& blank) {
    if (TakeLine(bytes) != RecoveryMagicLine) return std::nullopt;
    const auto pathBytes = TakeCount(bytes, MaxPathBytes);
    // The extra byte is the line end after the path: a count of 5 needs at least 6 bytes, with
    // '\n' at index 5. The size test has to come first, as it keeps that index in range.
    if (!pathBytes || bytes.size() < *pathBytes + 1 || bytes[*pathBytes] != '\n')
        return std::nullopt;
    Recovery recovery{std::string(bytes.substr(0, *pathBytes)), blank};
    bytes.remove_prefix(*pathBytes + 1);
    const auto levelBytes = TakeCount(bytes, MaxLevelBytes);
    // The count must match exactly, so bytes after the level are refused just as missing ones are.
    if (!levelBytes || bytes.size() != *levelBytes) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (LoadLevelFromBytes(recovery.level, plugins, {data, bytes.size()}) != LoadResultLoaded)
        return std::nullopt;
    return recovery;
}

SafeWriteResult WriteRecoveryFile(const std::string& path, std::string_view levelPath,
                                  const Level& level, const PluginList& plugins) {
    return SafeWriteFile(path, RecoveryToBytes(levelPath, level, plugins), SafeWriteMode::Private);
}

std::optional<Recovery> ReadRecoveryFile(const std::string& path, const PluginList& plugins,
                                         const Level& blank) {
    const std::optional<std::string> bytes = ReadWholeFile(path, nullptr, FileOwner::OwnOnly);
    if (!bytes) return std::nullopt;
    return RecoveryFromBytes(*bytes, plugins, blank);
}

}  // namespace tavrok
