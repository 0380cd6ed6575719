#pragma once
// The style table read from styles.inf: textures, ceiling height, theme and plug-ins per style.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "BoundedText.h"

namespace tavrok {

constexpr int StyleSlots = 28;
constexpr int StyleFormatVersion = 3;
constexpr int TextureGroups = 5;  // 1 floor, 2 ceiling, 3 walls, 4 second wall, 5 doors
constexpr int TextureVariants = 3;
using TextureName = BoundedText<14>;

struct Style {
    Style();
    BoundedText<15> StyleName = "No Name!";
    // StyleTextures[group - 1][variant - 1]
    std::array<std::array<TextureName, TextureVariants>, TextureGroups> StyleTextures;
    uint16_t CeilingHeight = 175;
    uint8_t Theme = 1;
    BoundedText<64> StyleDescription;
    TextureName ButtonTexture = "cop1_1";
    TextureName StylePlugin = "*noplug";
    TextureName StyleExtra = "*noxtra";

    // Texture of group 1..5 for a block variant 1..3 (out-of-range variants read as 1).
    const TextureName& Texture(int group, int variant) const;
    bool HasPlugin() const;  // StylePlugin is not "*noplug" in any letter case
    bool HasExtra() const;   // StyleExtra is not "*noxtra" in any letter case

    friend bool operator==(const Style&, const Style&) = default;
};
std::ostream& operator<<(std::ostream& os, const Style& style);

struct StyleTable {
    std::array<Style, StyleSlots> Slots;  // slot i at Slots[i - 1]
    uint8_t StyleCount = 1;

    // The style of slot index 1..28; an index outside the table reads as style 1.
    const Style& Slot(int index) const;
    Style& MutableSlot(int index);
};

void SetStyleDefaults(StyleTable& styles);
// Reads styles.inf into the table; a missing file leaves the defaults. A format number other
// than 3 ends the program through FatalError, whose message then names the file, where it was
// looked for and what to do (StylesVersionHint).
void LoadStyles(StyleTable& styles, const std::string& path);
// Same, from text already in memory (what LoadStyles reads from the file); path, when given,
// is the file the text came from, for the message.
void LoadStylesFromText(StyleTable& styles, std::string_view text, std::string_view path = {});
constexpr std::string_view StylesVersionHint =
    "Copy examples/styles.inf here, or move this styles.inf away to use the built-in style.";
void ValidateStyles(StyleTable& styles);

}  // namespace tavrok
