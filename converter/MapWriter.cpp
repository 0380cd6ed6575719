#include "MapWriter.h"

#include <array>
#include <charconv>

namespace tavrok {

int32_t BlockCentre(int32_t n) { return (n * 300 + 150) / 2 - GridOffset; }

std::string TargetName(int x, int y) {
    return "TRG" + std::to_string(x) + "-" + std::to_string(y);
}

std::ostream& operator<<(std::ostream& os, const MapPoint& point) {
    return os << "( " << point.X << ' ' << point.Y << ' ' << point.Z << " )";
}

void MapWriter::AppendNumber(long number) {
    std::array<char, 24> digits{};
    auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line_.append(digits.data(), result.ptr);
}

void MapWriter::AppendPoint(const MapPoint& point) {
    line_ += "( ";
    AppendNumber(point.X);
    line_ += ' ';
    AppendNumber(point.Y);
    line_ += ' ';
    AppendNumber(point.Z);
    line_ += " )";
}

void MapWriter::AppendQuoted(std::string_view text) {
    line_ += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"') {
            line_ += '\'';
        } else if (byte < 32 || byte == 127) {
            line_ += ' ';
        } else {
            line_ += c;
        }
    }
    line_ += '"';
}

void MapWriter::EndLine() {
    line_ += "\r\n";
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
    if (!out_) {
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
    AppendPoint(a);
    line_ += ' ';
    AppendPoint(b);
    line_ += ' ';
    AppendPoint(c);
    line_ += ' ';
    line_ += texture;
    line_ += alignment;
    EndLine();
}

void MapWriter::WriteBox(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                         std::string_view texture, std::string_view alignment) {
    const int32_t X1 = x1 - GridOffset, Y1 = y1 - GridOffset;
    const int32_t X2 = x2 - GridOffset, Y2 = y2 - GridOffset;
    WriteLine("{");
    // Top, x = X2, bottom, x = X1, y = Y1, y = Y2: each normal (first - second) x
    // (third - second) points out of the box.
    WriteFaceLine({X1, Y2, z2}, {X2, Y2, z2}, {X2, Y1, z2}, texture, alignment);
    WriteFaceLine({X2, Y2, z2}, {X2, Y2, z1}, {X2, Y1, z1}, texture, alignment);
    WriteFaceLine({X2, Y2, z1}, {X1, Y2, z1}, {X1, Y1, z1}, texture, alignment);
    WriteFaceLine({X1, Y2, z1}, {X1, Y2, z2}, {X1, Y1, z2}, texture, alignment);
    WriteFaceLine({X1, Y1, z2}, {X2, Y1, z2}, {X2, Y1, z1}, texture, alignment);
    WriteFaceLine({X1, Y2, z2}, {X1, Y2, z1}, {X2, Y2, z1}, texture, alignment);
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
