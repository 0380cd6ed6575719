#include "MapWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tavrok {

int32_t BlockCentre(int32_t n) { return (n * 300 + 150) / 2 - GridOffset; }

int32_t BlockAtMapCoordinate(double coordinate) {
    // Far-off points (a leak file's last points lie in the void) are held at a column well
    // off the grid, so the conversion to a whole number stays defined.
    const double block = std::floor((coordinate + GridOffset) / BlockUnits);
    if (!(block > -1000.0)) return -1000;
    if (block > 1000.0) return 1000;
    return static_cast<int32_t>(block);
}

std::string TargetName(int x, int y) { return "TRG" + std::to_string(x) + "-" + std::to_string(y); }

std::ostream& operator<<(std::ostream& os, const MapPoint& point) {
    return os << "( " << point.X << ' ' << point.Y << ' ' << point.Z << " )";
}

namespace {

// A held map is handed on in pieces of this size: a full level's map (2.6 MB) in one piece.
// Only what is written of it is ever touched.
constexpr std::size_t ChunkSize = std::size_t{1} << 22;
constexpr std::size_t Slack = 64;       // past the text, for copies of a fixed width
constexpr std::size_t NumberRoom = 12;  // a 32-bit number with its sign
constexpr std::size_t LongRoom = 21;    // a 64-bit one
constexpr std::size_t PointRoom = 3 * (NumberRoom + 1) + 4;  // "( x y z ) "

char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// What each character is written as inside quotes.
constexpr std::array<char, 256> QuotedCharacters = [] {
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<char>(byte);
    for (std::size_t byte = 0; byte < 32; ++byte) table[byte] = ' ';  // control characters
    table[127] = ' ';
    table['"'] = '\'';
    return table;
}();

char* PutQuoted(char* at, std::string_view text) {
    *at++ = '"';
    for (const char c : text) *at++ = QuotedCharacters[static_cast<unsigned char>(c)];
    *at++ = '"';
    return at;
}

char* PutNumber(char* at, long number) { return std::to_chars(at, at + LongRoom, number).ptr; }

char* PutLineEnd(char* at) {
    *at++ = '\r';
    *at++ = '\n';
    return at;
}

}  // namespace

std::string KeyValueLine(std::string_view key, std::string_view value) {
    std::string line(key.size() + value.size() + 5, ' ');
    PutQuoted(PutQuoted(line.data(), key) + 1, value);
    return line;
}

MapWriter::MapWriter(std::ostream& out) : out_(out) {}

char* MapWriter::Room(std::size_t size) {
    if (used_ + size + Slack > capacity_) [[unlikely]]
        MakeRoom(size);
    return buffer_.get() + used_;
}

void MapWriter::MakeRoom(std::size_t size) {
    HandOn();
    // Taken at the first text: a writer that only records boxes never needs it. What it held is
    // never read before it is written, so it is not cleared.
    if (size + Slack > capacity_) {
        capacity_ = std::max(ChunkSize, size + Slack);
        buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }
}

void MapWriter::Added(char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.get());
    if (!holding_) HandOn();
}

void MapWriter::HandOn() {
    const auto size = static_cast<std::streamsize>(used_);
    used_ = 0;
    if (size == 0) return;
    // Straight to the stream's buffer, in one piece.
    if (!out_ || out_.rdbuf()->sputn(buffer_.get(), size) != size) {
        out_.setstate(std::ios::badbit);
        throw MapWriteError();
    }
}

MapWriter::Hold::~Hold() {
    if (released_) return;
    writer_.holding_ = wasHolding_;
    if (wasHolding_) return;
    try {
        writer_.HandOn();
    } catch (const MapWriteError&) {
        // The stream is marked bad; the exception on its way is the one to report.
    }
}

void MapWriter::Hold::Release() {
    released_ = true;
    writer_.holding_ = wasHolding_;
    if (!wasHolding_) writer_.HandOn();
}

void MapWriter::WriteLine(std::string_view text) {
    char* at = Room(text.size() + 2);
    Added(PutLineEnd(Put(at, text)));
}

void MapWriter::BeginEntity() {
    WriteLine("{");
    if (geometry_) geometry_->Entities.emplace_back();
}

void MapWriter::BeginEntity(std::string_view preparedLines, std::string_view classname) {
    WriteLine(preparedLines);
    if (geometry_) {
        geometry_->Entities.emplace_back();
        KeepKey("classname", std::string(classname));
    }
}

void MapWriter::EndEntity() { WriteLine("}"); }

void MapWriter::BeginBrush() {
    WriteLine("{");
    if (geometry_) KeptEntity().Brushes.emplace_back();
}

void MapWriter::EndBrush() { WriteLine("}"); }

void MapWriter::WriteKeyLine(std::string_view preparedLine, std::string_view key,
                             std::string_view value) {
    WriteLine(preparedLine);
    if (geometry_) KeepKey(key, std::string(value));
}

// What is written outside any entity (only tests do) goes to a first one.
MapEntity& MapWriter::KeptEntity() {
    if (geometry_->Entities.empty()) geometry_->Entities.emplace_back();
    return geometry_->Entities.back();
}

void MapWriter::KeepKey(std::string_view key, std::string value) {
    for (char& c : value) c = QuotedCharacters[static_cast<unsigned char>(c)];
    KeptEntity().Keys.emplace_back(std::string(key), std::move(value));
}

MapBrush& MapWriter::KeptBrush() {
    std::vector<MapBrush>& brushes = KeptEntity().Brushes;
    if (brushes.empty()) brushes.emplace_back();
    return brushes.back();
}

void MapWriter::WriteKeyValue(std::string_view key, std::string_view value) {
    char* at = PutQuoted(Room(key.size() + value.size() + 7), key);
    *at++ = ' ';
    Added(PutLineEnd(PutQuoted(at, value)));
    if (geometry_) KeepKey(key, std::string(value));
}

void MapWriter::WriteKeyValue(std::string_view key, long number) {
    char* at = PutQuoted(Room(key.size() + LongRoom + 7), key);
    at = Put(at, " \"");
    at = PutNumber(at, number);
    Added(PutLineEnd(Put(at, "\"")));
    if (geometry_) KeepKey(key, std::to_string(number));
}

void MapWriter::WriteBlockName(std::string_view openLine, int x, int y) {
    char* at = Put(Room(openLine.size() + 2 * NumberText::Width + 5), openLine);
    *at++ = '-';
    at = numbers_.Of(x).CopyDigitsTo(at);
    *at++ = '-';
    at = numbers_.Of(y).CopyDigitsTo(at);
    *at++ = '"';
    Added(PutLineEnd(at));
    if (geometry_) {
        // openLine is "key" "value: the key between the first two quotes, the value after the
        // third (quotes inside either were written as apostrophes).
        const std::size_t keyEnd = openLine.find('"', 1);
        if (keyEnd == std::string_view::npos || openLine.size() < keyEnd + 3) return;
        KeepKey(openLine.substr(1, keyEnd - 1), std::string(openLine.substr(keyEnd + 3)) + "-" +
                                                    std::to_string(x) + "-" + std::to_string(y));
    }
}

void MapWriter::WriteOrigin(int32_t x, int32_t y, int32_t z, OriginEnd end) {
    char* at = Put(Room(3 * (NumberRoom + 1) + 14 + NumberText::Width), "\"origin\" \"");
    at = numbers_.Of(x).CopyDigitsTo(at);
    at = numbers_.Of(y).CopyTo(at);
    at = numbers_.Of(z).CopyTo(at);
    at = Put(at, end == OriginEnd::TrailingBlank ? "\" " : "\"");
    Added(PutLineEnd(at));
    if (geometry_)
        KeepKey("origin", std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
}

void MapWriter::WriteKeyValues(std::string_view classname, std::initializer_list<KeyValue> pairs) {
    WriteKeyValue("classname", classname);
    for (const KeyValue& pair : pairs) {
        if (!pair.key.empty()) {
            WriteKeyValue(pair.key, pair.value);
        }
    }
}

// "( x y z ) " at `at`.
char* MapWriter::PutPoint(char* at, const MapPoint& point) {
    *at++ = '(';
    for (int32_t value : {point.X, point.Y, point.Z}) at = numbers_.Of(value).CopyTo(at);
    return Put(at, " ) ");
}

void MapWriter::WriteFaceLine(const MapPoint& a, const MapPoint& b, const MapPoint& c,
                              std::string_view texture, std::string_view alignment) {
    char* at = Room(3 * PointRoom + texture.size() + alignment.size() + NumberText::Width);
    for (const MapPoint* point : {&a, &b, &c}) at = PutPoint(at, *point);
    Added(PutLineEnd(Put(Put(at, texture), alignment)));
    if (geometry_) {
        const auto kept = [](const MapPoint& p) {
            return GeometryPoint{double(p.X), double(p.Y), double(p.Z)};
        };
        KeptBrush().Planes.push_back({kept(a), kept(b), kept(c), geometry_->TextureIndex(texture)});
    }
}

namespace {

// Texture, alignment and line end: the same for every face of a box, built once and copied
// whole when it fits its slot, which it does but for very long plug-in textures.
class FaceTail {
  public:
    static constexpr std::size_t Width = 64;

    FaceTail(std::string_view texture, std::string_view blank, std::string_view alignment)
        : texture_(texture),
          blank_(blank),
          alignment_(alignment),
          size_(texture.size() + blank.size() + alignment.size() + 2) {
        if (size_ <= Width) Write(slot_.data());
    }

    std::size_t Size() const { return size_; }
    // At `at`, which has Width characters of room; returns the end.
    char* CopyTo(char* at) const {
        if (size_ <= Width / 2) {
            std::memcpy(at, slot_.data(), Width / 2);
        } else {
            if (size_ > Width) return Write(at);
            std::memcpy(at, slot_.data(), Width);
        }
        return at + size_;
    }

  private:
    char* Write(char* at) const {
        return PutLineEnd(Put(Put(Put(at, texture_), blank_), alignment_));
    }

    std::string_view texture_;
    std::string_view blank_;
    std::string_view alignment_;
    std::size_t size_ = 0;
    std::array<char, Width> slot_;
};

// The three corners of each face of a box, as bits: 1 the high x, 2 the high y, 4 the high z.
// Top, x = x2, bottom, x = x1, y = y1, y = y2: each normal (first - second) x (third - second)
// points out of the box.
constexpr uint8_t BoxFaceCorners[6][3] = {{6, 7, 5}, {7, 3, 1}, {3, 2, 0},
                                          {2, 6, 4}, {4, 5, 1}, {6, 2, 3}};

}  // namespace

void MapWriter::KeepBox(int64_t x1, int64_t y1, int64_t z1, int64_t x2, int64_t y2, int64_t z2,
                        std::string_view texture) {
    MapBrush& brush = KeptEntity().Brushes.emplace_back();
    const int index = geometry_->TextureIndex(texture);
    const double xs[2] = {double(x1), double(x2)}, ys[2] = {double(y1), double(y2)},
                 zs[2] = {double(z1), double(z2)};
    const auto corner = [&](uint8_t c) {
        return GeometryPoint{xs[c & 1], ys[(c >> 1) & 1], zs[c >> 2]};
    };
    for (const auto& face : BoxFaceCorners)
        brush.Planes.push_back({corner(face[0]), corner(face[1]), corner(face[2]), index});
}

void MapWriter::WriteBox(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                         std::string_view texture, std::string_view blank,
                         std::string_view alignment) {
    if (recorded_ != nullptr) {
        recorded_->push_back({x1, y1, z1, x2, y2, z2, std::string(texture)});
        return;
    }
    // The texts of the six numbers, copied out of the table: a later look-up may take an
    // earlier one's slot. Shifted in 64 bits: a plug-in's box may reach the ends of the range.
    const auto shifted = [](int32_t n) { return int64_t{n} - GridOffset; };
    if (geometry_) KeepBox(shifted(x1), shifted(y1), z1, shifted(x2), shifted(y2), z2, texture);
    const NumberText tx1 = numbers_.Of(shifted(x1)), tx2 = numbers_.Of(shifted(x2));
    const NumberText ty1 = numbers_.Of(shifted(y1)), ty2 = numbers_.Of(shifted(y2));
    const NumberText tz1 = numbers_.Of(z1), tz2 = numbers_.Of(z2);
    const FaceTail tail(texture, blank, alignment);
    // The eight corners' texts "( x y z ) ", each made once and copied whole into its faces.
    constexpr std::size_t CornerWidth = 64;
    static_assert(CornerWidth >= 1 + 2 * NumberRoom + NumberText::Width + 3);
    std::array<std::array<char, CornerWidth>, 8> corners;
    std::array<std::size_t, 8> cornerSizes;
    for (std::size_t c = 0; c < 8; ++c) {
        char* text = corners[c].data();
        *text = '(';
        char* end = (c & 4 ? tz2 : tz1)
                        .CopyTo((c & 2 ? ty2 : ty1).CopyTo((c & 1 ? tx2 : tx1).CopyTo(text + 1)));
        end = Put(end, " ) ");
        cornerSizes[c] = static_cast<std::size_t>(end - text);
    }
    // Most corners fit half the width (numbers of up to 8 characters), and a copy of half the
    // width is then enough.
    const bool narrow =
        *std::max_element(cornerSizes.begin(), cornerSizes.end()) <= CornerWidth / 2;
    char* at = Room(6 + 6 * (3 * PointRoom + tail.Size()) + CornerWidth + FaceTail::Width);
    at = PutLineEnd(Put(at, "{"));
    for (const auto& face : BoxFaceCorners) {
        for (const uint8_t c : face) {
            if (narrow)
                std::memcpy(at, corners[c].data(), CornerWidth / 2);
            else
                std::memcpy(at, corners[c].data(), CornerWidth);
            at += cornerSizes[c];
        }
        at = tail.CopyTo(at);
    }
    Added(PutLineEnd(Put(at, "}")));
}

void MapWriter::WriteBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2,
                              int32_t z2, std::string_view texture) {
    WriteBox(x1, y1, z1, x2, y2, z2, texture, {}, DefaultAlignment);
}

void MapWriter::WriteAlignedBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2,
                                     int32_t z2, std::string_view texture,
                                     std::string_view alignment) {
    WriteBox(x1, y1, z1, x2, y2, z2, texture, " ", alignment);
}

}  // namespace tavrok
