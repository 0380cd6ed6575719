#include "MapWriter.h"

#include <array>
#include <charconv>

namespace tavrok {

int32_t BlockCentre(int32_t n) { return (n * 300 + 150) / 2 - GridOffset; }

std::string TargetName(int x, int y) { return "TRG" + std::to_string(x) + "-" + std::to_string(y); }

std::ostream& operator<<(std::ostream& os, const MapPoint& point) {
    return os << "( " << point.X << ' ' << point.Y << ' ' << point.Z << " )";
}

namespace {

// "( x y z )" into the buffer at `at`, which has room for it; returns the end.
char* FormatPoint(char* at, const MapPoint& point) {
    constexpr int NumberRoom = 12;  // a 32-bit number with its sign
    *at++ = '(';
    for (int32_t value : {point.X, point.Y, point.Z}) {
        *at++ = ' ';
        at = std::to_chars(at, at + NumberRoom, value).ptr;
    }
    *at++ = ' ';
    *at++ = ')';
    return at;
}

}  // namespace

void MapWriter::AppendNumber(long number) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line_.append(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
}

void MapWriter::AppendQuoted(std::string_view text) {
    line_ += '"';
    const std::size_t start = line_.size();
    line_ += text;  // copied whole, then mended in place: most values need nothing
    for (std::size_t i = start; i < line_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line_[i]);
        if (byte == '"') {
            line_[i] = '\'';
        } else if (byte < 32 || byte == 127) {
            line_[i] = ' ';
        }
    }
    line_ += '"';
}

void MapWriter::EndLine() {
    line_ += "\r\n";
    // Straight to the stream's buffer: a map is tens of thousands of short lines.
    const auto size = static_cast<std::streamsize>(line_.size());
    const bool written = out_ && out_.rdbuf()->sputn(line_.data(), size) == size;
    line_.clear();
    if (!written) {
        out_.setstate(std::ios::badbit);
        throw MapWriteError();
    }
}

void MapWriter::WriteLine(std::string_view text) {
    line_ = text;
    EndLine();
}

void MapWriter::WriteKeyValue(std::string_view key, std::string_view value) {
    AppendQuoted(key);
    line_ += ' ';
    AppendQuoted(value);
    EndLine();
}

void MapWriter::WriteKeyValue(std::string_view key, long number) {
    WriteKeyValue(key, std::to_string(number));
}

void MapWriter::WriteOrigin(int32_t x, int32_t y, int32_t z, OriginEnd end) {
    line_ = "\"origin\" \"";
    AppendNumber(x);
    line_ += ' ';
    AppendNumber(y);
    line_ += ' ';
    AppendNumber(z);
    line_ += end == OriginEnd::TrailingBlank ? "\" " : "\"";
    EndLine();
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
    std::array<char, 160> points{};
    char* end = points.data();
    for (const MapPoint* point : {&a, &b, &c}) {
        end = FormatPoint(end, *point);
        *end++ = ' ';
    }
    line_.append(points.data(), static_cast<std::size_t>(end - points.data()));
    line_.append(texture);
    line_.append(alignment);
    EndLine();
}

namespace {

// The six numbers of a box, each formatted once for its nine uses in the face lines.
class BoxNumbers {
  public:
    enum Index { X1, Y1, Z1, X2, Y2, Z2 };
    explicit BoxNumbers(std::array<int32_t, 6> values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            Number& n = numbers_[i];
            n.size = static_cast<std::size_t>(
                std::to_chars(n.text.data(), n.text.data() + n.text.size(), values[i]).ptr -
                n.text.data());
        }
    }
    // "( x y z ) " at `at`; returns the end. At most 43 characters.
    char* FormatPoint(char* at, const std::array<Index, 3>& point) const {
        *at++ = '(';
        for (Index i : point) {
            *at++ = ' ';
            // A plain loop: a library copy of a few characters costs more than the copy.
            for (std::size_t k = 0; k < numbers_[i].size; ++k) *at++ = numbers_[i].text[k];
        }
        *at++ = ' ';
        *at++ = ')';
        *at++ = ' ';
        return at;
    }

  private:
    struct Number {
        std::array<char, 12> text{};
        std::size_t size = 0;
    };
    std::array<Number, 6> numbers_;
};

}  // namespace

void MapWriter::WriteBox(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                         std::string_view texture, std::string_view alignment) {
    using B = BoxNumbers;
    const BoxNumbers n(
        {x1 - GridOffset, y1 - GridOffset, z1, x2 - GridOffset, y2 - GridOffset, z2});
    // Top, x = X2, bottom, x = X1, y = Y1, y = Y2: each normal (first - second) x
    // (third - second) points out of the box.
    static constexpr std::array<std::array<std::array<B::Index, 3>, 3>, 6> Faces = {{
        {{{B::X1, B::Y2, B::Z2}, {B::X2, B::Y2, B::Z2}, {B::X2, B::Y1, B::Z2}}},
        {{{B::X2, B::Y2, B::Z2}, {B::X2, B::Y2, B::Z1}, {B::X2, B::Y1, B::Z1}}},
        {{{B::X2, B::Y2, B::Z1}, {B::X1, B::Y2, B::Z1}, {B::X1, B::Y1, B::Z1}}},
        {{{B::X1, B::Y2, B::Z1}, {B::X1, B::Y2, B::Z2}, {B::X1, B::Y1, B::Z2}}},
        {{{B::X1, B::Y1, B::Z2}, {B::X2, B::Y1, B::Z2}, {B::X2, B::Y1, B::Z1}}},
        {{{B::X1, B::Y2, B::Z2}, {B::X1, B::Y2, B::Z1}, {B::X2, B::Y2, B::Z1}}},
    }};
    WriteLine("{");
    for (const auto& face : Faces) {
        std::array<char, 3 * 43> points{};
        char* end = points.data();
        for (const auto& point : face) end = n.FormatPoint(end, point);
        line_.append(points.data(), static_cast<std::size_t>(end - points.data()));
        line_.append(texture);
        line_.append(alignment);
        EndLine();
    }
    WriteLine("}");
}

void MapWriter::WriteBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2,
                              int32_t z2, std::string_view texture) {
    WriteBox(x1, y1, z1, x2, y2, z2, texture, DefaultAlignment);
}

void MapWriter::WriteAlignedBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2,
                                     int32_t z2, std::string_view texture,
                                     std::string_view alignment) {
    std::string withBlank = " ";
    withBlank += alignment;
    WriteBox(x1, y1, z1, x2, y2, z2, texture, withBlank);
}

}  // namespace tavrok
