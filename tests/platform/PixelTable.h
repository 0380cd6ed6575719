#pragma once
// Test helper: a rectangle of the framebuffer as rows of characters, so that expected
// pictures can be written as tables. '.' is colour 0; other colours map through a legend.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Framebuffer.h"

namespace tavrok::test {

inline std::vector<std::string> PixelRows(const Framebuffer& fb, int x1, int y1, int x2, int y2,
                                          const std::map<uint8_t, char>& legend = {{15, '#'}}) {
    std::vector<std::string> rows;
    for (int y = y1; y <= y2; ++y) {
        std::string row;
        for (int x = x1; x <= x2; ++x) {
            const uint8_t colour = fb.At(x, y);
            if (colour == 0) {
                row += '.';
            } else if (auto it = legend.find(colour); it != legend.end()) {
                row += it->second;
            } else {
                row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

struct InkBox {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;
    bool Empty() const { return Right < Left; }
};

// The bounding box of every pixel that is not colour 0.
inline InkBox InkOf(const Framebuffer& fb) {
    InkBox box{ScreenWidth, ScreenHeight, -1, -1};
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (fb.At(x, y) != 0) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x);
                box.Bottom = std::max(box.Bottom, y);
            }
        }
    }
    return box;
}

}  // namespace tavrok::test
