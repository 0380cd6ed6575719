#pragma once
// The screen as a picture file, for checking what the window shows against what the editor
// drew: a binary PPM (P6) of 640 x 480 pixels, each palette index turned into its colour with
// the same 6-bit to 8-bit rule the window uses.
#include <string>

#include "platform/Framebuffer.h"

namespace tavrok {

std::string FramebufferToPpm(const Framebuffer& framebuffer);

// Writes the picture to path through the safe save, so that a reader never sees half a file.
// False when it cannot be written.
bool WriteFramebufferPpm(const Framebuffer& framebuffer, const std::string& path);

}  // namespace tavrok
