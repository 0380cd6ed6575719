#include "editor/scene/WalkView.h"

#include "converter/ConversionFailure.h"
#include "core/FileError.h"
#include "core/Text.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/scene/LevelScene.h"
#include "editor/scene/PaletteMatch.h"
#include "platform/KeyCodes.h"

namespace tavrok {
namespace {

// The picture into the map view's cells, each pixel the palette's nearest colour.
void ShowPicture(Graphics& graphics, const RgbPicture& picture, const PaletteMatch& match) {
    Framebuffer& screen = graphics.Screen();
    for (int y = 0; y < picture.Height; ++y) {
        const uint32_t* from = picture.Pixels.data() + static_cast<std::size_t>(y) * picture.Width;
        uint8_t* to =
            screen.Pixels.data() + static_cast<std::size_t>(ViewTop + y) * ScreenWidth + ViewLeft;
        for (int x = 0; x < picture.Width; ++x) to[x] = match.Nearest(from[x]);
    }
}

bool IsViewKey(KeyCode key) { return key == keys::CharKey('v') || key == keys::CharKey('V'); }

}  // namespace

std::string ViewStatus(int column, int row, Facing looking) {
    return "View from (" + NumberToText(column) + "," + NumberToText(row) + ") facing " +
           std::string(FacingName(looking));
}

void WalkInView(Editor& editor) {
    const LevelCore& core = editor.core;
    LevelScene scene;
    try {
        scene = BuildLevelScene(core.level, core.styles, core.settings, core.plugins,
                                ColoursOfSettings(core.settings));
    } catch (const ConversionFailure& failure) {
        editor.widgets.InfoBox("No 3D view", EscapeControlCharacters(failure.what()), "", "", "",
                               "");
        return;
    }
    MapPosition& map = editor.map;
    ViewPosition at{map.CursorColumn, map.CursorRow,
                    FacingOfAngle(BlockAt(core.level, map.CursorColumn, map.CursorRow).Angle)};
    Graphics& graphics = editor.graphics;
    // The map view's cells and the status bar (with the bevel's edge below it) as they are.
    const SavedImage mapView = graphics.GetImage(ViewLeft, ViewTop, ViewRight, ViewBottom);
    const ScreenRect bar = layout::StatusBar;
    const SavedImage status = graphics.GetImage(bar.X1, bar.Y1, bar.X2, bar.Y2 + 1);
    const PaletteMatch match(graphics.Screen().Colours);
    SceneRenderer renderer;
    RgbPicture picture{ViewPixels, ViewPixels, {}};
    for (bool draw = true;;) {
        if (draw) {
            renderer.Render(scene.View, {EyeOfBlock(at.Column, at.Row), at.Looking}, picture);
            ShowPicture(graphics, picture, match);
            editor.widgets.ShowStatus(ViewStatus(at.Column, at.Row, at.Looking));
        }
        const KeyCode key = editor.platform.ReadKey();
        if (key == keys::Esc || IsViewKey(key)) break;
        const ViewPosition before = at;
        if (key == keys::Up || key == keys::Down) {
            at = Walk(core.level, scene.View, at, key == keys::Up ? 1 : -1).value_or(at);
        } else if (key == keys::Left) {
            at.Looking = TurnedLeft(at.Looking);
        } else if (key == keys::Right) {
            at.Looking = TurnedRight(at.Looking);
        }
        draw = at != before;
    }
    graphics.PutImage(ViewLeft, ViewTop, mapView);
    graphics.PutImage(bar.X1, bar.Y1, status);
    map.CursorColumn = at.Column;
    map.CursorRow = at.Row;
}

}  // namespace tavrok
