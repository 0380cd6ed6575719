/*
 * Turns the bytes of a PCF file into one 32-bit mask per glyph row and hands the glyphs out by
 * character. FromPcf finds three tables in the file's directory and joins them: a character gives
 * a glyph index, and that index picks both a metrics entry and a bitmap offset. Numbers inside a
 * table are read in the byte order its own format word names. A failed check ends in nullopt, so a
 * font comes back whole or not at all.
 */
#include "platform/BitmapFont.h"

#include <algorithm>

namespace tavrok {

namespace {

// The PCF tables the font needs, by their type bits.
constexpr uint32_t MetricsTable = 1u << 2;
constexpr uint32_t BitmapsTable = 1u << 3;
constexpr uint32_t EncodingsTable = 1u << 5;
constexpr uint32_t CompressedMetrics = 0x100;
constexpr uint32_t NoGlyph = 0xFFFF;
// A row is kept in one uint32_t, so a wider glyph would have no bits for its last columns.
constexpr int MaxGlyphWidth = 32;
constexpr int MaxGlyphRows = 64;

// Reads numbers from the bytes of a table in the table's own byte order; every read past the
// end fails, so a damaged file never reads outside its bytes.
class TableReader {
  public:
    TableReader(std::span<const uint8_t> bytes, std::size_t at, bool bigEndian)
        : bytes_(bytes), at_(at), bigEndian_(bigEndian) {}
    // Comparing size with what is left, not at_ + size with the end, cannot wrap for a huge offset
    // from the file. A failed read leaves the position where it was. The bytes 01 02 give 0x0102
    // in big-endian order and 0x0201 in little-endian.
    std::optional<uint32_t> Number(int size) {
        if (at_ > bytes_.size() || bytes_.size() - at_ < static_cast<std::size_t>(size))
            return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const uint32_t byte = bytes_[at_ + static_cast<std::size_t>(i)];
            value |= bigEndian_ ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
        }
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    std::size_t At() const { return at_; }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t at_;
    bool bigEndian_;
};

struct Table {
    uint32_t Format = 0;
    std::size_t Offset = 0;  // of the data after the table's format word
};

struct Metrics {
    int Left = 0, Right = 0, Advance = 0, Ascent = 0, Descent = 0;
};

// Sign-extends a 16-bit field: 0xFFFE becomes -2, as a left bearing may be.
int Signed16(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

std::optional<BitmapFont> Fail(std::string* error, const char* reason) {
    if (error != nullptr) *error = reason;
    return std::nullopt;
}

// The directory starts after the four magic bytes and is little-endian whatever the tables use.
// The first entry of the wanted type decides; a cut entry before it fails the search.
std::optional<Table> FindTable(std::span<const uint8_t> bytes, uint32_t type) {
    TableReader header(bytes, 4, false);
    const auto count = header.Number(4);
    if (!count || *count > 64) return std::nullopt;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto entryType = header.Number(4);
        const auto format = header.Number(4);
        const auto size = header.Number(4);
        const auto offset = header.Number(4);
        if (!entryType || !format || !size || !offset) return std::nullopt;
        if (*entryType != type) continue;
        // The table repeats its format first, in little-endian order.
        TableReader own(bytes, *offset, false);
        const auto ownFormat = own.Number(4);
        if (!ownFormat) return std::nullopt;
        // The position is now four bytes past the table's start, where its data begins.
        return Table{*ownFormat, own.At()};
    }
    return std::nullopt;
}

std::optional<std::vector<Metrics>> ReadMetrics(std::span<const uint8_t> bytes,
                                                const Table& table) {
    TableReader in(bytes, table.Offset, (table.Format & 4) != 0);
    // The low byte holds the byte order and padding bits, so it is masked off before the
    // comparison.
    const bool compressed = (table.Format & 0xFFFFFF00u) == CompressedMetrics;
    const auto count = in.Number(compressed ? 2 : 4);
    // The count is bounded before it sizes the vector, so a damaged one cannot ask for a huge
    // allocation.
    if (!count || *count > 65536) return std::nullopt;
    std::vector<Metrics> metrics(*count);
    for (Metrics& m : metrics) {
        int values[5] = {};
        for (int& value : values) {
            const auto read = in.Number(compressed ? 1 : 2);
            if (!read) return std::nullopt;
            // Compressed values are single bytes biased by 0x80: 0x85 is 5 and 0x7E is -2.
            value = compressed ? static_cast<int>(*read) - 0x80 : Signed16(*read);
        }
        // Read only to step over them; otherwise the next entry would start two bytes early.
        if (!compressed && !in.Number(2)) return std::nullopt;  // the attributes
        m = {values[0], values[1], values[2], values[3], values[4]};
    }
    return metrics;
}

// The glyph index of each printable ASCII character; nullopt when one has none.
std::optional<std::vector<uint32_t>> ReadEncodings(std::span<const uint8_t> bytes,
                                                   const Table& table) {
    TableReader in(bytes, table.Offset, (table.Format & 4) != 0);
    const auto minChar = in.Number(2), maxChar = in.Number(2);
    const auto minByte1 = in.Number(2), maxByte1 = in.Number(2);
    // The fifth number, the default character, is not used, but reading it leaves the reader at
    // the first glyph index.
    if (!minChar || !maxChar || !minByte1 || !maxByte1 || !in.Number(2)) return std::nullopt;
    // The first row of indices must be the one for high byte 0, because the lookup below goes by
    // the low byte alone.
    if (*minByte1 != 0 || *maxChar < *minChar || *maxByte1 < *minByte1) return std::nullopt;
    std::vector<uint32_t> indices;
    for (int c = BitmapFont::FirstChar; c < BitmapFont::FirstChar + BitmapFont::CharCount; ++c) {
        if (static_cast<uint32_t>(c) < *minChar || static_cast<uint32_t>(c) > *maxChar)
            return std::nullopt;
        // Indices take two bytes each: with a minChar of 32, 'A' (65) lies 66 bytes in.
        TableReader at(bytes, in.At() + 2 * (static_cast<uint32_t>(c) - *minChar),
                       table.Format & 4);
        const auto index = at.Number(2);
        if (!index || *index == NoGlyph) return std::nullopt;
        indices.push_back(*index);
    }
    return indices;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::FromPcf(std::span<const uint8_t> bytes, std::string* error) {
    static constexpr uint8_t Magic[] = {1, 'f', 'c', 'p'};
    if (bytes.size() < 8 || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin()))
        return Fail(error, "not a PCF font");
    const auto metricsTable = FindTable(bytes, MetricsTable);
    const auto bitmapsTable = FindTable(bytes, BitmapsTable);
    const auto encodingsTable = FindTable(bytes, EncodingsTable);
    if (!metricsTable || !bitmapsTable || !encodingsTable)
        return Fail(error, "a PCF table is missing or cut");
    const auto metrics = ReadMetrics(bytes, *metricsTable);
    const auto indices = ReadEncodings(bytes, *encodingsTable);
    if (!metrics || !indices)
        return Fail(error,
                    "the metrics or the encodings are damaged or lack a printable character");

    const uint32_t format = bitmapsTable->Format;
    TableReader in(bytes, bitmapsTable->Offset, (format & 4) != 0);
    const auto count = in.Number(4);
    // Equal counts let one checked glyph index serve for both the metrics and the offsets.
    if (!count || *count != metrics->size())
        return Fail(error, "the bitmaps do not match the metrics");
    std::vector<uint32_t> offsets;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto offset = in.Number(4);
        if (!offset) return Fail(error, "the bitmaps are cut");
        offsets.push_back(*offset);
    }
    // The file gives the data size for each of the four row paddings; the format's low two bits
    // say which one applies.
    uint32_t sizes[4] = {};
    for (uint32_t& size : sizes) {
        const auto read = in.Number(4);
        if (!read) return Fail(error, "the bitmaps are cut");
        size = *read;
    }
    const std::size_t dataStart = in.At();
    const uint32_t padIndex = format & 3;
    if (dataStart > bytes.size() || bytes.size() - dataStart < sizes[padIndex])
        return Fail(error, "the bitmaps are cut");
    const std::span<const uint8_t> data = bytes.subspan(dataStart, sizes[padIndex]);
    const std::size_t pad = std::size_t{1} << padIndex;
    const bool msbBits = (format & 8) != 0;
    const std::size_t scanUnit = std::size_t{1} << ((format >> 4) & 3);
    // Bytes within a scan unit run the other way round when the byte and bit orders differ.
    const bool swapUnits = scanUnit > 1 && ((format & 4) != 0) != msbBits;
    // Bytes are swapped inside a scan unit, so a row must hold whole units or the swap would reach
    // beyond the row.
    if (swapUnits && pad % scanUnit != 0) return Fail(error, "the bitmaps' scan unit is not whole");

    BitmapFont font;
    // The cell's ascent must be final before any glyph is placed, hence a pass of its own. It also
    // checks every index the next loop uses.
    for (const uint32_t index : *indices) {
        if (index >= metrics->size()) return Fail(error, "a glyph index is out of range");
        const Metrics& m = (*metrics)[index];
        font.ascent_ = std::max(font.ascent_, m.Ascent);
        font.descent_ = std::max(font.descent_, m.Descent);
    }
    for (const uint32_t index : *indices) {
        const Metrics& m = (*metrics)[index];
        const int width = m.Right - m.Left;
        const int rows = m.Ascent + m.Descent;
        if (width < 0 || width > MaxGlyphWidth || rows < 0 || rows > MaxGlyphRows ||
            m.Advance < 0 || m.Advance > MaxGlyphWidth)
            return Fail(error, "a glyph is larger than a small font's");
        // Whole bytes for the width, rounded up to the padding: width 9 with pad 4 needs 2 bytes
        // and takes 4.
        const std::size_t stride =
            ((static_cast<std::size_t>(width) + 7) / 8 + pad - 1) / pad * pad;
        const std::size_t start = offsets[index];
        if (start > data.size() || data.size() - start < stride * static_cast<std::size_t>(rows))
            return Fail(error, "a glyph's bitmap is outside the bitmaps");
        // Top lines the baselines up: in a font of ascent 10, a glyph of ascent 7 starts at row 3.
        BitmapGlyph glyph{m.Advance, m.Left, font.ascent_ - m.Ascent, width, {}};
        for (int y = 0; y < rows; ++y) {
            uint32_t mask = 0;
            for (int x = 0; x < width; ++x) {
                std::size_t byteIndex = static_cast<std::size_t>(x / 8);
                if (swapUnits) {
                    // Mirrors the byte within its unit: for units of 4, byte 0 becomes 3 and byte
                    // 5 becomes 6.
                    byteIndex =
                        byteIndex / scanUnit * scanUnit + (scanUnit - 1 - byteIndex % scanUnit);
                }
                const uint8_t byte = data[start + stride * static_cast<std::size_t>(y) + byteIndex];
                const bool set = msbBits ? (byte >> (7 - x % 8)) & 1 : (byte >> (x % 8)) & 1;
                // Column 0 goes to the top bit, whichever bit order the file has.
                if (set) mask |= 1u << (31 - x);
            }
            glyph.Rows.push_back(mask);
        }
        font.glyphs_.push_back(std::move(glyph));
    }
    return font;
}

const BitmapGlyph& BitmapFont::GlyphOf(char c) const {
    const int code = static_cast<unsigned char>(c);
    const bool printable = code >= FirstChar && code < FirstChar + CharCount;
    // Glyphs are stored in character order from FirstChar, so 'A' is entry 33 and a byte such as
    // 0x80 falls back to '?', entry 31. The font must have been filled by FromPcf, as a
    // default-constructed one has no entries.
    return glyphs_[static_cast<std::size_t>((printable ? code : '?') - FirstChar)];
}

}  // namespace tavrok
