#pragma once
// A conversion set up in memory: the level-core structures with their defaults, the map text
// and the console output as strings, and a random generator of a chosen seed.
#include <sstream>
#include <string>
#include <vector>

#include "Conversion.h"
#include "TempDir.h"
#include "core/Level.h"
#include "core/Plugins.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Styles.h"

namespace tavrok::test {

struct TestConversion {
    explicit TestConversion(uint32_t seed = 1);
    TestConversion(const TestConversion&) = delete;

    Level level{ConverterMessageSlots};
    StyleTable styles;
    Settings settings;
    PluginList plugins;
    std::ostringstream text;
    std::ostringstream console;
    MapWriter writer{text};
    Random random;
    Conversion run;

    // Style 1, the level's style unless a test changes Level::Style.
    Style& style() { return styles.MutableSlot(1); }
    Block& block(int x, int y) { return *MutableBlockAt(level, x, y); }
    // The map text written so far, which is then forgotten.
    std::string Take();
};

// Places a picture of the default legend (see tools/levelgen) at column, row.
void Picture(Level& level, const std::vector<std::string>& rows, int column = 1, int row = 1);

// The lines of a text whose lines end with CR LF.
std::vector<std::string> SplitLines(const std::string& text);

// The six face lines (between braces) of a box as the map writer puts them, for comparisons.
std::string BoxText(long x1, long y1, long z1, long x2, long y2, long z2,
                    const std::string& texture, const std::string& alignment = "0 0 0 1.0 1.0");

}  // namespace tavrok::test
