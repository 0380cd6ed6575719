#pragma once
// The editor's own mouse pointer: the 20 x 20 image it draws, the screen pixels under it and
// where it stands, with the operations that read a cursor file and draw, hide and restore it.
#include <array>
#include <cstdint>
#include <string>

#include "editor/panels/ImageFile.h"
#include "platform/Graphics.h"

namespace tavrok {

inline constexpr std::string_view ArrowCursorFileName = "arrow.cur";
inline constexpr std::string_view HandCursorFileName = "hand.cur";

struct Pointer {
    std::array<uint8_t, ImageBytes> PointerImage{};  // 0 is transparent
    std::array<uint8_t, ImageBytes> PointerBackground{};
    // The top-left pixel, which is also the hot spot, now and before the last update.
    int16_t PointerX = 0;
    int16_t PointerY = 0;
    int16_t PreviousX = 0;
    int16_t PreviousY = 0;
    // Drawn while greater than 0; never below -127.
    int8_t PointerVisible = 1;
    bool HandShown = false;
    // The position of the last mouse event, in the event service's units (screen pixels).
    int ReportedX = 0;
    int ReportedY = 0;
    // Whether the image stands on the screen at the previous position, and the screen's
    // generation right after it was drawn there.
    bool Drawn = false;
    uint64_t DrawnGeneration = 0;
};

// Every entry of the image and of the background becomes 0.
inline void ClearPointerImages(Pointer& pointer) {
    pointer.PointerImage.fill(0);
    pointer.PointerBackground.fill(0);
}

// Reads a cursor file into the image with the reading rule of the icon files: the bytes fill
// it row by row from the top, up to 400; the entries a short file does not reach keep their
// values, and an empty file changes nothing. A file that cannot be opened ends the editor with
// "TavErr 1: Error Opening Icon File to load Mouse Cursor" (HaltSignal).
void LoadCursorFile(Pointer& pointer, const std::string& path);

// The 20 x 20 screen pixels at (x, y) into the background, and back onto the screen. Pixels
// off the screen read as 0 and are not written.
void SaveBackground(Pointer& pointer, const Graphics& graphics, int x, int y);
void RestoreBackground(const Pointer& pointer, Graphics& graphics, int x, int y);

// The non-zero pixels of the image at (x, y).
void DrawPointerImage(const Pointer& pointer, Graphics& graphics, int x, int y);

}  // namespace tavrok
