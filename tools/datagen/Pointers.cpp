/*
 * Draws the arrow and hand mouse pointers as text pictures and turns them into palette bytes. Both
 * functions hand their rows and inks to RenderTextPicture, which checks row count, row lengths and
 * symbols when it is called and throws on a mistake. The inks tie each character to a palette
 * entry named in the header, so a new colour needs no change to the drawings.
 */
#include "tools/datagen/Pointers.h"

namespace tavrok::datagen {
namespace {

constexpr Ink Clear{'.', PointerTransparent};
constexpr Ink Outline{'#', PointerOutline};
constexpr Ink Fill{'o', PointerFill};
constexpr Ink Crease{'x', PointerCrease};

}  // namespace

// The tip has to stay in the first character of the first row, because the hot spot is the
// top-left pixel. Crease is not passed here, so an 'x' in these rows would throw.
Picture ArrowPointer() {
    // One text row per picture row.
    // clang-format off
    return RenderTextPicture(
        {
            "#...................",
            "##..................",
            "#o#.................",
            "#oo#................",
            "#ooo#...............",
            "#oooo#..............",
            "#ooooo#.............",
            "#oooooo#............",
            "#ooooooo#...........",
            "#oooooooo#..........",
            "#ooooooooo#.........",
            "#oooooo#####........",
            "#ooo#oo#............",
            "#oo#.#oo#...........",
            "#o#..#oo#...........",
            "##....#oo#..........",
            "......#oo#..........",
            ".......#oo#.........",
            ".......#oo#.........",
            "........##..........",
        },
        {Clear, Outline, Fill});
    // clang-format on
}

// The creases sit in columns 3, 6 and 9, right below the outlines that part the fingers. The two
// blank rows at the bottom bring the drawing to the required 20.
Picture HandPointer() {
    // One text row per picture row.
    // clang-format off
    return RenderTextPicture(
        {
            "##..................",
            "#o#.................",
            "#oo#................",
            "#oo#................",
            "#oo#................",
            "#oo###.##...........",
            "#oo#oo#oo##.........",
            "#oo#oo#oo#o#........",
            "#oo#oo#oo#oo#.......",
            "#ooxooxooxoo#.......",
            "#ooooooooooo#.......",
            "#ooooooooooo#.......",
            "#ooooooooooo#.......",
            ".#oooooooooo#.......",
            ".#oooooooooo#.......",
            "..#oooooooo#........",
            "..#oooooooo#........",
            "..##########........",
            "....................",
            "....................",
        },
        {Clear, Outline, Fill, Crease});
    // clang-format on
}

}  // namespace tavrok::datagen
