#include "core/Styles.h"

#include <algorithm>
#include <optional>

#include "core/BlockCodes.h"
#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {

namespace {
constexpr std::string_view DefaultTexture = "cop1_1";
constexpr std::string_view DefaultDoorTexture = "DOOR01_2";
constexpr int DoorGroup = 5;
constexpr std::size_t ShortestTexture = 4;  // a shorter texture name is no texture
}  // namespace

Style::Style() {
    for (int group = 1; group <= TextureGroups; ++group)
        for (TextureName& texture : StyleTextures[static_cast<std::size_t>(group - 1)])
            texture = group == DoorGroup ? DefaultDoorTexture : DefaultTexture;
}

const TextureName& Style::Texture(int group, int variant) const {
    if (group < 1 || group > TextureGroups) group = 1;
    if (variant < 1 || variant > TextureVariants) variant = 1;
    return StyleTextures[static_cast<std::size_t>(group - 1)]
                        [static_cast<std::size_t>(variant - 1)];
}

std::ostream& operator<<(std::ostream& os, const Style& style) {
    os << "Style{" << style.StyleName;
    for (const auto& group : style.StyleTextures)
        os << " [" << group[0] << " " << group[1] << " " << group[2] << "]";
    return os << ", height " << style.CeilingHeight << ", theme " << static_cast<int>(style.Theme)
              << ", " << style.StyleDescription << ", button " << style.ButtonTexture << ", "
              << style.StylePlugin << ", " << style.StyleExtra << "}";
}

bool Style::HasPlugin() const { return NamesPlugin(StylePlugin.view()); }
bool Style::HasExtra() const { return NamesExtra(StyleExtra.view()); }

const Style& StyleTable::Slot(int index) const {
    if (index < 1 || index > StyleSlots) index = 1;
    return Slots[static_cast<std::size_t>(index - 1)];
}

Style& StyleTable::MutableSlot(int index) {
    if (index < 1 || index > StyleSlots) index = 1;
    return Slots[static_cast<std::size_t>(index - 1)];
}

void SetStyleDefaults(StyleTable& styles) { styles = StyleTable{}; }

namespace {
// Up to three names: a missing second or third takes the first.
void ReadTextureLine(std::array<TextureName, TextureVariants>& group, std::string_view line) {
    const int words = CountWords(line);
    group[0] = GetWord(line, 1);
    group[1] = GetWord(line, words > 1 ? 2 : 1);
    group[2] = GetWord(line, words > 2 ? 3 : 1);
}

// Lines 7 and 8 are read as lines, so a record keeps its 13 lines even when one of them holds
// no number; such a field keeps its default.
template <typename Field>
void ReadNumberLine(Field& field, std::string_view line) {
    if (const std::optional<long> number = LeadingNumber(line))
        field = static_cast<Field>(static_cast<unsigned long>(*number));
}

// One record of 13 lines. A record cut short by the end of the file reads its missing lines
// as empty, which the validation turns into the defaults.
Style ReadStyleRecord(TextReader& reader) {
    Style style;
    style.StyleName = reader.ReadLine();
    for (auto& group : style.StyleTextures) ReadTextureLine(group, reader.ReadLine());
    ReadNumberLine(style.CeilingHeight, reader.ReadLine());
    ReadNumberLine(style.Theme, reader.ReadLine());
    style.StyleDescription = reader.ReadLine();
    style.ButtonTexture = reader.ReadLine();
    style.StylePlugin = reader.ReadLine();
    style.StyleExtra = reader.ReadLine();
    reader.ReadLine();  // the separator line
    return style;
}

// Blank lines after the last record are no record of their own.
bool OnlyBlankLeft(std::string_view rest) {
    return rest.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
}  // namespace

void LoadStylesFromText(StyleTable& styles, std::string_view text, std::string_view path) {
    TextReader reader(text);
    const long version = reader.ReadNumber().value_or(0);
    if (version != StyleFormatVersion) {
        std::string message = "Fatal Error: Styles Version Error, was " + NumberToText(version) +
                              " should be " + NumberToText(StyleFormatVersion);
        if (!path.empty()) {
            message.append("\n")
                .append(FileReasonLine(path, "a style table of another format"))
                .append(" (")
                .append(LookedForText(path))
                .append(")\n")
                .append(StylesVersionHint);
        }
        FatalError(message);
    }
    // Every record after the 28th goes into slot 28, so the last record of the file wins it.
    int slot = 0;
    while (!reader.AtEnd() && !OnlyBlankLeft(reader.Rest())) {
        slot = std::min(slot + 1, StyleSlots);
        styles.Slots[static_cast<std::size_t>(slot - 1)] = ReadStyleRecord(reader);
    }
    // A file with the version line only leaves the one default style.
    styles.StyleCount = static_cast<uint8_t>(std::max(slot, 1));
    ValidateStyles(styles);
}

void LoadStyles(StyleTable& styles, const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return;
    LoadStylesFromText(styles, *text, path);
}

namespace {
void RepairShort(TextureName& texture, std::string_view replacement) {
    if (texture.size() < ShortestTexture) texture = replacement;
}

void ValidateStyle(Style& style) {
    for (int group = 1; group <= TextureGroups; ++group) {
        auto& variants = style.StyleTextures[static_cast<std::size_t>(group - 1)];
        RepairShort(variants[0], group == DoorGroup ? DefaultDoorTexture : DefaultTexture);
    }
    for (auto& variants : style.StyleTextures) RepairShort(variants[1], variants[0].view());
    for (auto& variants : style.StyleTextures) RepairShort(variants[2], variants[0].view());
    if (style.CeilingHeight < 130) style.CeilingHeight = 175;
    if (style.Theme > 6) style.Theme = 3;
    RepairShort(style.ButtonTexture, DefaultTexture);
    if (style.StylePlugin.empty()) style.StylePlugin = "*noplug";
    if (style.StyleExtra.empty()) style.StyleExtra = "*noxtra";
}
}  // namespace

void ValidateStyles(StyleTable& styles) {
    for (Style& style : styles.Slots) ValidateStyle(style);
}

}  // namespace tavrok
