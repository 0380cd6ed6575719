/*
 * Turns a mouse position into a hit code, and a code back into a category or variant number.
 * HitTest tries the buttons first, then the assistant icon and the map view, and returns the first
 * match. Categories and variants have consecutive codes, so both directions are plain offsets from
 * the first code of the range.
 */
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

ScreenHit HitTest(int x, int y) {
    using namespace layout;
    // Indexed by row, so the order must follow the row numbers in layout: WadFile is row 2 and
    // NextMap row 3.
    constexpr std::array<ScreenHit, PropertyRows> properties{
        ScreenHit::LevelName, ScreenHit::Style, ScreenHit::WadFile, ScreenHit::NextMap};
    for (int row = 0; row < PropertyRows; ++row) {
        if (PropertyButton(row).Rect.Contains(x, y)) {
            return properties[static_cast<std::size_t>(row)];
        }
    }
    for (int category = 1; category <= ItemCategories; ++category) {
        if (CategoryButton(category).Rect.Contains(x, y)) {
            return static_cast<ScreenHit>(static_cast<int>(ScreenHit::FirstCategory) + category -
                                          1);
        }
    }
    for (int variant = 1; variant <= Variants; ++variant) {
        if (VariantButton(variant).Rect.Contains(x, y)) {
            return static_cast<ScreenHit>(static_cast<int>(ScreenHit::FirstVariant) + variant - 1);
        }
    }
    if (AssistantIconHit.Contains(x, y)) {
        return ScreenHit::AssistantIcon;
    }
    if (MapViewHit.Contains(x, y)) {
        return ScreenHit::MapView;
    }
    return ScreenHit::None;
}

namespace {

// The result counts from 1, which leaves 0 free for no match: as a category, code 7 gives 7 - 5 +
// 1 = 3, while code 13 lies in neither range.
int OrdinalIn(ScreenHit hit, ScreenHit first, ScreenHit last) {
    const int code = static_cast<int>(hit);
    return code >= static_cast<int>(first) && code <= static_cast<int>(last)
               ? code - static_cast<int>(first) + 1
               : 0;
}

}  // namespace

int CategoryOfHit(ScreenHit hit) {
    return OrdinalIn(hit, ScreenHit::FirstCategory, ScreenHit::LastCategory);
}

int VariantOfHit(ScreenHit hit) {
    return OrdinalIn(hit, ScreenHit::FirstVariant, ScreenHit::LastVariant);
}

}  // namespace tavrok
