#include "core/LevelFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/FileReplace.h"
#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {

namespace {
// The bytes of a file, read front to back; every read after the end fails, so a damaged file
// can neither loop the loader nor move it outside the bytes.
class ByteSource {
  public:
    explicit ByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<uint8_t> Byte() {
        if (at_ >= bytes_.size()) return std::nullopt;
        return bytes_[at_++];
    }
    // The characters up to the terminator, which is consumed; nullopt when the file ends first.
    std::optional<std::string_view> Text() {
        const auto rest = bytes_.subspan(at_);
        const auto end = std::find(rest.begin(), rest.end(), TextTerminator);
        if (end == rest.end()) return std::nullopt;
        const auto length = static_cast<std::size_t>(end - rest.begin());
        at_ += length + 1;
        return std::string_view(reinterpret_cast<const char*>(rest.data()), length);
    }
    bool Bytes(uint8_t* into, std::size_t count) {
        if (bytes_.size() - at_ < count) return false;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, into);
        at_ += count;
        return true;
    }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
};

bool ReadBlock(ByteSource& in, Block& block, const PluginList& plugins) {
    uint8_t first[10];
    uint8_t last[3];
    if (!in.Bytes(first, sizeof first)) return false;
    const std::optional<std::string_view> plugin = in.Text();
    if (!plugin || !in.Bytes(last, sizeof last)) return false;
    block.Shape = first[0];
    block.Light = first[1];
    block.Sound = first[2];
    block.Object = first[3];
    block.Entity = first[4];
    block.Architecture = first[5];
    block.Baddie = first[6];
    block.Angle = first[7];
    block.TargetX = first[8];
    block.TargetY = first[9];
    // Plug-ins are bound by name: the index is the plug-in's place in today's list, and a
    // plug-in no longer present becomes 0.
    block.Plugin = static_cast<uint8_t>(FindPlugin(plugins, UpperCase(PluginName(*plugin).view())));
    block.Reserved12 = last[0];
    block.Variant = last[1];
    block.IsTarget = last[2];
    return true;
}

// Messages beyond the table's capacity are read, so that the whole file is checked, but not
// stored. A counter of 0 (a file we never write) is an empty list.
bool ReadMessages(ByteSource& in, MessageList& messages) {
    const std::optional<uint8_t> counter = in.Byte();
    if (!counter) return false;
    const int announced = std::max(static_cast<int>(*counter) - 1, 0);
    int stored = 0;
    for (int i = 1; i <= announced; ++i) {
        uint8_t head[3];
        if (!in.Bytes(head, sizeof head)) return false;
        const std::optional<std::string_view> text = in.Text();
        if (!text) return false;
        if (i > messages.Capacity()) continue;
        MessageEntry& entry = messages.Slot(i);
        entry.Column = head[0];
        entry.Row = head[1];
        entry.MessageStyle = head[2];
        entry.Text = *text;
        stored = i;
    }
    messages.MessageCount = static_cast<uint8_t>(stored + 1);
    return true;
}

LoadResult ReadLevel(ByteSource& in, Level& level, const PluginList& plugins) {
    const std::optional<std::string_view> name = in.Text();
    const std::optional<std::string_view> nextMap = name ? in.Text() : std::nullopt;
    const std::optional<uint8_t> style = nextMap ? in.Byte() : std::nullopt;
    const std::optional<uint8_t> size = style ? in.Byte() : std::nullopt;
    if (!size) return LoadResultTruncated;
    // A grid larger than ours is no file this suite writes; it is refused, not cut.
    if (*size > GridSize) return LoadResultMalformed;
    level.LevelName = *name;
    level.NextMap = *nextMap;
    level.Style = *style;
    // A smaller grid fills the first s * s positions in grid order, not an s x s square.
    const int blocks = *size * *size;
    for (int i = 0; i < blocks; ++i)
        if (!ReadBlock(in, level.Grid[static_cast<std::size_t>(i)], plugins))
            return LoadResultTruncated;
    return ReadMessages(in, level.Messages) ? LoadResultLoaded : LoadResultTruncated;
}

void PutText(std::string& out, std::string_view text) {
    // The terminator cannot be part of a text: it is left out rather than ending it early.
    for (char c : text)
        if (static_cast<uint8_t>(c) != TextTerminator) out.push_back(c);
    out.push_back(static_cast<char>(TextTerminator));
}

void PutBlock(std::string& out, const Block& b, const PluginList& plugins) {
    const uint8_t first[10] = {b.Shape,        b.Light,  b.Sound, b.Object,  b.Entity,
                               b.Architecture, b.Baddie, b.Angle, b.TargetX, b.TargetY};
    out.append(reinterpret_cast<const char*>(first), sizeof first);
    PutText(out, b.Plugin ? plugins.Name(b.Plugin) : std::string_view());
    out.push_back(static_cast<char>(b.Reserved12));
    out.push_back(static_cast<char>(b.Variant));
    out.push_back(static_cast<char>(b.IsTarget));
}
}  // namespace

LoadResult LoadLevelFromBytes(Level& level, const PluginList& plugins,
                              std::span<const uint8_t> bytes) {
    ByteSource in(bytes);
    const std::optional<uint8_t> version = in.Byte();
    if (!version) return LoadResultTruncated;
    if (*version != LevelFileVersion) return LoadResultVersionMismatch;
    Level scratch(level.Messages.Capacity());
    ClearGrid(scratch);
    ResetMessages(scratch);
    const LoadResult result = ReadLevel(in, scratch, plugins);
    if (result == LoadResultLoaded) level = std::move(scratch);
    return result;
}

LoadResult LoadLevel(Level& level, const PluginList& plugins, const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        // DOS's I/O error code plus one; errno values stay well below our own two codes.
        const int code = errno ? errno : EIO;
        return static_cast<LoadResult>(std::clamp(code + 1, 2, 253));
    }
    return LoadLevelFromBytes(
        level, plugins, std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
}

std::string LevelToBytes(const Level& level, const PluginList& plugins) {
    std::string out;
    out.reserve(1 + level.LevelName.size() + level.NextMap.size() + 5 + BlockCount * 14);
    out.push_back(static_cast<char>(LevelFileVersion));
    PutText(out, level.LevelName);
    PutText(out, level.NextMap);
    out.push_back(static_cast<char>(level.Style));
    out.push_back(static_cast<char>(GridSize));
    for (const Block& block : level.Grid) PutBlock(out, block, plugins);
    const MessageList& messages = level.Messages;
    const int count =
        std::clamp(static_cast<int>(messages.MessageCount), 1, messages.Capacity() + 1);
    out.push_back(static_cast<char>(count));
    for (int i = 1; i < count; ++i) {
        const MessageEntry& entry = messages.Slot(i);
        out.push_back(static_cast<char>(entry.Column));
        out.push_back(static_cast<char>(entry.Row));
        out.push_back(static_cast<char>(entry.MessageStyle));
        PutText(out, entry.Text);
    }
    return out;
}

bool WriteLevel(std::ostream& out, const Level& level, const PluginList& plugins) {
    const std::string bytes = LevelToBytes(level, plugins);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

int SaveLevel(const Level& level, const PluginList& plugins, const std::string& path) {
    return ReplaceFileContents(path, LevelToBytes(level, plugins)).Error;
}

}  // namespace tavrok
