/*
 * Pins the editor screen's geometry and key bindings to literal numbers, so that a changed
 * constant or formula shows up as a failed comparison. Points go through HitTest, and the
 * resulting hit goes on to CategoryOfHit or VariantOfHit, while the layout functions are compared
 * with absolute screen positions. The key table is searched for duplicate keys and for keys that
 * must stay unbound. The tests share no state and need no order.
 */
#include "editor/panels/ScreenLayout.h"

#include <gtest/gtest.h>

#include "editor/commands/KeyTable.h"

namespace tavrok::test {
namespace {

struct HitCase {
    int X;
    int Y;
    ScreenHit Expected;
};

// The corners of every button of the hit test, and the points just outside them.
TEST(HitTest, EveryButtonWithItsEdges) {
    // Categories and variants are expected by number: 5 to 12 are categories 1 to 8, and 14 to 16
    // are variants 1 to 3.
    const auto code = [](int value) { return static_cast<ScreenHit>(value); };
    const HitCase cases[] = {
        {475, 85, ScreenHit::LevelName},
        {485, 95, ScreenHit::LevelName},
        {475, 97, ScreenHit::Style},
        {485, 107, ScreenHit::Style},
        {475, 109, ScreenHit::WadFile},
        {485, 119, ScreenHit::WadFile},
        {475, 121, ScreenHit::NextMap},
        {485, 131, ScreenHit::NextMap},
        {475, 160, code(5)},
        {485, 170, code(5)},
        {475, 172, code(6)},
        {485, 254, code(12)},
        {475, 244, code(12)},
        {430, 105, code(14)},
        {440, 115, code(14)},
        {441, 105, code(15)},
        {451, 115, code(15)},
        {452, 105, code(16)},
        {462, 115, code(16)},
        {15, 450, ScreenHit::AssistantIcon},
        {35, 470, ScreenHit::AssistantIcon},
        {15, 30, ScreenHit::MapView},
        {415, 430, ScreenHit::MapView},
        {474, 85, ScreenHit::None},
        {486, 95, ScreenHit::None},
        {475, 96, ScreenHit::None},
        {475, 132, ScreenHit::None},
        {475, 159, ScreenHit::None},
        {475, 255, ScreenHit::None},
        {463, 110, ScreenHit::None},
        {36, 460, ScreenHit::None},
        {416, 200, ScreenHit::None},
        {14, 30, ScreenHit::None},
        {200, 431, ScreenHit::None},
        {0, 0, ScreenHit::None},
        {639, 479, ScreenHit::None},
    };
    // Bounds are inclusive on both sides: y 95 still hits the level name, y 96 is the gap row, and
    // y 97 starts the style button.
    for (const HitCase& c : cases) {
        EXPECT_EQ(HitTest(c.X, c.Y), c.Expected) << "at (" << c.X << ',' << c.Y << ')';
    }
}

TEST(HitTest, CategoriesAndVariantsByNumber) {
    for (int category = 1; category <= ItemCategories; ++category) {
        // Aims at the middle of a button. Rows are 12 apart, so category 8 is probed at 165 + 84 =
        // 249, inside 244 to 254.
        const ScreenHit hit = HitTest(480, 165 + 12 * (category - 1));
        EXPECT_EQ(CategoryOfHit(hit), category);
        EXPECT_EQ(VariantOfHit(hit), 0);
    }
    for (int variant = 1; variant <= layout::Variants; ++variant) {
        // Variant buttons stand side by side, 11 pixels apart with no gap: variant 3 is probed at
        // x 457, inside 452 to 462.
        const ScreenHit hit = HitTest(435 + 11 * (variant - 1), 110);
        EXPECT_EQ(VariantOfHit(hit), variant);
        EXPECT_EQ(CategoryOfHit(hit), 0);
    }
    EXPECT_EQ(CategoryOfHit(ScreenHit::MapView), 0);
}

// The layout's derived rows are the positions of the screen: the Current Block Info lines and
// the category rows.
TEST(ScreenLayout, DerivedRowsLieWhereTheScreenHasThem) {
    // The pitch is not uniform: rows 0 to 4 cover 48 pixels, 12 per row, but rows 5 and 6 each lie
    // 14 below the one before.
    EXPECT_EQ(layout::BlockInfoField(0), (ScreenRect{485, 278, 630, 288}));
    EXPECT_EQ(layout::BlockInfoField(4), (ScreenRect{485, 326, 630, 336}));
    EXPECT_EQ(layout::BlockInfoField(5), (ScreenRect{485, 340, 630, 350}));
    EXPECT_EQ(layout::BlockInfoField(6), (ScreenRect{485, 354, 630, 364}));
    EXPECT_EQ(layout::BlockInfoButton(6).Rect, (ScreenRect{473, 354, 483, 364}));
    EXPECT_EQ(layout::BlockInfoButton(5).Letter, (ScreenPoint{478, 344}));
    EXPECT_EQ(layout::BlockInfoText(6), (ScreenPoint{487, 353}));
    EXPECT_EQ(layout::BlockInfoLabel(4), (ScreenPoint{478, 330}));
    EXPECT_EQ(layout::CategoryButton(1).Letter, (ScreenPoint{480, 164}));
    EXPECT_EQ(layout::CategoryText(8), (ScreenPoint{491, 243}));
    EXPECT_EQ(layout::CategoryMarkerY(2), 177);
    EXPECT_EQ(layout::MapViewFrame, (ScreenRect{14, 29, 416, 431}));
}

TEST(KeyTable, EveryKeyHasOneCommandAndTheAliasKeysNone) {
    for (std::size_t i = 0; i < KeyTable.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a key with itself.
        for (std::size_t j = i + 1; j < KeyTable.size(); ++j) {
            EXPECT_NE(KeyTable[i].Key, KeyTable[j].Key) << CommandName(KeyTable[i].Id);
        }
        EXPECT_NE(KeyTable[i].Id, Command::Count);
    }
    // The menu bar names F6 and F7 too, yet a lookup must give null for them, as for no key.
    EXPECT_EQ(FindKeyBinding(keys::F6), nullptr);
    EXPECT_EQ(FindKeyBinding(keys::F7), nullptr);
    EXPECT_EQ(FindKeyBinding(keys::None), nullptr);
}

}  // namespace
}  // namespace tavrok::test
