#include "core/LevelFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

#include "core/FileError.h"
#include "core/RegularFile.h"
#include "core/SafeFileWrite.h"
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
        const auto* start = bytes_.data() + at_;
        if (at_ < bytes_.size() && *start == TextTerminator) {  // most texts are empty
            ++at_;
            return std::string_view();
        }
        const auto* end =
            static_cast<const uint8_t*>(std::memchr(start, TextTerminator, bytes_.size() - at_));
        if (!end) return std::nullopt;
        const auto length = static_cast<std::size_t>(end - start);
        at_ += length + 1;
        return std::string_view(reinterpret_cast<const char*>(start), length);
    }
    // What is left to read.
    std::span<const uint8_t> Rest() const { return bytes_.subspan(at_); }
    // The next `count` bytes; nullptr when the file ends first.
    const uint8_t* Take(std::size_t count) {
        if (bytes_.size() - at_ < count) return nullptr;
        const uint8_t* taken = bytes_.data() + at_;
        at_ += count;
        return taken;
    }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Plug-in names repeat through a file. The last name met with each first byte is kept with its
// terminator and its list index, so a name met again is known without a search for its end or
// its place in the list: the 16 bytes from it are compared at once with the kept name and
// terminator, the bytes beyond them masked off. The next entry starts after the name, so its
// length is what every later entry waits for: it is kept in a table of its own, read straight
// by the first byte.
class PluginNameMemo {
  public:
    explicit PluginNameMemo(const PluginList& plugins) : plugins_(plugins) {}

    // The terminator of the entry's name at `name`, which is not empty; nullptr when the file
    // ends first. `index` gets the name's place in the list.
    const uint8_t* Resolve(const uint8_t* name, const uint8_t* end, uint8_t& index) {
        const uint8_t first = *name;
        const std::size_t keptLength = lengths_[first];
        const auto left = static_cast<std::size_t>(end - name);
        if (keptLength != 0 && left >= Window) {
            const Known& known = known_[first];
            Words bytes;
            std::memcpy(bytes.data(), name, Window);
            if (((bytes[0] ^ known.Bytes[0]) & known.Mask[0]) == 0 &&
                ((bytes[1] ^ known.Bytes[1]) & known.Mask[1]) == 0) {
                index = known.Index;
                return name + keptLength;
            }
        }
        const auto* terminator =
            static_cast<const uint8_t*>(std::memchr(name, TextTerminator, left));
        if (!terminator) return nullptr;
        const auto length = static_cast<std::size_t>(terminator - name);
        index = static_cast<uint8_t>(
            FindPlugin(plugins_, std::string_view(reinterpret_cast<const char*>(name), length)));
        if (length < Window) {
            std::array<uint8_t, Window> bytes{};
            std::array<uint8_t, Window> mask{};
            std::memcpy(bytes.data(), name, length + 1);
            std::fill_n(mask.begin(), length + 1, uint8_t{0xFF});
            Known& known = known_[first];
            std::memcpy(known.Bytes.data(), bytes.data(), Window);
            std::memcpy(known.Mask.data(), mask.data(), Window);
            known.Index = index;
            lengths_[first] = static_cast<uint8_t>(length);
        }
        return terminator;
    }

  private:
    static constexpr std::size_t Window = 16;
    using Words = std::array<uint64_t, Window / 8>;
    // Read only once its first byte's length is kept, so left unset until then.
    struct Known {
        Words Bytes;  // the name and its terminator, then zeros
        Words Mask;   // all ones over the name and its terminator
        uint8_t Index;
    };
    const PluginList& plugins_;
    std::array<uint8_t, 256> lengths_{};  // by first byte; 0: nothing kept
    std::array<Known, 256> known_;
};

// A block entry holds the bytes of block positions 0..9 and 12..14, which the Block record
// keeps in that same order.
static_assert(sizeof(Block) == 15 && offsetof(Block, TargetY) == 9 &&
              offsetof(Block, Reserved12) == 12 && offsetof(Block, IsTarget) == 14);

// An entry into its block in three stores: positions 0..7; the name's terminator and the three
// bytes after it on positions 11..14; then positions 8 and 9 with the plug-in, position 11
// cleared.
void StoreEntry(Block& block, const uint8_t* at, const uint8_t* terminator, uint8_t plugin) {
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    std::memcpy(bytes, at, 8);
    std::memcpy(bytes + 11, terminator, 4);
    const uint8_t targetAndPlugin[4] = {at[8], at[9], plugin, 0};
    std::memcpy(bytes + 8, targetAndPlugin, 4);
}

// The block entries of a file into the grid, one after another. Plain pointers into the bytes
// keep this loop, run for every block, tight.
bool ReadBlocks(ByteSource& in, std::span<Block> blocks, const PluginList& plugins) {
    PluginNameMemo names(plugins);
    const std::span<const uint8_t> rest = in.Rest();
    const uint8_t* at = rest.data();
    const uint8_t* const end = at + rest.size();
    // The last place an entry without a plug-in name, 14 bytes, can start.
    if (rest.size() < 14) return blocks.empty();
    const uint8_t* const lastStart = end - 14;
    for (Block& block : blocks) {
        if (at > lastStart) return false;
        const uint8_t* name = at + 10;
        if (*name == TextTerminator) [[likely]] {
            StoreEntry(block, at, name, 0);
            at += 14;
            continue;
        }
        // Bound by name: the index is the plug-in's place in today's list; one no longer there
        // is 0.
        uint8_t plugin = 0;
        const uint8_t* terminator = names.Resolve(name, end, plugin);
        if (!terminator || end - terminator < 4) return false;
        StoreEntry(block, at, terminator, plugin);
        at = terminator + 4;
    }
    in.Take(static_cast<std::size_t>(at - rest.data()));
    return true;
}

struct MessageView {
    uint8_t Column = 1;
    uint8_t Row = 1;
    uint8_t MessageStyle = 1;
    std::string_view Text;
};

// A level as read from the file, its texts still in the file's bytes: the caller's level is
// replaced only once the whole file has been read.
struct ParsedLevel {
    std::string_view LevelName;
    std::string_view NextMap;
    uint8_t Style = 1;
    std::array<Block, BlockCount> Grid{};
    int Stored = 0;  // messages kept for the table
    std::array<MessageView, 254> Messages{};
};

// Messages beyond the table's capacity are read, so that the whole file is checked, but not
// stored. A counter of 0 (a file we never write) is an empty list.
bool ReadMessages(ByteSource& in, ParsedLevel& parsed, int capacity) {
    const std::optional<uint8_t> counter = in.Byte();
    if (!counter) return false;
    const int announced = std::max(static_cast<int>(*counter) - 1, 0);
    for (int i = 1; i <= announced; ++i) {
        const uint8_t* head = in.Take(3);
        const std::optional<std::string_view> text = head ? in.Text() : std::nullopt;
        if (!text) return false;
        if (i > capacity) continue;
        parsed.Messages[static_cast<std::size_t>(i - 1)] = {head[0], head[1], head[2], *text};
        parsed.Stored = i;
    }
    return true;
}

LoadResult ReadLevel(ByteSource& in, ParsedLevel& parsed, const PluginList& plugins, int capacity) {
    const std::optional<std::string_view> name = in.Text();
    const std::optional<std::string_view> nextMap = name ? in.Text() : std::nullopt;
    const std::optional<uint8_t> style = nextMap ? in.Byte() : std::nullopt;
    const std::optional<uint8_t> size = style ? in.Byte() : std::nullopt;
    if (!size) return LoadResultTruncated;
    // A grid larger than ours is no file this suite writes; it is refused, not cut.
    if (*size > GridSize) return LoadResultMalformed;
    parsed.LevelName = *name;
    parsed.NextMap = *nextMap;
    parsed.Style = *style;
    parsed.Stored = 0;
    // A smaller grid fills the first s * s positions in grid order, not an s x s square; the
    // rest of the grid is cleared.
    const auto blocks = static_cast<std::size_t>(*size * *size);
    if (!ReadBlocks(in, std::span(parsed.Grid).first(blocks), plugins)) return LoadResultTruncated;
    std::fill(parsed.Grid.begin() + static_cast<std::ptrdiff_t>(blocks), parsed.Grid.end(),
              Block{});
    return ReadMessages(in, parsed, capacity) ? LoadResultLoaded : LoadResultTruncated;
}

// The parsed level replaces the caller's; the message table's slots beyond the file's
// messages are reset, as ResetMessages does, keeping the texts' storage.
void Commit(const ParsedLevel& parsed, Level& level) {
    level.LevelName = parsed.LevelName;
    level.NextMap = parsed.NextMap;
    level.Style = parsed.Style;
    level.Grid = parsed.Grid;
    MessageList& messages = level.Messages;
    for (int i = 1; i <= messages.Capacity(); ++i) {
        const MessageView view =
            i <= parsed.Stored ? parsed.Messages[static_cast<std::size_t>(i - 1)] : MessageView{};
        MessageEntry& entry = messages.Slot(i);
        entry.Column = view.Column;
        entry.Row = view.Row;
        entry.MessageStyle = view.MessageStyle;
        entry.Text = view.Text;
    }
    messages.MessageCount = static_cast<uint8_t>(parsed.Stored + 1);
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
    // The level as read is kept off the stack (it is 37,500 bytes) in a buffer of the thread's
    // own, reused from one load to the next: only what a file fills is written, and the blocks
    // a smaller grid leaves out are cleared by ReadLevel.
    thread_local const std::unique_ptr<ParsedLevel> parsed = std::make_unique<ParsedLevel>();
    const LoadResult result = ReadLevel(in, *parsed, plugins, level.Messages.Capacity());
    if (result == LoadResultLoaded) Commit(*parsed, level);
    return result;
}

LoadResult LoadLevel(Level& level, const PluginList& plugins, const std::string& path) {
    const FileContents file = ReadRegularFile(path, MaxFileBytes);
    // DOS's I/O error code plus one; errno values stay well below our own two codes.
    if (!file.Bytes) return static_cast<LoadResult>(std::clamp(file.Error + 1, 2, 253));
    return LoadLevelFromBytes(level, plugins, std::span(file.Bytes.get(), file.Size));
}

std::string LoadProblemText(LoadResult result) {
    switch (result) {
        case LoadResultLoaded:
            return "";
        case LoadResultVersionMismatch:
            return "not a level file of version " + std::to_string(LevelFileVersion);
        case LoadResultMalformed:
            return "the grid is larger than 50 x 50";
        case LoadResultTruncated:
            return "the file ends before the level";
        default:
            return FileErrorText(result - 1);
    }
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
    return SafeWriteFile(path, LevelToBytes(level, plugins)).Error;
}

}  // namespace tavrok
