/*
 * Turns a picture of palette indices into PNG bytes held in a string. EncodePalettePng checks the
 * size, converts the palette and builds row pointers, then Encode drives libpng, whose output
 * AppendToString gathers. The vectors and the output string belong to the caller of Encode, so
 * they outlive a jump out of the encoder.
 */
#include "platform/PngImage.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace tavrok {
namespace {

// libpng hands over the file in pieces; the pointer given to png_set_write_fn comes back here as
// the string to extend.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Passed instead of null, for which libpng would use its own flush and treat the string pointer as
// a FILE.
void NoFlush(png_structp) {}

// Runs the encoder; libpng reports its errors by a long jump back here, so nothing with a
// destructor may live between the setjmp and the end of the writes.
bool Encode(png_structp png, png_infop info, const std::vector<png_color>& colours,
            const std::vector<png_bytep>& rows, int width, int height, std::string* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::string EncodePalettePng(std::span<const uint8_t> indices, int width, int height,
                             const Palette& palette) {
    if (width <= 0 || height <= 0 ||
        indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    std::vector<png_color> colours;
    for (const DacColour& c : palette) {
        colours.push_back({DacTo8Bit(c.Red), DacTo8Bit(c.Green), DacTo8Bit(c.Blue)});
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) {
        // Rows point into the caller's pixels without a copy: at width 640, row 2 starts at index
        // 1280. The cast only satisfies libpng's non-const row type.
        rows.push_back(const_cast<png_bytep>(indices.data()) + static_cast<std::size_t>(y) * width);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return {};
    }
    png_infop info = png_create_info_struct(png);
    std::string out;
    const bool done = info != nullptr && Encode(png, info, colours, rows, width, height, &out);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // A failed encode may already have appended some bytes, so they are dropped rather than
    // returned.
    return done ? out : std::string();
}

std::string FramebufferToPng(const Framebuffer& framebuffer) {
    return EncodePalettePng(framebuffer.Pixels, ScreenWidth, ScreenHeight, framebuffer.Colours);
}

}  // namespace tavrok
