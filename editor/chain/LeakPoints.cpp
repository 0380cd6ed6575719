/*
 * Turns a compiler's point file into the one grid block to show. ReadLeakSpot loads the bytes,
 * ParseLeakPoints makes points of them and FindLeakSpot walks those over the level; only the first
 * touches the disk. A file that cannot be read gives its error number, while one that reads but
 * leads nowhere gives no spot and error 0.
 */
#include "editor/chain/LeakPoints.h"

#include <charconv>
#include <string_view>

#include "converter/MapWriter.h"
#include "core/RegularFile.h"

namespace tavrok {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The next number of the line from pos, blanks before it skipped.
bool ReadNumber(std::string_view line, std::size_t& pos, double& value) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    const char* first = line.data() + pos;
    // from_chars skips no blanks itself, hence the loop above; on failure pos stays where the
    // number should have begun.
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), value);
    if (error != std::errc()) return false;
    pos += static_cast<std::size_t>(end - first);
    return true;
}

}  // namespace

std::vector<LeakPoint> ParseLeakPoints(std::string_view text) {
    std::vector<LeakPoint> points;
    std::size_t start = 0;
    while (start < text.size() && points.size() < MaxLeakPoints) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        LeakPoint point;
        std::size_t pos = 0;
        if (!ReadNumber(line, pos, point.X) || !ReadNumber(line, pos, point.Y) ||
            !ReadNumber(line, pos, point.Z)) {
            // An empty line ends the reading too; the points before it are kept.
            break;
        }
        points.push_back(point);
    }
    return points;
}

std::optional<GridSpot> FindLeakSpot(const std::vector<LeakPoint>& points, const Level& level) {
    std::optional<GridSpot> lastInside;
    for (const LeakPoint& point : points) {
        // Height plays no part. OnGrid comes first so that BlockAt is not asked about a position
        // off the grid.
        const GridSpot spot{BlockAtMapCoordinate(point.X), BlockAtMapCoordinate(point.Y)};
        const bool inBlock =
            OnGrid(spot.Column, spot.Row) && BlockAt(level, spot.Column, spot.Row).Shape != 0;
        if (inBlock) {
            lastInside = spot;
            continue;
        }
        // Points in blocks (3,4), (3,5) and then the void give (3,5); later points are not looked
        // at.
        if (lastInside) return lastInside;
        if (OnGrid(spot.Column, spot.Row)) return spot;  // the path starts in the solid outside
    }
    return lastInside;
}

LeakReading ReadLeakSpot(const std::string& path, const Level& level) {
    const FileContents file = ReadRegularFile(path, MaxPointFileBytes);
    if (!file.Bytes) return {std::nullopt, file.Error};
    // The view borrows file's bytes, so file must outlive the parsing.
    const std::string_view text(reinterpret_cast<const char*>(file.Bytes.get()), file.Size);
    return {FindLeakSpot(ParseLeakPoints(text), level), 0};
}

}  // namespace tavrok
