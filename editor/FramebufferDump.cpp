/*
 * Converts the palette-indexed screen to a PPM in memory, then hands the complete picture to
 * SafeWriteFile.
 */
#include "editor/FramebufferDump.h"

#include "core/SafeFileWrite.h"

namespace tavrok {

std::string FramebufferToPpm(const Framebuffer& framebuffer) {
    std::string out =
        "P6\n" + std::to_string(ScreenWidth) + " " + std::to_string(ScreenHeight) + "\n255\n";
    // Three bytes per pixel follow the header: 640 x 480 pixels need 921600, reserved at once so
    // that the string does not regrow.
    out.reserve(out.size() + framebuffer.Pixels.size() * 3);
    for (uint8_t index : framebuffer.Pixels) {
        const DacColour& colour = framebuffer.Colours[index];
        out.push_back(static_cast<char>(DacTo8Bit(colour.Red)));
        out.push_back(static_cast<char>(DacTo8Bit(colour.Green)));
        out.push_back(static_cast<char>(DacTo8Bit(colour.Blue)));
    }
    return out;
}

bool WriteFramebufferPpm(const Framebuffer& framebuffer, const std::string& path) {
    return SafeWriteFile(path, FramebufferToPpm(framebuffer)).Ok();
}

}  // namespace tavrok
