// The two temporary map views: target lines (Ctrl-R) and style variations (back quote). Both
// draw over the normal view, wait for a key and then redraw the normal view.
#include <array>

#include "editor/panels/ScreenLayout.h"
#include "editor/view/MapView.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

namespace {

// The screen outside the map view's cells, as four rectangles around them.
struct ScreenPart {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};
constexpr std::array<ScreenPart, 4> ViewMargins{{
    {0, 0, ScreenWidth - 1, ViewTop - 1},
    {0, ViewBottom + 1, ScreenWidth - 1, ScreenHeight - 1},
    {0, ViewTop, ViewLeft - 1, ViewBottom},
    {ViewRight + 1, ViewTop, ScreenWidth - 1, ViewBottom},
}};

// Keeps the panels around the view as they are while target lines are drawn: a line to a
// target outside the window is computed by the cell formula and would reach over them, where
// the next RedrawView does not repaint. Restoring the margins clips every line and disc to the
// view, pixel for pixel as the whole line would have been drawn.
class ViewClip {
  public:
    explicit ViewClip(Graphics& graphics) : graphics_(graphics) {
        for (std::size_t i = 0; i < ViewMargins.size(); ++i) {
            const ScreenPart& part = ViewMargins[i];
            saved_[i] = graphics_.GetImage(part.X1, part.Y1, part.X2, part.Y2);
        }
    }
    ~ViewClip() {
        for (std::size_t i = 0; i < ViewMargins.size(); ++i) {
            graphics_.PutImage(ViewMargins[i].X1, ViewMargins[i].Y1, saved_[i]);
        }
    }
    ViewClip(const ViewClip&) = delete;
    ViewClip& operator=(const ViewClip&) = delete;

  private:
    Graphics& graphics_;
    std::array<SavedImage, 4> saved_{};
};

void DrawTargetLink(Graphics& graphics, const Viewport& viewport, int column, int row,
                    int targetColumn, int targetRow) {
    const CellRect from = BlockCell(viewport, column, row);
    const CellRect to = BlockCell(viewport, targetColumn, targetRow);
    graphics.SetColour(MapColour::TargetLine);
    graphics.Line(from.CentreX, from.CentreY, to.CentreX, to.CentreY);
    DrawMarker(graphics, viewport, ViewColumnOf(viewport, column), ViewRowOf(viewport, row),
               MapColour::Button);
    DrawMarker(graphics, viewport, ViewColumnOf(viewport, targetColumn),
               ViewRowOf(viewport, targetRow), MapColour::LevelEndDark);
}

void DrawTargetLinks(Graphics& graphics, const Level& level, const Viewport& viewport) {
    const ViewClip clip(graphics);
    for (int row = viewport.OriginRow; row <= viewport.OriginRow + viewport.Span; ++row) {
        for (int column = viewport.OriginColumn; column <= viewport.OriginColumn + viewport.Span;
             ++column) {
            const Block& block = BlockAt(level, column, row);
            if (block.TargetX != 0 && block.TargetY != 0) {
                DrawTargetLink(graphics, viewport, column, row, block.TargetX, block.TargetY);
            }
        }
    }
}

uint8_t VariationColour(uint8_t variant) {
    switch (variant) {
        case 1:
            return MapColour::Monster;  // red
        case 2:
            return MapColour::PlayerStart;  // blue
        case 3:
            return MapColour::LevelEndLit;  // green
        default:
            return MapColour::Trap;
    }
}

void FillRect(Graphics& graphics, const ScreenRect& rect, uint8_t colour) {
    graphics.SetFillStyle(FillStyle::Solid, colour);
    graphics.Bar(rect.X1, rect.Y1, rect.X2, rect.Y2);
}

void DrawVariationLegend(Graphics& graphics) {
    for (int variant = 1; variant <= layout::Variants; ++variant) {
        FillRect(graphics, layout::VariationSwatch(variant),
                 VariationColour(static_cast<uint8_t>(variant)));
    }
}

void DrawVariations(Graphics& graphics, const Level& level, const Viewport& viewport) {
    for (int row = viewport.OriginRow; row <= viewport.OriginRow + viewport.Span; ++row) {
        for (int column = viewport.OriginColumn; column <= viewport.OriginColumn + viewport.Span;
             ++column) {
            const Block& block = BlockAt(level, column, row);
            if (block.Shape != 0) {
                FillCell(graphics, level, viewport, ViewColumnOf(viewport, column),
                         ViewRowOf(viewport, row), VariationColour(block.Variant));
            }
        }
    }
}

}  // namespace

void ViewTargets(Graphics& graphics, const Level& level, const Viewport& viewport,
                 Widgets& widgets) {
    widgets.ShowStatus("Viewing Targets...");
    graphics.SetLineStyle(LineStyle::Solid, LineWidth::Thick);
    DrawTargetLinks(graphics, level, viewport);
    graphics.SetColour(MapColour::PanelText);
    widgets.WaitKey(TemporaryViewWaitPolls);
    graphics.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    RedrawView(graphics, level, viewport);
    widgets.ShowStatus("");
}

void ViewStyleVariations(Graphics& graphics, const Level& level, const Viewport& viewport,
                         Widgets& widgets) {
    widgets.ShowStatus("Viewing Style Variations");
    DrawVariationLegend(graphics);
    widgets.ShowNotice("Red   = 1", "Blue  = 2", "Green = 3");
    DrawVariations(graphics, level, viewport);
    graphics.SetColour(MapColour::PanelText);
    widgets.WaitKey(TemporaryViewWaitPolls);
    // Erases the legend swatches and the gaps between them.
    FillRect(graphics,
             {layout::VariationSwatch(1).X1, layout::VariationSwatch(1).Y1,
              layout::VariationSwatch(layout::Variants).X2, layout::VariationSwatch(1).Y2},
             MapColour::PanelFace);
    widgets.ShowNotice("", "", "");
    RedrawView(graphics, level, viewport);
    widgets.ShowStatus("");
}

}  // namespace tavrok
