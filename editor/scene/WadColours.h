#pragma once
// The colour of each texture of a WAD2 texture file: the mean of its largest picture's pixels
// in the file's own palette. A file without a palette names no colour; a damaged entry is
// passed over, the rest of the file still read.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrok {

struct Rgb {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct WadColours {
    std::unordered_map<std::string, Rgb> ByName;  // texture names in lower case
    std::string Problem;  // why the file gave no colours; empty when it gave some or none
};

// The colours of a WAD2 file's bytes.
WadColours WadColoursFromBytes(std::span<const uint8_t> bytes);
// The same of a file on disk; a file that cannot be read gives no colours and its reason.
WadColours LoadWadColours(const std::string& path);

// A texture name as WAD2 files and maps compare it: in lower case.
std::string TextureKey(std::string_view name);

}  // namespace tavrok
