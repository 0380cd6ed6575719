#pragma once
// Reads a paletted PNG back into its palette indices and colours, so that tests can check what
// a picture holds pixel by pixel. Links libpng (tavrok_test_support carries it).
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tavrok::test {

struct PngPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Indices;                 // row by row from the top
    std::vector<std::array<uint8_t, 3>> Palette;  // 8-bit red, green, blue
    uint8_t At(int x, int y) const { return Indices.at(static_cast<std::size_t>(y) * Width + x); }
};

namespace detail {
struct PngSource {
    const std::string* bytes;
    std::size_t position;
};
inline void ReadFromString(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->position + length > source->bytes->size()) png_error(png, "truncated");
    std::memcpy(data, source->bytes->data() + source->position, length);
    source->position += length;
}
// No object with a destructor between the setjmp and the reads: libpng jumps back on errors.
inline bool DecodeInto(png_structp png, png_infop info, PngSource* source, PngPicture* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadFromString);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 8) {
        return false;
    }
    out->Width = static_cast<int>(png_get_image_width(png, info));
    out->Height = static_cast<int>(png_get_image_height(png, info));
    png_bytepp rows = png_get_rows(png, info);
    out->Indices.resize(static_cast<std::size_t>(out->Width) * out->Height);
    for (int y = 0; y < out->Height; ++y) {
        std::memcpy(out->Indices.data() + static_cast<std::size_t>(y) * out->Width, rows[y],
                    static_cast<std::size_t>(out->Width));
    }
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    out->Palette.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        out->Palette[static_cast<std::size_t>(i)] = {colours[i].red, colours[i].green,
                                                     colours[i].blue};
    }
    return true;
}
}  // namespace detail

// nullopt when the bytes are not an 8-bit paletted PNG.
inline std::optional<PngPicture> DecodePng(const std::string& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    detail::PngSource source{&bytes, 0};
    PngPicture picture;
    const bool done = info != nullptr && detail::DecodeInto(png, info, &source, &picture);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (!done) return std::nullopt;
    return picture;
}

}  // namespace tavrok::test
