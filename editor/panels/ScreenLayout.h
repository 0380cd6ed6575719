#pragma once
// Every panel, field, button and text position of the editor's 640 x 480 screen, defined once:
// the screen drawing, the widgets, the item panel and the mouse hit test all read them here.
// Rectangles include both corners.
#include <array>
#include <cstdint>
#include <ostream>

#include "editor/panels/PanelSelection.h"
#include "editor/view/Viewport.h"

namespace tavrok {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    bool Contains(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
    // The rectangle one pixel inside this one.
    constexpr ScreenRect Inner() const { return {X1 + 1, Y1 + 1, X2 - 1, Y2 - 1}; }
    constexpr ScreenPoint TopLeft() const { return {X1, Y1}; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
    friend std::ostream& operator<<(std::ostream& os, const ScreenRect& r) {
        return os << '(' << r.X1 << ',' << r.Y1 << ")-(" << r.X2 << ',' << r.Y2 << ')';
    }
};

// A 10 x 10 panel button (its bevel is x..x + 10, y..y + 10) with its letter centred in it.
struct PanelButton {
    ScreenRect Rect;
    ScreenPoint Letter;
};
constexpr PanelButton ButtonAt(int x, int y) { return {{x, y, x + 10, y + 10}, {x + 5, y + 4}}; }

namespace layout {

constexpr ScreenRect WholeScreen{0, 0, 640, 480};
constexpr ScreenRect MapViewFrame{ViewLeft - 1, ViewTop - 1, ViewRight + 2, ViewBottom + 2};
// What a click in the map view hits: the view's 400 x 400 pixels and the frame's inner face
// right of and below them.
constexpr ScreenRect MapViewHit{ViewLeft, ViewTop, ViewRight + 1, ViewBottom + 1};

// The compass letters around the map view, centred.
constexpr ScreenPoint CompassNorth{222, 20};
constexpr ScreenPoint CompassSouth{222, 440};
constexpr ScreenPoint CompassEast{425, 245};
constexpr ScreenPoint CompassWest{7, 245};

// The notice panel: three centred lines.
constexpr ScreenRect NoticePanel{475, 370, 630, 425};
constexpr int NoticeTextX = 552;
// The widest line the notice panel's face holds; a longer one is cut to it.
constexpr int NoticeTextWidth = 150;
constexpr std::array<int, 3> NoticeLineY{385, 398, 411};

// The text entry panel of EditText.
constexpr ScreenRect InputPanel{475, 430, 630, 466};
constexpr ScreenPoint InputText{481, 437};

// The status bar of ShowStatus; its text is left-justified and centred vertically.
constexpr ScreenRect StatusBar{40, 450, 415, 465};
constexpr ScreenPoint StatusText{45, 457};

// The assistant icon: a 20 x 20 image.
constexpr ScreenPoint AssistantIcon{15, 450};
constexpr ScreenRect AssistantIconHit{15, 450, 35, 470};

// World Properties: rows 0..3 (N level name, T style, W WAD file, F10 next map).
constexpr ScreenRect WorldPropertiesPanel{470, 65, 635, 137};
constexpr ScreenPoint WorldPropertiesTitle{475, 66};
constexpr int PropertyRows = 4;
constexpr int PropertyLevelName = 0;
constexpr int PropertyStyle = 1;
constexpr int PropertyWadFile = 2;
constexpr int PropertyNextMap = 3;
constexpr PanelButton PropertyButton(int row) { return ButtonAt(475, 85 + 12 * row); }
constexpr ScreenRect PropertyField(int row) { return {488, 85 + 12 * row, 630, 95 + 12 * row}; }
constexpr ScreenPoint PropertyText(int row) { return {491, 84 + 12 * row}; }
// The width a value text is cut to in its field (DrawFittedText).
constexpr int FieldTextWidth = 140;

// The Styles box with the three variant buttons.
constexpr ScreenRect StylesBox{425, 80, 471, 120};
constexpr ScreenPoint StylesLabel{428, 80};
constexpr ScreenPoint VariantLabel{428, 89};
constexpr int Variants = 3;
// Variant 1..3.
constexpr PanelButton VariantButton(int variant) { return ButtonAt(430 + 11 * (variant - 1), 105); }
// The colour swatches of the style-variation view under the variant buttons, variant 1..3.
constexpr ScreenRect VariationSwatch(int variant) {
    return {431 + 11 * (variant - 1), 117, 439 + 11 * (variant - 1), 119};
}

// Map Tools: category rows 1..8 (B L S O E A X +).
constexpr ScreenRect MapToolsPanel{470, 145, 635, 260};
constexpr ScreenPoint MapToolsTitle{475, 146};
constexpr PanelButton CategoryButton(int category) { return ButtonAt(475, 148 + 12 * category); }
constexpr ScreenRect CategoryField(int category) {
    return {488, 148 + 12 * category, 630, 158 + 12 * category};
}
constexpr ScreenPoint CategoryText(int category) { return {491, 147 + 12 * category}; }
// The strip beside the category buttons that holds the two white marker pixels.
constexpr ScreenRect CategoryMarkerStrip{472, 158, 474, 255};
constexpr int CategoryMarkerY(int category) { return 153 + 12 * category; }

// Current Block Info: lines 0..4 (L, S, O, E, A) with a centred label, then the message and
// target lines with their M and R buttons.
constexpr ScreenRect BlockInfoPanel{470, 264, 635, 367};
constexpr ScreenPoint BlockInfoTitle{475, 265};
constexpr int BlockInfoLines = 7;
constexpr int BlockInfoMessageLine = 5;
constexpr int BlockInfoTargetLine = 6;
constexpr ScreenPoint BlockInfoLabel(int line) { return {478, 282 + 12 * line}; }
constexpr ScreenRect BlockInfoField(int line) {
    // The message and target lines sit two pixels lower than the step of the others.
    const int y = 278 + 12 * line + (line >= BlockInfoMessageLine ? 2 * (line - 4) : 0);
    return {485, y, 630, y + 10};
}
constexpr ScreenPoint BlockInfoText(int line) { return {487, BlockInfoField(line).Y1 - 1}; }
constexpr PanelButton BlockInfoButton(int line) { return ButtonAt(473, BlockInfoField(line).Y1); }

// The menu bar and its five segments.
constexpr ScreenRect MenuBar{0, 0, 639, 15};
constexpr std::array<ScreenRect, 5> MenuSegments{{
    {1, 1, 170, 14},
    {171, 1, 292, 14},
    {293, 1, 475, 14},
    {476, 1, 615, 14},
    {616, 1, 638, 14},
}};
constexpr ScreenPoint MenuText{15, 2};
constexpr ScreenPoint VersionText{620, 2};

// The two modal boxes: the screen saved under each, its frame and the rows of its contents.
constexpr ScreenRect InfoBoxSaved{185, 190, 455, 290};
constexpr ScreenRect InfoBoxFrame{190, 195, 450, 285};
constexpr int InfoBoxTitleY = 205;
constexpr int BoxTextX = 320;  // every box text is centred on the screen's middle column
constexpr int InfoBoxLineY(int line) { return 220 + 10 * line; }  // line 0..4
// The widest line the message box's face holds; a longer one is cut to it.
constexpr int InfoBoxTextWidth = 250;
constexpr ScreenRect InfoBoxOkButton{305, 272, 335, 281};
constexpr ScreenPoint InfoBoxOkText{320, 276};

constexpr ScreenRect DialogBoxSaved{195, 200, 445, 280};
constexpr ScreenRect DialogBoxFrame{198, 203, 442, 277};
constexpr int DialogBoxTitleY = 215;
// Choice 0..3.
constexpr ScreenRect DialogChoiceButton(int choice) {
    return {280, 235 + 10 * choice, 360, 245 + 10 * choice};
}
constexpr ScreenPoint DialogChoiceText(int choice) { return {283, 235 + 10 * choice}; }
// The hot key is written over the choice's first letter, one pixel up and left.
constexpr ScreenPoint DialogHotKeyText(int choice) { return {282, 234 + 10 * choice}; }

}  // namespace layout

// What a screen position hits: the mouse's button codes.
enum class ScreenHit : uint8_t {
    None = 0,
    LevelName = 1,
    Style = 2,
    WadFile = 3,
    NextMap = 4,
    FirstCategory = 5,  // 5..12: categories 1..8
    LastCategory = 12,
    FirstVariant = 14,  // 14..16: variants 1..3
    LastVariant = 16,
    AssistantIcon = 64,
    MapView = 128,
};

// The button or area under screen position (x, y), ScreenHit::None outside every one.
ScreenHit HitTest(int x, int y);

// The category 1..8 of a category hit and the variant 1..3 of a variant hit; 0 for any other.
int CategoryOfHit(ScreenHit hit);
int VariantOfHit(ScreenHit hit);

}  // namespace tavrok
