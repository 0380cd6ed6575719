/*
 * Packs pixels into a PNG held in memory and returns its bytes as a string. Both encoders check
 * the sizes, build a table with one pointer per row and pass it to EncodeRows, which owns the
 * libpng structures; Encode then issues the writes in the order libpng needs. A failure at any of
 * these stages comes out as an empty string.
 */
#include "platform/PngImage.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace tavrok {
namespace {

// libpng hands over its output piece by piece; the io pointer is the string given to
// png_set_write_fn, so the pieces join up in order.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Must be passed even though it does nothing: with a null flush function libpng may use its
// default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

// How the picture is stored: a palette of colours, or RGB.
struct PngFormat {
    int ColourType = PNG_COLOR_TYPE_PALETTE;
    // Borrowed, so the colours must outlive the encoding; null means no PLTE chunk is written.
    const std::vector<png_color>* Palette = nullptr;
};

// Runs the encoder; libpng reports its errors by a long jump back here, so nothing with a
// destructor may live between the setjmp and the end of the writes.
bool Encode(png_structp png, png_infop info, const PngFormat& format,
            const std::vector<png_bytep>& rows, int width, int height, std::string* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 format.ColourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (format.Palette != nullptr)
        png_set_PLTE(png, info, format.Palette->data(), static_cast<int>(format.Palette->size()));
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    return true;
}

std::string EncodeRows(const PngFormat& format, const std::vector<png_bytep>& rows, int width,
                       int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return {};
    }
    png_infop info = png_create_info_struct(png);
    // Lives in this frame rather than in Encode's, so a long jump there cannot skip its
    // destructor, and a half-written picture is dropped below.
    std::string out;
    const bool done = info != nullptr && Encode(png, info, format, rows, width, height, &out);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return done ? out : std::string();
}

}  // namespace

std::string EncodePalettePng(std::span<const uint8_t> indices, int width, int height,
                             const Palette& palette) {
    // The signs are checked first because a negative size would wrap when cast; the product is
    // taken in size_t, so 640 x 480 needs exactly 307200 indices.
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
        // Rows point into the caller's pixels without a copy; libpng takes non-const pointers but
        // only reads them here.
        rows.push_back(const_cast<png_bytep>(indices.data()) + static_cast<std::size_t>(y) * width);
    }
    return EncodeRows({PNG_COLOR_TYPE_PALETTE, &colours}, rows, width, height);
}

std::string EncodeRgbPng(std::span<const uint32_t> pixels, int width, int height) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    std::vector<png_byte> bytes(pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Red, green, blue in byte order whatever the machine's endianness: 0x123456 becomes 12 34
        // 56, and the top eight bits are ignored.
        bytes[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        bytes[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        bytes[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y)
        rows.push_back(bytes.data() + static_cast<std::size_t>(y) * width * 3);
    return EncodeRows({PNG_COLOR_TYPE_RGB, nullptr}, rows, width, height);
}

std::string FramebufferToPng(const Framebuffer& framebuffer) {
    return EncodePalettePng(framebuffer.Pixels, ScreenWidth, ScreenHeight, framebuffer.Colours);
}

}  // namespace tavrok
