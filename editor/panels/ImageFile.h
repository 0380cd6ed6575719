#pragma once
// The editor's raw 20 x 20 images: the assistant icons (FreeTav.IIN, ShutTav.IIN) and the
// pointer images (arrow.cur, hand.cur). Up to 400 bytes, one palette index per byte, row by
// row from the top, left pixel first; bytes after the 400th are ignored.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace tavrok {

constexpr int ImageSide = 20;
constexpr std::size_t ImageBytes = ImageSide * ImageSide;

// The first 400 bytes of the file; nullopt when it cannot be opened or read, or is not a
// regular file (*error, when given, then gets the code of core/FileError.h).
std::optional<std::vector<uint8_t>> ReadImageFile(const std::string& path, int* error = nullptr);

// The column and row (1..20 each) of byte i of an image file, in reading order.
struct ImagePosition {
    int Column = 1;
    int Row = 1;
    friend bool operator==(const ImagePosition&, const ImagePosition&) = default;
};
ImagePosition ImagePositionOf(std::size_t byteIndex);

// Draws every byte (0 too, as black) with the image's top-left pixel at (x, y). A short file
// draws only the pixels it reaches.
void DrawImageBytes(Graphics& graphics, std::span<const uint8_t> bytes, int x, int y);

// Draws the icon file at (x, y). A file that cannot be opened ends the editor with
// "TavErr 1: Error Opening Icon File" (HaltSignal) and a second line naming the file and the
// reason.
void DrawIconFile(Graphics& graphics, const std::string& path, int x, int y);

}  // namespace tavrok
