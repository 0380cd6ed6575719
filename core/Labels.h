#pragma once
// The label tables through which the editor shows every block code, indexed by the code.
#include <array>
#include <cstddef>
#include <string_view>

#include "BoundedText.h"

namespace tavrok {

constexpr std::size_t BlockTypeLabelLength = 20;
constexpr std::size_t ObjectLabelLength = 21;
constexpr std::size_t EntityLabelLength = 19;
constexpr std::size_t LightLabelLength = 28;
constexpr std::size_t SoundLabelLength = 26;
constexpr std::size_t ArchitectureLabelLength = 35;
constexpr std::size_t BaddieLabelLength = 20;

extern const std::array<std::string_view, 14> BlockTypeLabels;
extern const std::array<std::string_view, 25> ObjectLabels;
extern const std::array<std::string_view, 15> EntityLabels;
extern const std::array<std::string_view, 14> LightLabels;
extern const std::array<std::string_view, 9> SoundLabels;
extern const std::array<std::string_view, 3> BaddieLabels;

// Architecture labels: entry 3 ("Style Extra") is renamed by the editor whenever the style
// changes, so the table is a value each program holds.
class ArchitectureLabels {
  public:
    static constexpr int StyleExtraEntry = 3;
    static constexpr int Count = 11;
    ArchitectureLabels();
    std::string_view operator[](int code) const;
    void RenameStyleExtra(std::string_view label);

  private:
    std::array<BoundedText<ArchitectureLabelLength>, Count> labels_;
};

}  // namespace tavrok
