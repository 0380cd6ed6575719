#pragma once
// The editor's palette file tavrok.plt: 256 entries of red, green and blue bytes, entry 0
// first; bytes beyond the 768th are ignored.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Graphics.h"

namespace tavrok {

constexpr std::size_t PaletteFileBytes = 768;

// The display colours of the file's first 768 bytes, each byte shifted right by two (the VGA
// DAC holds six bits per component); nullopt when there are fewer than 768.
std::optional<Palette> PaletteFromBytes(std::span<const uint8_t> bytes);

// Loads the palette file into display colours 0..255; false when it is missing, unreadable, not
// a regular file or shorter than 768 bytes (the colours are then unchanged, and *reason, when
// given, says which).
bool LoadPalette(Graphics& graphics, const std::string& path, std::string* reason = nullptr);

}  // namespace tavrok
