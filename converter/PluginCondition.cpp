/*
 * Turns a condition line into a test and a compass side through one keyword table, and evaluates
 * that pair against the neighbouring block. Printing searches the same table, so a parsed keyword
 * prints as its upper-case spelling. Nothing is kept between calls: the overload that takes text
 * parses it anew each time.
 */
#include "PluginCondition.h"

#include <array>
#include <string>

#include "core/Text.h"

namespace tavrok {

namespace {
struct KeywordRow {
    std::string_view Keyword;
    PluginCondition Condition;
};

// The spellings must be in upper case, because only the plug-in's line is converted before the
// comparison. Each condition has one row, so printing finds a single keyword for it.
constexpr std::array<KeywordRow, 17> Keywords{{
    {"%NORMAL", {PluginTest::Always, PluginCompass::North}},
    {"%ONLYNORTHBLK", {PluginTest::HasBlock, PluginCompass::North}},
    {"%ONLYSOUTHBLK", {PluginTest::HasBlock, PluginCompass::South}},
    {"%ONLYWESTBLK", {PluginTest::HasBlock, PluginCompass::West}},
    {"%ONLYEASTBLK", {PluginTest::HasBlock, PluginCompass::East}},
    {"%NONORTHBLK", {PluginTest::NoBlock, PluginCompass::North}},
    {"%NOSOUTHBLK", {PluginTest::NoBlock, PluginCompass::South}},
    {"%NOWESTBLK", {PluginTest::NoBlock, PluginCompass::West}},
    {"%NOEASTBLK", {PluginTest::NoBlock, PluginCompass::East}},
    {"%ONLYNORTHPLG", {PluginTest::SamePlugin, PluginCompass::North}},
    {"%ONLYSOUTHPLG", {PluginTest::SamePlugin, PluginCompass::South}},
    {"%ONLYWESTPLG", {PluginTest::SamePlugin, PluginCompass::West}},
    {"%ONLYEASTPLG", {PluginTest::SamePlugin, PluginCompass::East}},
    {"%NONORTHPLG", {PluginTest::OtherPlugin, PluginCompass::North}},
    {"%NOSOUTHPLG", {PluginTest::OtherPlugin, PluginCompass::South}},
    {"%NOWESTPLG", {PluginTest::OtherPlugin, PluginCompass::West}},
    {"%NOEASTPLG", {PluginTest::OtherPlugin, PluginCompass::East}},
}};

// The value the ...PLG keywords compare: the Plugin field in mode 2, the Architecture field in
// mode 3. A position off the grid reads as the empty block, whose values are 0.
uint8_t PluginValue(const Block& block, uint8_t pluginMode) {
    return pluginMode == 2 ? block.Plugin : block.Architecture;
}

// Mode 1 is the style's plug-in, which every block of the style carries: there the block's
// value is 0 and every neighbour is taken as equal to it, off the grid (value 0) too.
bool SamePluginValue(const Level& level, uint8_t pluginMode, const Block& neighbour, int x, int y) {
    // With this answer a ...PLG keyword ignores the neighbour: the %ONLY form applies to every
    // block and the %NO form to none.
    if (pluginMode != 2 && pluginMode != 3) return true;
    // Two zeros are equal too: in mode 2 a block at the grid's edge whose Plugin is 0 matches the
    // empty block beyond it.
    return PluginValue(neighbour, pluginMode) == PluginValue(BlockAt(level, x, y), pluginMode);
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const PluginCondition& condition) {
    for (const KeywordRow& row : Keywords)
        if (row.Condition == condition) return os << row.Keyword;
    // For a pair without a row: Always with South prints as PluginCondition{0,1}.
    return os << "PluginCondition{" << static_cast<int>(condition.Test) << ","
              << static_cast<int>(condition.Side) << "}";
}

PluginCondition ParsePluginCondition(std::string_view line) {
    const std::string upper = UpperCase(line);
    for (const KeywordRow& row : Keywords)
        if (row.Keyword == upper) return row.Condition;
    // The default is the pair of %NORMAL, so a misspelt keyword makes its record apply everywhere.
    return {};
}

void PluginNeighbour(PluginCompass side, int x, int y, int& nx, int& ny) {
    // Both are set first, since each case changes just one: from column 5, row 7, North gives 5,8
    // and West gives 6,7.
    nx = x;
    ny = y;
    switch (side) {
        case PluginCompass::North:
            ny = y + 1;
            break;
        case PluginCompass::South:
            ny = y - 1;
            break;
        case PluginCompass::West:
            nx = x + 1;
            break;
        case PluginCompass::East:
            nx = x - 1;
            break;
    }
}

bool EvalPluginCondition(const Level& level, uint8_t pluginMode, int x, int y,
                         const PluginCondition& condition) {
    // Decided before the look-up, as the side means nothing for this test.
    if (condition.Test == PluginTest::Always) return true;
    int nx = 0, ny = 0;
    PluginNeighbour(condition.Side, x, y, nx, ny);
    const Block& neighbour = BlockAt(level, nx, ny);  // off the grid: no block, values 0
    switch (condition.Test) {
        case PluginTest::HasBlock:
            return neighbour.Shape != 0;
        case PluginTest::NoBlock:
            return neighbour.Shape == 0;
        case PluginTest::SamePlugin:
            return SamePluginValue(level, pluginMode, neighbour, x, y);
        case PluginTest::OtherPlugin:
            return !SamePluginValue(level, pluginMode, neighbour, x, y);
        case PluginTest::Always:
            break;
    }
    // Always has returned above; its case only completes the switch.
    return true;
}

bool EvalPluginCondition(const Level& level, uint8_t pluginMode, int x, int y,
                         std::string_view keyword) {
    return EvalPluginCondition(level, pluginMode, x, y, ParsePluginCondition(keyword));
}

}  // namespace tavrok
