// The one-line text entry field in the panel at the lower right.
#include "core/LevelFile.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

namespace {

constexpr char Enter = 13;
constexpr char Escape = 27;
constexpr char Backspace = 8;

// Only what a text can store is taken: printable ASCII. Control characters and the bytes
// above 126 (the .lev text terminator 250 among them) are not.
bool Storable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte <= 126 && byte != TextTerminator;
}

std::string_view ShownPart(std::string_view value, std::size_t visibleLength) {
    return value.size() > visibleLength ? value.substr(value.size() - visibleLength) : value;
}

}  // namespace

void Widgets::ClearTextEntry() {
    DrawBevel(layout::InputPanel, BevelSunken);
    const ScreenRect inside = layout::InputPanel.Inner();
    graphics_.SetFillStyle(FillStyle::Solid, WidgetColour::Black);
    graphics_.Bar(inside.X1, inside.Y1, inside.X2, inside.Y2);
}

void Widgets::DrawTextEntry(std::string_view shown) {
    ClearTextEntry();
    // The text takes the colour the sunken bevel leaves, its light edge.
    graphics_.OutTextXY(layout::InputText.X, layout::InputText.Y, std::string(shown) + "_");
}

std::string Widgets::EditText(std::string_view initial, std::size_t maxLength,
                              std::size_t visibleLength) {
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics_.SetTextSize(4);
    AttentionFlash(layout::InputPanel.Inner());
    ClearTextEntry();

    std::string value(initial);
    DrawTextEntry(ShownPart(value, visibleLength));
    for (;;) {
        const char c = platform_.ReadChar();
        if (c == Enter) {
            break;
        }
        if (c == Escape) {
            value = std::string(initial);
            break;
        }
        if (c == Backspace) {
            if (!value.empty()) {
                value.pop_back();
            }
        } else if (Storable(c) && value.size() < MaxTextLength) {
            value.push_back(c);
            if (value.size() > maxLength) {
                value.erase(0, 1);  // the field keeps the last maxLength characters typed
            }
        } else {
            continue;
        }
        DrawTextEntry(ShownPart(value, visibleLength));
    }
    WaitKey(1);
    return value;
}

}  // namespace tavrok
