#include "editor/panels/ImageFile.h"

#include <algorithm>
#include <fstream>

#include "editor/HaltSignal.h"

namespace tavrok {

std::optional<std::vector<uint8_t>> ReadImageFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(ImageBytes);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(ImageBytes));
    if (file.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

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
    const auto bytes = ReadImageFile(path);
    if (!bytes) {
        throw HaltSignal("TavErr 1: Error Opening Icon File");
    }
    // An empty file draws nothing (the DOS loop read a byte before testing for the end and
    // stopped with a read error there).
    DrawImageBytes(graphics, *bytes, x, y);
}

}  // namespace tavrok
