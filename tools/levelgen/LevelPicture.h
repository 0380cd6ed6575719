#pragma once
// Levels from readable text pictures: one character per block, a legend that says what each
// character puts on its block. Used by the example-level generator and by the converter tests.
//
// Level text, one item per line ('#' at the start of a line makes a comment):
//   name <level name>                 LevelName
//   nextmap <map>                     NextMap
//   style <n>                         Style
//   legend <c> <field>=<n> ...        what character c puts on a block (see below)
//   message <column> <row> <1..3> <text>
//   target <column> <row> <target column> <target row>
//   picture <column> <row>            the grid lines that follow, until "end", start here
// Legend fields: shape light sound object entity architecture baddie angle variant plugin;
// "like=<c>" starts from character c's entry. Every entry but ' ' and '.' is a block (Shape 1,
// recomputed from the neighbours; doors keep theirs) unless it says shape=0.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Level.h"

namespace tavrok {

class LevelTextError : public std::runtime_error {
  public:
    LevelTextError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

using PictureLegend = std::map<char, Block>;

// '#' block, '-' '|' doors east-west / north-south, 'g' 'G' gold and 's' 'S' silver doors,
// 't' 'T' teleporters, 'B' short time button, 'P' player start, 'M' grunt, 'X' level exit,
// 'L' light, 'A' ambient sound, 'I' item, 'H' health, 'w' 'l' 'm' water, lava, slime,
// 'b' ceiling bars, 'c' column, 'x' 'y' cages north-south / east-west, 'v' window,
// 'e' explosive box, 'h' crusher, 'k' spike shooter.
PictureLegend DefaultLegend();

// Places the picture's rows with its top-left character at (column, row) and reclassifies the
// wall shapes. Characters not in the legend are an error; ' ' and '.' leave the cell empty.
void PlacePicture(Level& level, const std::vector<std::string>& rows, int column, int row,
                  const PictureLegend& legend);

// A whole level from the level text above, starting from a cleared level.
Level LevelFromText(std::string_view text, int messageCapacity);

}  // namespace tavrok
