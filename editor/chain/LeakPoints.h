#pragma once
// The point file the map compiler writes when a level leaks (T.pts): lines of three numbers,
// the path from an entity inside the level out to the void. The editor shows the block where
// that path leaves the level, the place to close.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Level.h"

namespace tavrok {

struct LeakPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;
    friend bool operator==(const LeakPoint&, const LeakPoint&) = default;
};

// The points of the file's text, in order; reading stops at the first line that does not
// start with three numbers. At most MaxLeakPoints are kept.
inline constexpr std::size_t MaxLeakPoints = 100000;
std::vector<LeakPoint> ParseLeakPoints(std::string_view text);

struct GridSpot {
    int Column = 0;
    int Row = 0;
    friend bool operator==(const GridSpot&, const GridSpot&) = default;
};

// The block of the level where the path leaves it: the last point in a block before the first
// point in the solid outside (a position without a block, or off the grid). A path that starts
// outside (an entity placed off the blocks) leaves at its first position on the grid. nullopt
// when no point of the path lies on the grid.
std::optional<GridSpot> FindLeakSpot(const std::vector<LeakPoint>& points, const Level& level);

// ParseLeakPoints of the file and FindLeakSpot. The file is opened only as a regular file (a
// FIFO or a device in its place is refused, never waited on or read) and read up to
// MaxPointFileBytes: a real point file of a full level is a few hundred KB.
inline constexpr std::size_t MaxPointFileBytes = std::size_t{8} << 20;
struct LeakReading {
    std::optional<GridSpot> Spot;
    int Error = 0;  // why the file could not be read (core/FileError.h), 0 when it was
};
LeakReading ReadLeakSpot(const std::string& path, const Level& level);

}  // namespace tavrok
