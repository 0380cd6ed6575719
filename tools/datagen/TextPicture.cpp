/*
 * Converts a drawing made of text rows into palette bytes, row by row. RenderTextPicture checks
 * the drawing's size and asks ColourOf for the byte of each character; a fault throws, so the
 * caller gets a whole picture or none.
 */
#include "tools/datagen/TextPicture.h"

#include <stdexcept>
#include <string>

namespace tavrok::datagen {
namespace {

// The first ink with the symbol wins if two share it. The row counts from 0 and serves the error
// text alone, which counts from 1.
uint8_t ColourOf(char symbol, std::initializer_list<Ink> inks, int row) {
    for (const Ink& ink : inks) {
        if (ink.Symbol == symbol) return ink.Colour;
    }
    throw std::invalid_argument("picture row " + std::to_string(row + 1) + ": no ink for '" +
                                std::string(1, symbol) + "'");
}

}  // namespace

Picture RenderTextPicture(std::initializer_list<std::string_view> rows,
                          std::initializer_list<Ink> inks) {
    if (rows.size() != PictureSize) {
        throw std::invalid_argument("picture has " + std::to_string(rows.size()) + " rows, not 20");
    }
    Picture picture{};
    int row = 0;
    for (std::string_view text : rows) {
        // Checked before the row is read, so that text[column] stays within it. With at most 20
        // rows, the last index written is 19 * 20 + 19 = 399.
        if (text.size() != PictureSize) {
            throw std::invalid_argument("picture row " + std::to_string(row + 1) + " has " +
                                        std::to_string(text.size()) + " characters, not 20");
        }
        for (int column = 0; column < PictureSize; ++column) {
            picture[static_cast<size_t>(row * PictureSize + column)] =
                ColourOf(text[static_cast<size_t>(column)], inks, row);
        }
        ++row;
    }
    return picture;
}

}  // namespace tavrok::datagen
