// The two modal boxes, InfoBox and DialogBox, and the screen-save buffers under them.
#include <array>

#include "core/FatalError.h"
#include "core/Text.h"
#include "editor/Widgets.h"

namespace tavrok {

namespace {
constexpr char Enter = 13;
constexpr char Escape = 27;
}  // namespace

// Allocates on first use only; later calls return at once. The buffer keeps the size of that first
// rectangle, so each box has to pass the same coordinates here and to SaveUnder every time.
void Widgets::AllocateBuffer(ScreenSaveBuffer& buffer, int x1, int y1, int x2, int y2,
                             std::string_view what) {
    if (buffer.Allocated()) {
        return;
    }
    const std::size_t size = graphics_.ImageSize(x1, y1, x2, y2);
    const std::size_t available = platform_.AvailableMemory();
    // Checked before the image is taken, so a shortage ends in a message giving both sizes. A
    // buffer exactly as large as the available memory still passes.
    if (size > available) {
        const bool info = what == "InfoBox";
        FatalError("Taverr: not enough mem for " + std::string(what) + "; " +
                   (info ? "ibsize" : "dbsize") + " = " + NumberToText(static_cast<long>(size)) +
                   " maxavail = " + NumberToText(static_cast<long>(available)));
    }
    buffer.Image = graphics_.GetImage(x1, y1, x2, y2);
    buffer.Size = size;
}

void Widgets::SaveUnder(ScreenSaveBuffer& buffer, int x1, int y1, int x2, int y2) {
    // The buffer is reused: the pixels go into the storage allocated the first time.
    graphics_.GetImageInto(x1, y1, x2, y2, buffer.Image);
}

// Leaves text size 0, the text colour and centred justification set. InfoBox relies on this for
// its lines, while DialogBox changes the justification before writing its choices.
void Widgets::DrawBoxFrame(int x1, int y1, int x2, int y2, int titleY, std::string_view title) {
    DrawBevel(x1, y1, x2, y2, BevelRaised);
    DrawBevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BevelRaised);
    DrawBevel(x1 + 2, y1 + 2, x2 - 2, y2 - 2, BevelSunken);
    graphics_.SetTextSize(0);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    graphics_.OutTextXY(320, titleY, title);
}

void Widgets::InfoBox(std::string_view title, std::string_view line1, std::string_view line2,
                      std::string_view line3, std::string_view line4, std::string_view line5) {
    // The saved rectangle reaches five pixels beyond the frame on every side, so putting it back
    // removes the whole box.
    AllocateBuffer(infoBoxBuffer_, 185, 190, 455, 290, "InfoBox");
    SaveUnder(infoBoxBuffer_, 185, 190, 455, 290);
    DrawBoxFrame(190, 195, 450, 285, 205, title);
    const std::array<std::string_view, 5> lines{line1, line2, line3, line4, line5};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The five lines stand at y 220 to 260, above the button, which starts at 272. Empty lines
        // keep their place.
        graphics_.OutTextXY(320, 220 + 10 * static_cast<int>(i), lines[i]);
    }
    // The "Ok" is written in the colour the button's bevel leaves, its dark edge.
    DrawBevel(305, 272, 335, 281, BevelRaised);
    graphics_.OutTextXY(320, 276, "Ok");
    // The key's value is dropped: whichever character arrives closes the box.
    platform_.ReadChar();
    graphics_.PutImage(185, 190, infoBoxBuffer_.Image);
}

namespace {

// Changes only a to z, so 'y' (121) becomes 'Y' (89); digits, Enter and Escape pass unchanged.
char UpperCaseChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The hot key of a choice is its first character as written; an empty choice has none.
char HotKeyOf(std::string_view choice) { return choice.empty() ? '\0' : choice.front(); }

// Returns the choice's number from 1, or 0 for no match. With "Save" and "Skip" as the first two
// choices, 'S' gives 2. Keys arrive in upper case but hot keys are compared as written, so a
// choice starting with a small letter cannot be picked by its letter.
uint8_t ChoiceForKey(char key, const std::array<std::string_view, 4>& choices) {
    uint8_t result = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty() && key == HotKeyOf(choices[i])) {
            result = static_cast<uint8_t>(i + 1);  // the last match wins
        }
    }
    return result;
}

// Gaps do not matter: "Yes", "", "Cancel", "" gives 3. Returns 0 when all four are empty.
uint8_t LastChoice(const std::array<std::string_view, 4>& choices) {
    uint8_t last = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            last = static_cast<uint8_t>(i + 1);
        }
    }
    return last;
}

}  // namespace

// Returns the number of the picked choice, 1 to 4, or 0 when Escape cancelled. The screen under
// the box is restored either way.
uint8_t Widgets::DialogBox(std::string_view choice1, std::string_view choice2,
                           std::string_view choice3, std::string_view choice4,
                           std::string_view title, int defaultMode, int escCancels) {
    const std::array<std::string_view, 4> choices{choice1, choice2, choice3, choice4};
    AllocateBuffer(dialogBoxBuffer_, 195, 200, 445, 280, "DialogBox");
    SaveUnder(dialogBoxBuffer_, 195, 200, 445, 280);
    DrawBoxFrame(198, 203, 442, 277, 215, title);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The first two buttons are drawn even when their choices are empty; the third and fourth
        // only when they have text.
        if (i < 2 || !choices[i].empty()) {
            const int top = 235 + 10 * static_cast<int>(i);
            DrawBevel(280, top, 360, top + 10, BevelRaised);
        }
    }
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics_.SetColour(WidgetColour::Text);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            graphics_.OutTextXY(283, 235 + 10 * static_cast<int>(i), choices[i]);
        }
    }
    graphics_.SetColour(WidgetColour::HotKey);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            // Draws the first letter again, one pixel left of and above the black-on-face text
            // pass, so the hot key stands out.
            graphics_.OutTextXY(282, 234 + 10 * static_cast<int>(i), choices[i].substr(0, 1));
        }
    }
    uint8_t result = 0;
    while (result == 0) {
        const char key = UpperCaseChar(platform_.ReadChar());
        if (key == Enter && defaultMode == EnterPicksFirst) {
            result = 1;
        }
        // Tested before EscPicksLast, so cancelling wins when both are asked for. The break is
        // needed because a result of 0 would otherwise keep the loop waiting.
        if (key == Escape && escCancels == 1) {
            result = 0;
            break;
        }
        if (key == Escape && defaultMode == EscPicksLast) {
            result = LastChoice(choices);
        }
        // Keys that match nothing leave the result at 0, and the loop reads another.
        if (const uint8_t picked = ChoiceForKey(key, choices); picked != 0) {
            result = picked;
        }
    }
    graphics_.PutImage(195, 200, dialogBoxBuffer_.Image);
    return result;
}

}  // namespace tavrok
