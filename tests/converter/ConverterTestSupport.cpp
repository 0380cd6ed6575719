/*
 * Sets up a conversion in memory, lets tests draw its grid and take its output, and builds the
 * text expected for a box.
 */
#include "ConverterTestSupport.h"

#include "LevelPicture.h"

namespace tavrok::test {

// Members are built in the order the class declares them, with run last because it is given the
// others. The defaults set here reach it since it works on the same objects.
TestConversion::TestConversion(uint32_t seed)
    : random(seed), run(level, styles, settings, plugins, writer, random, console) {
    SetStyleDefaults(styles);
    ClearGrid(level);
    ResetMessages(level);
    settings.WadFile = "quake101.wad";
}

std::string TestConversion::Take() {
    std::string result = text.str();
    text.str("");
    return result;
}

void Picture(Level& level, const std::vector<std::string>& rows, int column, int row) {
    PlacePicture(level, rows, column, row, DefaultLegend());
}

// A final CR LF adds no empty line, and a last line without one is still returned.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Moves x and y by 3800, so 150 becomes -3650, and leaves z alone. Three corners fix each face's
// plane; the faces go top, east, bottom, west, north, south.
std::string BoxText(long x1, long y1, long z1, long x2, long y2, long z2,
                    const std::string& texture, const std::string& alignment) {
    const long X1 = x1 - 3800, Y1 = y1 - 3800, X2 = x2 - 3800, Y2 = y2 - 3800;
    auto p = [](long x, long y, long z) {
        return "( " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " )";
    };
    const std::string end = " " + texture + " " + alignment + "\r\n";
    return "{\r\n" + p(X1, Y2, z2) + " " + p(X2, Y2, z2) + " " + p(X2, Y1, z2) + end +
           p(X2, Y2, z2) + " " + p(X2, Y2, z1) + " " + p(X2, Y1, z1) + end + p(X2, Y2, z1) + " " +
           p(X1, Y2, z1) + " " + p(X1, Y1, z1) + end + p(X1, Y2, z1) + " " + p(X1, Y2, z2) + " " +
           p(X1, Y1, z2) + end + p(X1, Y1, z2) + " " + p(X2, Y1, z2) + " " + p(X2, Y1, z1) + end +
           p(X1, Y2, z2) + " " + p(X1, Y2, z1) + " " + p(X2, Y2, z1) + end + "}\r\n";
}

}  // namespace tavrok::test
