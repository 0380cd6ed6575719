/*
 * Reduces a WAD2 file to one average colour per texture name. The bytes are checked from the
 * outside in: header, directory bounds, then the entries one by one. The directory is walked
 * twice, because a palette may stand after the textures that need it. A fault in the file as a
 * whole sets Problem and ends the reading, while an entry that fails its own checks is skipped.
 */
#include "editor/scene/WadColours.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/FileError.h"
#include "core/TextReader.h"

namespace tavrok {
namespace {

constexpr std::size_t HeaderSize = 12;    // "WAD2", entry count, directory offset
constexpr std::size_t EntrySize = 32;     // offset, disk size, size, type, compression, name
constexpr std::size_t MiptexHeader = 40;  // name, width, height, four picture offsets
constexpr uint8_t PaletteType = 0x40;     // '@': 256 colours of three bytes
constexpr uint8_t MiptexType = 0x44;      // 'D': a texture with its pictures
constexpr std::size_t PaletteSize = 768;

uint32_t Word(std::span<const uint8_t> bytes, std::size_t at) {
    // Little-endian: bytes 10 01 00 00 give 0x110, or 272. Each byte is widened before its shift,
    // as a top byte of 0x80 or more would not fit a signed int. The caller makes sure that four
    // bytes are there.
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

// The name of a 16-byte field, up to its first NUL.
std::string_view Name16(std::span<const uint8_t> bytes, std::size_t at) {
    const auto* start = reinterpret_cast<const char*>(bytes.data() + at);
    // A name that fills all 16 bytes has no NUL, so the length is capped at the field.
    return {start, strnlen(start, 16)};
}

// Owns nothing: Bytes and Name point into the file's bytes, which must outlive it.
struct Lump {
    std::span<const uint8_t> Bytes;
    uint8_t Type = 0;
    std::string_view Name;
};

// An entry's bytes when they lie wholly in the file and are stored uncompressed.
std::optional<Lump> LumpAt(std::span<const uint8_t> file, std::size_t entry) {
    const uint32_t offset = Word(file, entry), size = Word(file, entry + 4);
    if (file[entry + 13] != 0) return std::nullopt;  // compressed: no WAD2 writer does that
    // The offset is tested first, so that the unsigned subtraction cannot wrap. In a file of 100
    // bytes, offset 90 with size 10 passes and size 11 does not.
    if (offset > file.size() || size > file.size() - offset) return std::nullopt;
    return Lump{file.subspan(offset, size), file[entry + 12], Name16(file, entry + 16)};
}

std::optional<Rgb> MeanColour(std::span<const uint8_t> miptex, std::span<const uint8_t> palette) {
    if (miptex.size() < MiptexHeader) return std::nullopt;
    const uint64_t width = Word(miptex, 16), height = Word(miptex, 20), offset = Word(miptex, 24);
    const uint64_t pixels = width * height;
    // A zero side would end in a division by zero below; the other limits keep the pixels inside
    // this lump.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 || offset > miptex.size() ||
        pixels > miptex.size() - offset) {
        return std::nullopt;
    }
    uint64_t sum[3] = {0, 0, 0};
    for (const uint8_t index : miptex.subspan(offset, pixels))
        for (int c = 0; c < 3; ++c) sum[c] += palette[std::size_t{index} * 3 + c];
    // The division rounds down: red values 10 and 21 average to 15.
    return Rgb{static_cast<uint8_t>(sum[0] / pixels), static_cast<uint8_t>(sum[1] / pixels),
               static_cast<uint8_t>(sum[2] / pixels)};
}

}  // namespace

std::string TextureKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

WadColours WadColoursFromBytes(std::span<const uint8_t> bytes) {
    WadColours colours;
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), "WAD2", 4) != 0) {
        colours.Problem = "not a WAD2 file";
        return colours;
    }
    const uint64_t count = Word(bytes, 4), directory = Word(bytes, 8);
    // With 64 bytes after the directory offset, two entries of 32 fit and a count of 3 is refused.
    // Past this check LumpAt can read any entry's fields without testing them again.
    if (directory > bytes.size() || count > (bytes.size() - directory) / EntrySize) {
        colours.Problem = "its directory lies outside the file";
        return colours;
    }
    std::span<const uint8_t> palette;
    for (uint64_t i = 0; i < count; ++i) {
        const auto lump = LumpAt(bytes, directory + i * EntrySize);
        // With several usable palettes the last one wins.
        if (lump && lump->Type == PaletteType && lump->Bytes.size() >= PaletteSize)
            palette = lump->Bytes.first(PaletteSize);
    }
    if (palette.empty()) {
        colours.Problem = "it holds no palette";
        return colours;
    }
    for (uint64_t i = 0; i < count; ++i) {
        const auto lump = LumpAt(bytes, directory + i * EntrySize);
        if (!lump || lump->Type != MiptexType) continue;
        // emplace keeps an existing key, so of two names equal in lower case the first entry's
        // colour stays.
        if (const auto mean = MeanColour(lump->Bytes, palette))
            colours.ByName.emplace(TextureKey(lump->Name), *mean);
    }
    return colours;
}

WadColours LoadWadColours(const std::string& path) {
    FileReadError error = FileReadError::None;
    const std::optional<std::string> text = ReadWholeFile(path, &error);
    if (!text) {
        WadColours colours;
        colours.Problem = FileErrorText(errno);
        return colours;
    }
    return WadColoursFromBytes({reinterpret_cast<const uint8_t*>(text->data()), text->size()});
}

}  // namespace tavrok
