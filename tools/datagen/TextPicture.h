#pragma once
// A 20 x 20 picture written as text, one character per pixel, and the palette entry each
// character stands for. The icon and cursor files are these pictures, byte for byte.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavrok::datagen {

constexpr int PictureSize = 20;
using Picture = std::array<uint8_t, PictureSize * PictureSize>;  // row by row, left pixel first

struct Ink {
    char Symbol = ' ';
    uint8_t Colour = 0;
};

// Turns 20 rows of 20 characters into a picture. A wrong row count, a wrong row length or a
// character without an ink throws std::invalid_argument naming the row.
Picture RenderTextPicture(std::initializer_list<std::string_view> rows,
                          std::initializer_list<Ink> inks);

inline uint8_t PixelAt(const Picture& picture, int column, int row) {
    return picture[static_cast<size_t>(row * PictureSize + column)];
}

}  // namespace tavrok::datagen
