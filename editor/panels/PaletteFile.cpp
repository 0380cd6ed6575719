/*
 * Loads display colours from a file, all or nothing. LoadPalette reads the bytes, PaletteFromBytes
 * checks and converts them, and the colours go to the screen only after both steps have succeeded.
 */
#include "editor/panels/PaletteFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/FileError.h"
#include "core/RegularFile.h"

namespace tavrok {

std::optional<Palette> PaletteFromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() < PaletteFileBytes) {
        return std::nullopt;
    }
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The shift takes 0..255 to 0..63: 255 becomes 63 and 3 becomes 0.
        palette[i] = {static_cast<uint8_t>(bytes[3 * i] >> 2),
                      static_cast<uint8_t>(bytes[3 * i + 1] >> 2),
                      static_cast<uint8_t>(bytes[3 * i + 2] >> 2)};
    }
    return palette;
}

bool LoadPalette(Graphics& graphics, const std::string& path, std::string* reason) {
    const auto fail = [reason](std::string why) {
        if (reason != nullptr) *reason = std::move(why);
        return false;
    };
    const OpenedFile opened = OpenRegularFile(path);
    if (!opened.File) {
        return fail(FileErrorText(opened.Error));
    }
    std::vector<uint8_t> bytes(PaletteFileBytes);
    errno = 0;
    // The buffer shrinks to what was read, so a short file fails the size check in
    // PaletteFromBytes instead of ending in zero bytes that would pass as black.
    bytes.resize(std::fread(bytes.data(), 1, PaletteFileBytes, opened.File.get()));
    if (std::ferror(opened.File.get())) {
        return fail(FileErrorText(errno));
    }
    const auto palette = PaletteFromBytes(bytes);
    if (!palette) {
        return fail("shorter than " + std::to_string(PaletteFileBytes) + " bytes");
    }
    graphics.SetPalette(*palette);
    return true;
}

}  // namespace tavrok
