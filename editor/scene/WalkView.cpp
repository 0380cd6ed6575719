/*
 * Runs a modal walk through the level on the editor's own screen. The constructor builds the
 * scene, saves the screen areas it will cover and draws; Key then moves or turns the position and
 * redraws, until Close puts the saved areas back and hands the final block to the map cursor. The
 * open flag ties these together: when the scene cannot be built it stays false, and both Key and
 * Close then do nothing.
 */
#include "editor/scene/WalkView.h"

#include <optional>
#include <utility>

#include "converter/ConversionFailure.h"
#include "core/FileError.h"
#include "core/Text.h"
#include "editor/commands/KeyTable.h"
#include "editor/panels/ScreenLayout.h"
#include "platform/KeyCodes.h"

namespace tavrok {
namespace {

// The picture into the map view's cells, each pixel the palette's nearest colour.
void ShowPicture(Graphics& graphics, const RgbPicture& picture, const PaletteMatch& match) {
    Framebuffer& screen = graphics.Screen();
    for (int y = 0; y < picture.Height; ++y) {
        const uint32_t* from = picture.Pixels.data() + static_cast<std::size_t>(y) * picture.Width;
        // Pixels are written straight into the framebuffer without clipping, so the picture must
        // fit the view; the constructor makes it ViewPixels square.
        uint8_t* to =
            screen.Pixels.data() + static_cast<std::size_t>(ViewTop + y) * ScreenWidth + ViewLeft;
        for (int x = 0; x < picture.Width; ++x) to[x] = match.Nearest(from[x]);
    }
}

// The look-up table of the screen's palette, made again only when the palette changed.
const PaletteMatch& MatchOf(const Palette& palette) {
    // Static, so the table outlives a single walk and the pointer a WalkView keeps to it stays
    // valid. Opening the view again under the same palette reuses it.
    static std::optional<std::pair<Palette, PaletteMatch>> last;
    if (!last || last->first != palette) last.emplace(palette, PaletteMatch(palette));
    return last->second;
}

// The keys that open the view (the key table's) close it too.
bool IsViewKey(KeyCode key) {
    // A key without a binding gives null and counts as an ordinary key.
    const KeyBinding* binding = FindKeyBinding(key);
    return binding != nullptr && binding->Id == Command::WalkView;
}

// The status bar with the bevel's edge below it.
constexpr ScreenRect StatusArea{layout::StatusBar.X1, layout::StatusBar.Y1, layout::StatusBar.X2,
                                layout::StatusBar.Y2 + 1};

}  // namespace

std::string ViewStatus(int column, int row, Facing looking) {
    return "View from (" + NumberToText(column) + "," + NumberToText(row) + ") facing " +
           std::string(FacingName(looking));
}

WalkView::WalkView(Editor& editor) : editor_(editor), picture_{ViewPixels, ViewPixels, {}} {
    const LevelCore& core = editor.core;
    try {
        scene_ = BuildLevelScene(core.level, core.styles, core.settings, core.plugins,
                                 ColoursOfSettings(core.settings));
    } catch (const ConversionFailure& failure) {
        editor.widgets.InfoBox("No 3D view", EscapeControlCharacters(failure.what()), "", "", "",
                               "");
        return;
    }
    const MapPosition& map = editor.map;
    at_ = {map.CursorColumn, map.CursorRow,
           FacingOfAngle(BlockAt(core.level, map.CursorColumn, map.CursorRow).Angle)};
    Graphics& graphics = editor.graphics;
    // Both areas must be saved before the first Draw, which paints over them; otherwise Close
    // would put back the 3D picture.
    mapView_ = graphics.GetImage(ViewLeft, ViewTop, ViewRight, ViewBottom);
    status_ = graphics.GetImage(StatusArea.X1, StatusArea.Y1, StatusArea.X2, StatusArea.Y2);
    match_ = &MatchOf(graphics.Screen().Colours);
    open_ = true;
    Draw();
}

void WalkView::Draw() {
    renderer_.Render(scene_.View, {EyeOfBlock(at_.Column, at_.Row), at_.Looking}, picture_);
    ShowPicture(editor_.graphics, picture_, *match_);
    editor_.widgets.ShowStatus(ViewStatus(at_.Column, at_.Row, at_.Looking));
}

bool WalkView::Key(KeyCode key) {
    if (!open_ || key == keys::Esc || IsViewKey(key)) return false;
    const ViewPosition before = at_;
    if (key == keys::Up || key == keys::Down) {
        // A refused step yields no position, and value_or keeps the current one. Down passes -1,
        // which steps back without changing the facing.
        at_ = Walk(editor_.core.level, scene_.View, at_, key == keys::Up ? 1 : -1).value_or(at_);
    } else if (key == keys::Left) {
        at_.Looking = TurnedLeft(at_.Looking);
    } else if (key == keys::Right) {
        at_.Looking = TurnedRight(at_.Looking);
    }
    // A blocked step or an unrelated key leaves the position equal, so the frame is not rendered
    // again, yet the walk goes on.
    if (at_ != before) Draw();
    return true;
}

void WalkView::Close() {
    if (!open_) return;
    // Cleared first, so a second Close neither repaints the screen nor moves the cursor.
    open_ = false;
    editor_.graphics.PutImage(ViewLeft, ViewTop, mapView_);
    editor_.graphics.PutImage(StatusArea.X1, StatusArea.Y1, status_);
    editor_.map.CursorColumn = at_.Column;
    editor_.map.CursorRow = at_.Row;
}

void WalkInView(Editor& editor) {
    WalkView view(editor);
    // IsOpen is tested before ReadKey, so a view that failed to open does not wait for a key.
    while (view.IsOpen() && view.Key(editor.platform.ReadKey())) {
    }
    view.Close();
}

}  // namespace tavrok
