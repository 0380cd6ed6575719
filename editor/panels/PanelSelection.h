#pragma once
// What the Map Tools panel has selected: the current item category, the selected item of each
// category and the current style variant.
#include <array>
#include <cstdint>
#include <ostream>

namespace tavrok {

constexpr int ItemCategories = 8;  // B L S O E A X +

struct PanelSelection {
    uint8_t CurrentCategory = 1;  // 1..8
    std::array<uint8_t, ItemCategories> Selections{1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t CurrentVariant = 1;  // 1..3

    // The selection of category 1..8 (any other category reads as 1).
    uint8_t SelectionOf(int category) const {
        return category >= 1 && category <= ItemCategories
                   ? Selections[static_cast<std::size_t>(category - 1)]
                   : uint8_t{1};
    }

    friend bool operator==(const PanelSelection&, const PanelSelection&) = default;
    friend std::ostream& operator<<(std::ostream& os, const PanelSelection& s) {
        os << "{category " << int{s.CurrentCategory} << ", selections";
        for (uint8_t value : s.Selections) os << ' ' << int{value};
        return os << ", variant " << int{s.CurrentVariant} << '}';
    }
};

}  // namespace tavrok
