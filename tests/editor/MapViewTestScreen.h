#pragma once
// A headless screen for the map-view tests: a framebuffer, the editor's font, the graphics
// operations on them, an empty level and a viewport, plus helpers that read the cells back.
#include <gtest/gtest.h>

#include <memory>

#include "ScreenPixels.h"
#include "TestFont.h"
#include "core/Level.h"
#include "editor/view/MapView.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"

namespace tavrok::test {

struct MapViewScreen {
    MapViewScreen() {
        ClearGrid(level);
        ResetMessages(level);
    }

    // A fresh screen of another zoom level with the given origin.
    void UseZoom(int zoom, int originColumn = 1, int originRow = 1) {
        viewport.SetZoom(zoom);
        viewport.OriginColumn = static_cast<int16_t>(originColumn);
        viewport.OriginRow = static_cast<int16_t>(originRow);
    }

    Block& At(int column, int row) { return *MutableBlockAt(level, column, row); }
    uint8_t Pixel(int x, int y) const { return framebuffer->At(x, y); }
    CellRect Cell(int column, int row) const { return BlockCell(viewport, column, row); }
    void Draw(int column, int row) { DrawBlock(graphics, level, viewport, column, row); }
    void FillScreen(uint8_t colour) { framebuffer->Pixels.fill(colour); }

    // How many pixels of the colour lie in the rectangle (both corners included).
    int Count(uint8_t colour, int x1, int y1, int x2, int y2) const {
        return CountColour(*framebuffer, colour, x1, y1, x2, y2);
    }
    int CountInCell(uint8_t colour, const CellRect& c) const {
        return Count(colour, c.X1, c.Y1, c.X2, c.Y2);
    }

    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    Level level{EditorMessageSlots};
    Viewport viewport;
};

}  // namespace tavrok::test
