/*
 * Loads the pointer's image and moves blocks of pixels between the screen and the pointer's two
 * buffers. The functions keep no track of position or visibility: the caller passes the place and
 * must save the background before drawing the image over it.
 */
#include "editor/mouse/Pointer.h"

#include "core/FileError.h"
#include "editor/HaltSignal.h"
#include "platform/DataFiles.h"

namespace tavrok {

void LoadCursorFile(Pointer& pointer, const std::string& path) {
    int error = 0;
    const auto bytes = ReadImageFile(path, &error);
    if (!bytes) {
        // Thrown before any byte is copied, so the previous image is still whole.
        throw HaltSignal("TavErr 1: Error Opening Icon File to load Mouse Cursor\n" +
                         DataFileReasonLine(path, FileErrorText(error)) + "\n" +
                         std::string(DataFileHint));
    }
    for (std::size_t i = 0; i < bytes->size() && i < ImageBytes; ++i) {
        pointer.PointerImage[i] = (*bytes)[i];
    }
}

void SaveBackground(Pointer& pointer, const Graphics& graphics, int x, int y) {
    for (std::size_t i = 0; i < ImageBytes; ++i) {
        const ImagePosition at = ImagePositionOf(i);
        // Image columns and rows count from 1, so the first entry falls exactly on (x, y).
        pointer.PointerBackground[i] = graphics.GetPixel(x + at.Column - 1, y + at.Row - 1);
    }
}

void RestoreBackground(const Pointer& pointer, Graphics& graphics, int x, int y) {
    DrawImageBytes(graphics, pointer.PointerBackground, x, y);
}

void DrawPointerImage(const Pointer& pointer, Graphics& graphics, int x, int y) {
    for (std::size_t i = 0; i < ImageBytes; ++i) {
        // Zero entries are skipped, which leaves the screen showing through around the shape.
        if (pointer.PointerImage[i] != 0) {
            const ImagePosition at = ImagePositionOf(i);
            graphics.PutPixel(x + at.Column - 1, y + at.Row - 1, pointer.PointerImage[i]);
        }
    }
}

}  // namespace tavrok
