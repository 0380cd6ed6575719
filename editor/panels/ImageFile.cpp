/*
 * Reads a raw square image from a file and paints it pixel by pixel. DrawIconFile joins the two
 * halves: ReadImageFile delivers at most ImageBytes bytes or an error code, and DrawImageBytes
 * places each byte through ImagePositionOf. A read failure stops the drawing before its first
 * pixel.
 */
#include "editor/panels/ImageFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/FileError.h"
#include "core/RegularFile.h"
#include "editor/HaltSignal.h"
#include "platform/DataFiles.h"

namespace tavrok {

std::optional<std::vector<uint8_t>> ReadImageFile(const std::string& path, int* error) {
    const OpenedFile opened = OpenRegularFile(path);
    int code = opened.Error;
    std::vector<uint8_t> bytes(ImageBytes);
    if (opened.File) {
        // Cleared first so that an older error is not reported as this one. EIO stands in when the
        // failed read sets nothing, since a code of 0 would pass for success below.
        errno = 0;
        bytes.resize(std::fread(bytes.data(), 1, ImageBytes, opened.File.get()));
        if (std::ferror(opened.File.get())) code = errno != 0 ? errno : EIO;
    }
    if (error != nullptr) *error = code;
    if (code != 0) return std::nullopt;
    return bytes;
}

// Byte 45 is at column 45 % 20 + 1 = 6 and row 45 / 20 + 1 = 3.
ImagePosition ImagePositionOf(std::size_t byteIndex) {
    return {static_cast<int>(byteIndex % ImageSide) + 1,
            static_cast<int>(byteIndex / ImageSide) + 1};
}

void DrawImageBytes(Graphics& graphics, std::span<const uint8_t> bytes, int x, int y) {
    const std::size_t count = std::min(bytes.size(), ImageBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const ImagePosition at = ImagePositionOf(i);
        graphics.PutPixel(x + at.Column - 1, y + at.Row - 1, bytes[i]);
    }
}

void DrawIconFile(Graphics& graphics, const std::string& path, int x, int y) {
    int error = 0;
    const auto bytes = ReadImageFile(path, &error);
    if (!bytes) {
        throw HaltSignal("TavErr 1: Error Opening Icon File\n" +
                         DataFileReasonLine(path, FileErrorText(error)) + "\n" +
                         std::string(DataFileHint));
    }
    // An empty file draws nothing (the DOS loop read a byte before testing for the end and
    // stopped with a read error there).
    DrawImageBytes(graphics, *bytes, x, y);
}

}  // namespace tavrok
