#include "tools/datagen/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/datagen/PaletteRoles.h"

namespace tavrok::datagen {
namespace {

std::optional<DacRgb> RoleColour(int index) {
    for (const PaletteRole& role : PaletteRoles) {
        if (role.Index == index) return role.Colour;
    }
    return std::nullopt;
}

double Distance(const DacRgb& a, const DacRgb& b) {
    auto square = [](int d) { return static_cast<double>(d * d); };
    return std::sqrt(square(a.Red - b.Red) + square(a.Green - b.Green) + square(a.Blue - b.Blue));
}

double Brightness(const DacRgb& c) { return 0.30 * c.Red + 0.59 * c.Green + 0.11 * c.Blue; }

TEST(PaletteRoles, EveryColourTheEditorDrawsWithHasAChosenColour) {
    // Map view, panels, widgets and the outlines of the discs (217, 218, 220, 221, 225, 226,
    // 251 are outlined in the entry below).
    const int used[] = {0,   199, 200, 201, 202, 203, 210, 211, 212, 216, 217, 218, 219, 220, 221,
                        222, 224, 225, 226, 228, 234, 237, 245, 246, 247, 248, 250, 251, 252, 253};
    for (int index : used) EXPECT_TRUE(RoleColour(index).has_value()) << "entry " << index;
    for (uint8_t disc : DiscColours) {
        EXPECT_TRUE(RoleColour(disc - 1).has_value()) << "outline of disc " << int{disc};
    }
}

TEST(PaletteRoles, EachIndexListedOnceWithDacValues) {
    for (size_t i = 0; i < PaletteRoles.size(); ++i) {
        const DacRgb& c = PaletteRoles[i].Colour;
        EXPECT_LE(std::max({c.Red, c.Green, c.Blue}), 63) << int{PaletteRoles[i].Index};
        for (size_t j = i + 1; j < PaletteRoles.size(); ++j) {
            EXPECT_NE(PaletteRoles[i].Index, PaletteRoles[j].Index);
        }
    }
}

// Distinct is not enough to be told apart on screen: every pair is at least this far apart in
// 6-bit RGB, which also covers each disc against its own outline.
TEST(PaletteRoles, EveryTwoRolesAreClearlyDifferentColours) {
    constexpr double MinimumDistance = 10.0;
    for (size_t i = 0; i < PaletteRoles.size(); ++i) {
        for (size_t j = i + 1; j < PaletteRoles.size(); ++j) {
            EXPECT_GE(Distance(PaletteRoles[i].Colour, PaletteRoles[j].Colour), MinimumDistance)
                << "entries " << int{PaletteRoles[i].Index} << " " << PaletteRoles[i].Colour
                << " and " << int{PaletteRoles[j].Index} << " " << PaletteRoles[j].Colour;
        }
    }
}

TEST(PaletteRoles, FileAgreesWithTheColoursTheEditorSetsItself) {
    const struct {
        int Index;
        DacRgb Colour;
    } set[] = {{0, {0, 0, 0}},      {245, {30, 30, 40}}, {246, {14, 14, 12}},
               {247, {40, 40, 16}}, {252, {63, 63, 63}}, {253, {38, 31, 0}}};
    ASSERT_EQ(std::size(set), EditorSetColours.size());
    const DacPalette palette = BuildPalette();
    for (const auto& entry : set) {
        EXPECT_EQ(palette[static_cast<size_t>(entry.Index)], entry.Colour) << entry.Index;
        EXPECT_NE(std::find(EditorSetColours.begin(), EditorSetColours.end(), entry.Index),
                  EditorSetColours.end());
    }
}

// The style-variation legend says "Red = 1", "Blue = 2", "Green = 3".
TEST(PaletteRoles, LegendColoursReadAsTheirNames) {
    auto dominant = [](uint8_t main, uint8_t other1, uint8_t other2) {
        return main >= 40 && main >= 3 * std::max(other1, other2);
    };
    const DacRgb red = *RoleColour(LegendRed);
    const DacRgb blue = *RoleColour(LegendBlue);
    const DacRgb green = *RoleColour(LegendGreen);
    EXPECT_EQ(LegendRed, 226);
    EXPECT_EQ(LegendBlue, 218);
    EXPECT_EQ(LegendGreen, 221);
    EXPECT_TRUE(dominant(red.Red, red.Green, red.Blue)) << red;
    EXPECT_TRUE(dominant(blue.Blue, blue.Red, blue.Green)) << blue;
    EXPECT_TRUE(dominant(green.Green, green.Red, green.Blue)) << green;
}

// Relative luminance of a colour as the window shows it (6-bit values made 8-bit the way the
// presenter does), and the contrast ratio of two colours, both as the web's accessibility
// guidelines define them.
double Luminance(const DacRgb& c) {
    auto channel = [](uint8_t dac) {
        const double v = ((dac * 255 + 31) / 63) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.Red) + 0.7152 * channel(c.Green) + 0.0722 * channel(c.Blue);
}
double Contrast(int a, int b) {
    const double la = Luminance(*RoleColour(a)), lb = Luminance(*RoleColour(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PaletteRoles, BevelIsLightFaceDarkAndTextReadsOnTheFace) {
    EXPECT_GT(Luminance(*RoleColour(210)), Luminance(*RoleColour(211)));
    EXPECT_GT(Luminance(*RoleColour(211)), Luminance(*RoleColour(212)));
    // The panel text (245, set by the editor) and the hot-key letters (200) on the face; the
    // edit field's text (210) on black; the white category marker beside the buttons.
    EXPECT_GE(Contrast(245, 211), 3.5);
    EXPECT_GE(Contrast(200, 211), 3.0);
    EXPECT_GE(Contrast(210, 0), 4.5);
    EXPECT_GE(Contrast(252, 211), 3.0);
}

TEST(PaletteRoles, WallStripsStandOutOnEveryFloor) {
    const double wall = Brightness(*RoleColour(246));
    for (int floor = 200; floor <= 203; ++floor) {
        EXPECT_GT(Brightness(*RoleColour(floor)) - wall, 10) << floor;
    }
    // Walls also border the empty outside, which must differ from both walls and black.
    EXPECT_GE(Distance(*RoleColour(199), *RoleColour(246)), 12);
    EXPECT_GE(Distance(*RoleColour(199), *RoleColour(0)), 12);
}

TEST(Palette, RolesSitOnTopOfStandardColoursAndRamps) {
    const DacPalette palette = BuildPalette();
    for (const PaletteRole& role : PaletteRoles) EXPECT_EQ(palette[role.Index], role.Colour);
    EXPECT_EQ(palette[1], (DacRgb{0, 0, 42}));     // the text screen's blue
    EXPECT_EQ(palette[14], (DacRgb{63, 63, 21}));  // yellow
    EXPECT_EQ(palette[15], (DacRgb{63, 63, 63}));
    // 16..31 climb from black to white in grey.
    EXPECT_EQ(palette[16], (DacRgb{0, 0, 0}));
    EXPECT_EQ(palette[31], (DacRgb{63, 63, 63}));
    for (int i = 17; i < 32; ++i) {
        EXPECT_EQ(palette[i].Red, palette[i].Green);
        EXPECT_EQ(palette[i].Red, palette[i].Blue);
        EXPECT_GT(palette[i].Red, palette[i - 1].Red) << i;
    }
    for (const DacRgb& entry : palette)
        EXPECT_LE(std::max({entry.Red, entry.Green, entry.Blue}), 63);
}

TEST(Palette, HueRampsRunAroundTheWheelAndDarken) {
    const DacPalette palette = BuildPalette();
    EXPECT_EQ(palette[HueRampEntry(0, 0, 0)], (DacRgb{63, 0, 0}));
    EXPECT_EQ(palette[HueRampEntry(0, 0, 8)], (DacRgb{0, 63, 0}));
    EXPECT_EQ(palette[HueRampEntry(0, 0, 16)], (DacRgb{0, 0, 63}));
    EXPECT_EQ(HueRampEntry(2, 2, HueCount - 1), 247);
    for (int hue = 0; hue < HueCount; ++hue) {
        const DacRgb bright = palette[HueRampEntry(0, 1, hue)];
        const DacRgb dim = palette[HueRampEntry(1, 1, hue)];
        EXPECT_GT(std::max({bright.Red, bright.Green, bright.Blue}),
                  std::max({dim.Red, dim.Green, dim.Blue}))
            << hue;
    }
}

TEST(Palette, FileByteShiftsBackToEveryDacValue) {
    for (int dac = 0; dac < 64; ++dac) {
        EXPECT_EQ(FileByteOf(static_cast<uint8_t>(dac)) >> 2, dac);
    }
    EXPECT_EQ(FileByteOf(0), 0);
    EXPECT_EQ(FileByteOf(63), 255);
}

TEST(Palette, FileIsRedGreenBlueInEntryOrder) {
    DacPalette palette{};
    palette[0] = {1, 2, 3};
    palette[255] = {63, 32, 0};
    const std::vector<uint8_t> bytes = EncodePaletteFile(palette);
    ASSERT_EQ(bytes.size(), 768u);
    EXPECT_EQ(bytes[0] >> 2, 1);
    EXPECT_EQ(bytes[1] >> 2, 2);
    EXPECT_EQ(bytes[2] >> 2, 3);
    EXPECT_EQ(bytes[765], 255);
    EXPECT_EQ(bytes[766] >> 2, 32);
    EXPECT_EQ(bytes[767], 0);
}

}  // namespace
}  // namespace tavrok::datagen
