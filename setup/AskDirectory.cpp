/*
 * Runs the dialogue that asks for one directory: draw the box, edit a line in its field, erase the
 * box, normalise the answer. AskDirectory joins the steps; ReadFieldLine redraws and shows the
 * field before each key it waits for, so the screen keeps up with the typed text. That text is
 * held as code points but limited by its UTF-8 length, since the settings limit counts bytes.
 */
#include "setup/AskDirectory.h"

#include <algorithm>

#include "core/Utf8Text.h"
#include "setup/SetupLayout.h"
#include "setup/SetupScreen.h"

namespace tavrok::setup {

void DrawAskBox(TextScreen& screen) {
    screen.SetForeground(TextColour::Brown);
    screen.SetBackground(TextColour::Red);
    DrawCentredBox(screen, AskInsideWidth, AskBox.Top, AskBox.Bottom);
    screen.SetFocus(AskBox);
}

void EraseAskBox(TextScreen& screen) {
    screen.SetForeground(TextColour::LightGrey);
    screen.SetBackground(TextColour::Black);
    for (int row = AskBox.Top; row <= AskBox.Bottom; ++row) {
        screen.MoveCursor(1, row);
        CenterText(screen, std::u32string(AskEraseWidth, Shade));
    }
}

namespace {

// The field shows the end of the typed text, so that the cursor after it stays in the field.
void ShowField(TextScreen& screen, std::u32string_view typed) {
    // One cell is kept free for the cursor: of 40 typed characters the last 36 are shown, and the
    // cursor stands at 22 + 36 = 58, the field's last column.
    const std::size_t shown = std::min(typed.size(), std::size_t{FieldWidth - 1});
    std::u32string field(typed.substr(typed.size() - shown));
    // Padding to the full width wipes what a longer text left behind.
    field.resize(FieldWidth, U' ');
    screen.SetForeground(TextColour::LightGrey);
    screen.SetBackground(TextColour::Black);
    screen.MoveCursor(FieldColumn, FieldRow);
    screen.Write(field);
    screen.MoveCursor(FieldColumn + static_cast<int>(shown), FieldRow);
}

std::size_t EncodedLength(std::u32string_view typed) {
    std::size_t length = 0;
    for (char32_t character : typed) length += Utf8Length(character);
    return length;
}

}  // namespace

std::optional<std::string> ReadFieldLine(TextScreen& screen, TextTerminal& terminal) {
    std::u32string typed;
    for (;;) {
        ShowField(screen, typed);
        terminal.Show(screen);
        const TextKey key = terminal.ReadKey();
        switch (key.Kind) {
            case TextKeyKind::Enter:
                return EncodeUtf8(typed);
            case TextKeyKind::End:
                return std::nullopt;
            case TextKeyKind::Backspace:
                if (!typed.empty()) typed.pop_back();
                break;
            case TextKeyKind::Escape:
                // Esc throws away what was typed; Enter on the empty field then keeps the value.
                typed.clear();
                break;
            case TextKeyKind::Character:
                // A character that would pass the limit is dropped whole: at 254 bytes a two-byte
                // one is refused, but a one-byte one still fits.
                if (EncodedLength(typed) + Utf8Length(key.Character) <= SettingLength) {
                    typed.push_back(key.Character);
                }
                break;
            case TextKeyKind::Other:
                break;
        }
    }
}

std::string DirectoryWithOneSeparator(std::string_view value, std::string_view homeDirectory) {
    std::string directory(value);
    // Only a lone "~" or a leading "~/" counts; a name such as "~maps" is left as it is.
    const bool home = directory == "~" || directory.starts_with("~/");
    if (home && !homeDirectory.empty()) directory.replace(0, 1, homeDirectory);
    const std::size_t end = directory.find_last_not_of('/');
    // A value made only of "/" is the root directory.
    if (end == std::string::npos) return directory.empty() ? "./" : "/";
    directory.resize(end + 1);
    // The closing "/" always fits: a longer value loses characters before it, never inside
    // a UTF-8 sequence.
    if (directory.size() >= SettingLength) {
        // directory[cut] is the first byte to go. While it is a continuation byte the cut moves
        // back to the sequence's lead byte, which then goes too. A 300-byte ASCII value is cut to
        // 254 bytes, 255 with the closing "/".
        std::size_t cut = SettingLength - 1;
        while (cut > 0 && (static_cast<unsigned char>(directory[cut]) & 0xC0) == 0x80) --cut;
        directory.resize(cut);
        while (!directory.empty() && directory.back() == '/') directory.pop_back();
    }
    directory.push_back('/');
    return directory;
}

std::optional<std::string> AskDirectory(AskContext& context, std::u32string_view title,
                                        std::string_view current) {
    TextScreen& screen = context.Screen;
    DrawAskBox(screen);
    screen.SetForeground(TextColour::Yellow);
    screen.MoveCursor(1, AskTitleRow);
    CenterText(screen, title);
    screen.SetForeground(TextColour::LightGrey);
    screen.MoveCursor(1, AskValueRow);
    CenterText(screen, FitText(DecodeUtf8(current), AskInsideWidth));

    std::optional<std::string> line = ReadFieldLine(screen, context.Terminal);
    // The box is left on the screen here; RunSetupProgram clears everything when the keys have
    // ended.
    if (!line) return std::nullopt;
    // The kept value goes through DirectoryWithOneSeparator as well, so it too may gain a "/" or
    // have its "~" replaced.
    if (line->empty()) line = std::string(current);
    EraseAskBox(screen);
    return DirectoryWithOneSeparator(*line, context.HomeDirectory);
}

}  // namespace tavrok::setup
