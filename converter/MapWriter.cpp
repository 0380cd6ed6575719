#include "MapWriter.h"

#include <array>
#include <charconv>
#include <cstring>

namespace tavrok {

int32_t BlockCentre(int32_t n) { return (n * 300 + 150) / 2 - GridOffset; }

std::string TargetName(int x, int y) { return "TRG" + std::to_string(x) + "-" + std::to_string(y); }

std::ostream& operator<<(std::ostream& os, const MapPoint& point) {
    return os << "( " << point.X << ' ' << point.Y << ' ' << point.Z << " )";
}

namespace {

constexpr std::size_t ChunkSize = std::size_t{1} << 16;
constexpr std::size_t Slack = 64;         // past the text, for copies of a fixed width
constexpr std::size_t NumberRoom = 12;    // a 32-bit number with its sign
constexpr std::size_t LongRoom = 21;      // a 64-bit one
constexpr std::size_t PointRoom = 3 * (NumberRoom + 1) + 4;  // "( x y z ) "

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* PutQuoted(char* at, std::string_view text) {
    *at++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        *at++ = byte == '"' ? '\'' : (byte < 32 || byte == 127) ? ' ' : c;
    }
    *at++ = '"';
    return at;
}

char* PutNumber(char* at, long number) { return std::to_chars(at, at + LongRoom, number).ptr; }

char* PutLineEnd(char* at) {
    *at++ = '\r';
    *at++ = '\n';
    return at;
}

// "( x y z ) " at `at`.
char* PutPoint(char* at, const MapPoint& point) {
    *at++ = '(';
    for (int32_t value : {point.X, point.Y, point.Z}) {
        *at++ = ' ';
        at = PutNumber(at, value);
    }
    return Put(at, " ) ");
}

}  // namespace

MapWriter::MapWriter(std::ostream& out) : out_(out) { buffer_.resize(ChunkSize); }

char* MapWriter::Room(std::size_t size) {
    if (used_ + size + Slack > buffer_.size()) {
        HandOn();
        if (size + Slack > buffer_.size()) buffer_.resize(size + Slack);
    }
    return buffer_.data() + used_;
}

void MapWriter::Added(char* end) {
    used_ = static_cast<std::size_t>(end - buffer_.data());
    if (!holding_) HandOn();
}

void MapWriter::HandOn() {
    const auto size = static_cast<std::streamsize>(used_);
    used_ = 0;
    if (size == 0) return;
    // Straight to the stream's buffer, in one piece.
    if (!out_ || out_.rdbuf()->sputn(buffer_.data(), size) != size) {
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

void MapWriter::WriteKeyValue(std::string_view key, std::string_view value) {
    char* at = PutQuoted(Room(key.size() + value.size() + 7), key);
    *at++ = ' ';
    Added(PutLineEnd(PutQuoted(at, value)));
}

void MapWriter::WriteKeyValue(std::string_view key, long number) {
    char* at = PutQuoted(Room(key.size() + LongRoom + 7), key);
    at = Put(at, " \"");
    at = PutNumber(at, number);
    Added(PutLineEnd(Put(at, "\"")));
}

void MapWriter::WriteOrigin(int32_t x, int32_t y, int32_t z, OriginEnd end) {
    char* at = Put(Room(3 * (NumberRoom + 1) + 14), "\"origin\" \"");
    at = PutNumber(at, x);
    *at++ = ' ';
    at = PutNumber(at, y);
    *at++ = ' ';
    at = PutNumber(at, z);
    at = Put(at, end == OriginEnd::TrailingBlank ? "\" " : "\"");
    Added(PutLineEnd(at));
}

void MapWriter::WriteKeyValues(std::string_view classname, std::initializer_list<KeyValue> pairs) {
    WriteKeyValue("classname", classname);
    for (const KeyValue& pair : pairs) {
        if (!pair.key.empty()) {
            WriteKeyValue(pair.key, pair.value);
        }
    }
}

void MapWriter::WriteFaceLine(const MapPoint& a, const MapPoint& b, const MapPoint& c,
                              std::string_view texture, std::string_view alignment) {
    char* at = Room(3 * PointRoom + texture.size() + alignment.size() + 2);
    for (const MapPoint* point : {&a, &b, &c}) at = PutPoint(at, *point);
    Added(PutLineEnd(Put(Put(at, texture), alignment)));
}

namespace {

// The eight corners of a box as "( x y z ) ", each formatted once for its uses in the face
// lines, in slots wide enough to be copied whole: corner 4i + 2j + k takes x from the low
// (i = 0) or high side, y from j and z from k.
class BoxCorners {
  public:
    static constexpr std::size_t Width = 48;  // a slot; its text is at most PointRoom long

    BoxCorners(const std::array<int32_t, 3>& low, const std::array<int32_t, 3>& high) {
        std::array<std::array<Number, 2>, 3> numbers;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            numbers[axis][0] = Number(low[axis]);
            numbers[axis][1] = Number(high[axis]);
        }
        for (std::size_t corner = 0; corner < corners_.size(); ++corner) {
            char* start = corners_[corner].text.data();
            char* at = start;
            *at++ = '(';
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const Number& n = numbers[axis][(corner >> (2 - axis)) & 1];
                std::memcpy(at, n.text.data(), n.text.size());  // the whole slot: one copy
                at += n.size;
            }
            std::memcpy(at, " ) ", 3);
            corners_[corner].size = static_cast<std::size_t>(at + 3 - start);
        }
    }

    // Corner `corner` at `at`, which has Width characters of room; returns the end of its text.
    char* Put(char* at, std::size_t corner) const {
        std::memcpy(at, corners_[corner].text.data(), Width);
        return at + corners_[corner].size;
    }

  private:
    // A number with its leading blank, in a slot copied whole.
    struct Number {
        Number() = default;
        explicit Number(int32_t value) {
            text[0] = ' ';
            size = static_cast<std::size_t>(
                std::to_chars(text.data() + 1, text.data() + text.size(), value).ptr -
                text.data());
        }
        std::array<char, 16> text{};
        std::size_t size = 0;
    };
    struct Corner {
        std::array<char, Width> text{};
        std::size_t size = 0;
    };
    std::array<Corner, 8> corners_;
};

}  // namespace

void MapWriter::WriteBox(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                         std::string_view texture, std::string_view blank,
                         std::string_view alignment) {
    const BoxCorners corners({x1 - GridOffset, y1 - GridOffset, z1},
                             {x2 - GridOffset, y2 - GridOffset, z2});
    // Top, x = X2, bottom, x = X1, y = Y1, y = Y2: each normal (first - second) x
    // (third - second) points out of the box. Corners numbered as BoxCorners does.
    static constexpr std::array<std::array<std::size_t, 3>, 6> Faces = {{
        {3, 7, 5},  // (X1 Y2 Z2) (X2 Y2 Z2) (X2 Y1 Z2)
        {7, 6, 4},  // (X2 Y2 Z2) (X2 Y2 Z1) (X2 Y1 Z1)
        {6, 2, 0},  // (X2 Y2 Z1) (X1 Y2 Z1) (X1 Y1 Z1)
        {2, 3, 1},  // (X1 Y2 Z1) (X1 Y2 Z2) (X1 Y1 Z2)
        {1, 5, 4},  // (X1 Y1 Z2) (X2 Y1 Z2) (X2 Y1 Z1)
        {3, 2, 6},  // (X1 Y2 Z2) (X1 Y2 Z1) (X2 Y2 Z1)
    }};
    // Texture, alignment and line end: the same for every face, built once.
    const std::size_t tailSize = texture.size() + blank.size() + alignment.size() + 2;
    char* at = Room(6 + Faces.size() * (3 * PointRoom + tailSize) + BoxCorners::Width);
    at = PutLineEnd(Put(at, "{"));
    const char* tail = nullptr;
    for (const auto& face : Faces) {
        for (const std::size_t corner : face) at = corners.Put(at, corner);
        if (tail == nullptr) {
            tail = at;
            at = PutLineEnd(Put(Put(Put(at, texture), blank), alignment));
        } else {
            at = Put(at, {tail, tailSize});
        }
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
