// The two modal boxes, InfoBox and DialogBox, and the screen-save buffers under them.
#include <array>

#include "core/FatalError.h"
#include "core/Text.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

namespace {
constexpr char Enter = 13;
constexpr char Escape = 27;
}  // namespace

// Storage is taken on the first opening and kept: a nonzero Size makes later calls return at once
// until Free sets it back to 0. The image caught here is therefore current only that first time,
// and SaveUnder has to follow on every opening.
void Widgets::AllocateBuffer(ScreenSaveBuffer& buffer, const ScreenRect& saved,
                             std::string_view what) {
    const auto [x1, y1, x2, y2] = saved;
    if (buffer.Allocated()) {
        return;
    }
    const std::size_t size = graphics_.ImageSize(x1, y1, x2, y2);
    const std::size_t available = platform_.AvailableMemory();
    // Tested before GetImage, so a shortage is reported with both the needed and the available
    // size. A size equal to what is available still passes.
    if (size > available) {
        const bool info = what == "InfoBox";
        FatalError("Taverr: not enough mem for " + std::string(what) + "; " +
                   (info ? "ibsize" : "dbsize") + " = " + NumberToText(static_cast<long>(size)) +
                   " maxavail = " + NumberToText(static_cast<long>(available)));
    }
    buffer.Image = graphics_.GetImage(x1, y1, x2, y2);
    buffer.Size = size;
}

// Expects the rectangle AllocateBuffer was given, as the storage was made for it, and has to run
// before the box is drawn, or the box itself would be saved.
void Widgets::SaveUnder(ScreenSaveBuffer& buffer, const ScreenRect& saved) {
    // The buffer is reused: the pixels go into the storage allocated the first time.
    graphics_.GetImageInto(saved.X1, saved.Y1, saved.X2, saved.Y2, buffer.Image);
}

// Each bevel fills its whole face, so they go from the outside in; the reverse order would paint
// over the inner ones. The text size, colour and centring set for the title stay in force, and
// InfoBox draws its five lines with them.
void Widgets::DrawBoxFrame(const ScreenRect& frame, int titleY, std::string_view title) {
    DrawBevel(frame, BevelRaised);
    DrawBevel(frame.Inner(), BevelRaised);
    DrawBevel(frame.Inner().Inner(), BevelSunken);
    graphics_.SetTextSize(0);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    graphics_.OutTextXY(layout::BoxTextX, titleY, title);
}

void Widgets::InfoBox(std::string_view title, std::string_view line1, std::string_view line2,
                      std::string_view line3, std::string_view line4, std::string_view line5) {
    using namespace layout;
    AllocateBuffer(infoBoxBuffer_, InfoBoxSaved, "InfoBox");
    SaveUnder(infoBoxBuffer_, InfoBoxSaved);
    DrawBoxFrame(InfoBoxFrame, InfoBoxTitleY, title);
    const std::array<std::string_view, 5> lines{line1, line2, line3, line4, line5};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        graphics_.OutTextXY(BoxTextX, InfoBoxLineY(static_cast<int>(i)),
                            FittedText(graphics_, InfoBoxTextWidth, lines[i]));
    }
    // The "Ok" is written in the text colour: the colour the button's bevel leaves, its dark
    // edge, does not read on the panel face.
    DrawBevel(InfoBoxOkButton, BevelRaised);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.OutTextXY(InfoBoxOkText.X, InfoBoxOkText.Y, "Ok");
    platform_.ReadChar();
    graphics_.PutImage(InfoBoxSaved.X1, InfoBoxSaved.Y1, infoBoxBuffer_.Image);
}

namespace {

// Changes ASCII letters only: 'q' (113) becomes 'Q' (81), while digits, Enter and Escape pass
// unchanged.
char UpperCaseChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The hot key of a choice is its first character as written; an empty choice has none.
char HotKeyOf(std::string_view choice) { return choice.empty() ? '\0' : choice.front(); }

// Returns 1 to 4, or 0 for no match; with "Save" and "Skip" as the first two choices, 'S' gives 2.
// DialogBox passes the key in upper case, so a choice has to begin with a capital or a non-letter
// to be picked. The test for emptiness keeps a key of 0 from matching the '\0' of an empty choice.
uint8_t ChoiceForKey(char key, const std::array<std::string_view, 4>& choices) {
    uint8_t result = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty() && key == HotKeyOf(choices[i])) {
            result = static_cast<uint8_t>(i + 1);  // the last match wins
        }
    }
    return result;
}

// "Yes", "No" and two empty choices give 2. Gaps do not stop the search: "A", "", "C", "" gives 3.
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

uint8_t Widgets::DialogBox(std::string_view choice1, std::string_view choice2,
                           std::string_view choice3, std::string_view choice4,
                           std::string_view title, int defaultMode, int escCancels) {
    const std::array<std::string_view, 4> choices{choice1, choice2, choice3, choice4};
    using namespace layout;
    AllocateBuffer(dialogBoxBuffer_, DialogBoxSaved, "DialogBox");
    SaveUnder(dialogBoxBuffer_, DialogBoxSaved);
    DrawBoxFrame(DialogBoxFrame, DialogBoxTitleY, title);
    // The first two buttons are drawn even without a text; the third and fourth appear only when
    // used.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i < 2 || !choices[i].empty()) {
            DrawBevel(DialogChoiceButton(static_cast<int>(i)), BevelRaised);
        }
    }
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics_.SetColour(WidgetColour::Text);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            const ScreenPoint at = DialogChoiceText(static_cast<int>(i));
            graphics_.OutTextXY(at.X, at.Y, choices[i]);
        }
    }
    // Drawn over the first letters of the finished texts, so this pass has to come second to leave
    // them in the hot key colour.
    graphics_.SetColour(WidgetColour::HotKey);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            const ScreenPoint at = DialogHotKeyText(static_cast<int>(i));
            graphics_.OutTextXY(at.X, at.Y, choices[i].substr(0, 1));
        }
    }
    uint8_t result = 0;
    // Zero means "no answer yet" here, which is why cancelling, whose result is also 0, needs the
    // break.
    while (result == 0) {
        const char key = UpperCaseChar(platform_.ReadChar());
        if (key == Enter && defaultMode == EnterPicksFirst) {
            result = 1;
        }
        // Comes before the EscPicksLast test, so escCancels 1 wins when both are asked for.
        if (key == Escape && escCancels == 1) {
            result = 0;
            break;
        }
        if (key == Escape && defaultMode == EscPicksLast) {
            result = LastChoice(choices);
        }
        if (const uint8_t picked = ChoiceForKey(key, choices); picked != 0) {
            result = picked;
        }
    }
    graphics_.PutImage(DialogBoxSaved.X1, DialogBoxSaved.Y1, dialogBoxBuffer_.Image);
    return result;
}

}  // namespace tavrok
