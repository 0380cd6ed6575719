#pragma once
// A headless screen for the map-view tests: a framebuffer, the editor's font, the graphics
// operations on them, an empty level and a viewport, plus helpers that read the cells back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Level.h"
#include "editor/MapView.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

namespace tavrok::test {

inline const StrokeFont& MapViewFont() {
    static const StrokeFont font = [] {
        std::string error;
        std::optional<StrokeFont> loaded = LoadDefaultFont(&error);
        if (!loaded) {
            ADD_FAILURE() << "the editor's font is missing: " << error;
            return StrokeFont{};
        }
        return *loaded;
    }();
    return font;
}

struct MapViewScreen {
    MapViewScreen() { ClearGrid(level); ResetMessages(level); }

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
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                n += framebuffer->At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    int CountInCell(uint8_t colour, const CellRect& c) const {
        return Count(colour, c.X1, c.Y1, c.X2, c.Y2);
    }

    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, MapViewFont()};
    Level level{EditorMessageSlots};
    Viewport viewport;
};

// The first pixel where two screens differ inside a rectangle, as text; empty when none.
inline std::string FirstDifference(const Framebuffer& a, const Framebuffer& b, int x1, int y1,
                                   int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): " +
                       std::to_string(a.At(x, y)) + " vs " + std::to_string(b.At(x, y));
            }
        }
    }
    return {};
}

}  // namespace tavrok::test
