/*
 * Loads the settings, runs a loop in which keys 1 to 3 edit three directories, and on Esc writes
 * the result. The edits are made in one Settings object held by RunSetupProgram, and nothing
 * reaches the disk before SaveAndEnd. Whether the old file could be read is worked out at the
 * start and carried to the end, where it decides if the user is asked before the file is replaced.
 * Failures come back as a SetupOutcome with exit code 1 and a message, once the screen has been
 * cleared.
 */
#include "setup/SetupProgram.h"

#include <cerrno>
#include <filesystem>
#include <ostream>

#include "core/FileError.h"
#include "core/SafeFileWrite.h"
#include "core/TextReader.h"
#include "core/Utf8Text.h"
#include "setup/AskDirectory.h"
#include "setup/SetupLayout.h"
#include "setup/SetupScreen.h"

namespace tavrok::setup {

std::ostream& operator<<(std::ostream& out, const SetupOutcome& outcome) {
    return out << "SetupOutcome{exit " << outcome.ExitCode << ", \"" << outcome.Message << "\"}";
}

Settings ReadSettingsOrDefaults(const SetupPlaces& places) {
    Settings settings;
    SetSettingsDefaults(settings, places.HomeDirectory);
    // This must stay ahead of the load: after it, the shipped directory would override the one
    // saved in the file.
    if (!places.ShippedPluginDir.empty()) settings.PluginDir = places.ShippedPluginDir;
    if (const std::optional<std::string> text = ReadWholeFile(places.SettingsPath)) {
        LoadSettingsFromText(settings, *text);
    }
    return settings;
}

std::string SettingsReadProblem(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow a link, so a link whose target is gone counts as a file that
    // is there.
    if (std::filesystem::symlink_status(path, error).type() ==
        std::filesystem::file_type::not_found)
        return "";
    const std::optional<std::string> text = ReadWholeFile(path);
    // A directory or a device in its place is no file to replace: the save says so itself.
    if (!text) return errno == EISDIR || errno == NotRegularFileError ? "" : FileErrorText(errno);
    // A CR passes only with LF right after it: "a\r\nb" is accepted, while "a\rb" or a CR as the
    // last byte is reported, even if the other lines end properly.
    for (std::size_t at = text->find('\r'); at != std::string::npos;
         at = text->find('\r', at + 1)) {
        if (at + 1 == text->size() || (*text)[at + 1] != '\n') return "its lines end in CR alone";
    }
    return "";
}

namespace {

constexpr std::u32string_view SaveFailedTitle = U"SETTINGS.INF was not saved";
constexpr std::u32string_view UnreadTitle = U"SETTINGS.INF could not be read";
// AskInBox shortens only the reason, so the fixed texts must fit the 41 columns inside the box.
// This one is 36 characters long and starts in column 40 - 18 = 22.
constexpr std::u32string_view ReplaceQuestion = U"Replace it with these settings?  Y/N";
constexpr std::u32string_view PressAKey = U"Press a key";

void ShowMenu(TextScreen& screen, TextTerminal& terminal) {
    screen.MoveCursor(MenuCursorColumn, MenuCursorRow);
    screen.SetFocus(MenuBox);
    terminal.Show(screen);
}

void ClearScreen(TextScreen& screen, TextTerminal& terminal) {
    screen.SetForeground(TextColour::LightGrey);
    screen.SetBackground(TextColour::Black);
    screen.Clear();
    screen.SetFocus(TextScreen::Whole);
    terminal.Show(screen);
}

// A box with a title, a reason and a last line; the key that answers it.
TextKey AskInBox(TextScreen& screen, TextTerminal& terminal, std::u32string_view title,
                 std::string_view reason, std::u32string_view last) {
    DrawAskBox(screen);
    screen.SetForeground(TextColour::Yellow);
    // Only the row matters here, as CenterText works out the column itself.
    screen.MoveCursor(1, AskTitleRow);
    CenterText(screen, title);
    screen.SetForeground(TextColour::LightGrey);
    screen.MoveCursor(1, AskValueRow);
    // Decoding comes before fitting, so the width counts characters, not bytes, and the cut cannot
    // split a UTF-8 sequence.
    CenterText(screen, FitText(DecodeUtf8(reason), AskInsideWidth));
    screen.SetForeground(TextColour::Yellow);
    screen.MoveCursor(1, FieldRow);
    CenterText(screen, last);
    terminal.Show(screen);
    return terminal.ReadKey();
}

// The reason stays on the screen until the user has read it and pressed a key.
void ShowSaveFailure(TextScreen& screen, TextTerminal& terminal, std::string_view reason) {
    AskInBox(screen, terminal, SaveFailedTitle, reason, PressAKey);
}

// A SETTINGS.INF that is there but could not be read is replaced only when the user says so.
bool MayReplaceUnread(TextScreen& screen, TextTerminal& terminal, const std::string& problem) {
    if (problem.empty()) return true;
    const TextKey key = AskInBox(screen, terminal, UnreadTitle, problem, ReplaceQuestion);
    // Any other key, Esc and the end of the keys included, counts as no and leaves the file alone.
    return key == TextKey{TextKeyKind::Character, U'y'} ||
           key == TextKey{TextKeyKind::Character, U'Y'};
}

// Writes the six lines through a new file that replaces the old one only when it is whole.
SetupOutcome SaveAndEnd(TextScreen& screen, TextTerminal& terminal, const Settings& settings,
                        const SetupPlaces& places, const std::string& unreadProblem) {
    if (!MayReplaceUnread(screen, terminal, unreadProblem)) {
        ClearScreen(screen, terminal);
        return {1, places.SettingsPath + " kept as it was (it could not be read: " + unreadProblem +
                       "); nothing written"};
    }
    const SafeWriteResult result = SafeWriteFile(places.SettingsPath, SettingsToText(settings));
    if (result.Ok()) {
        ClearScreen(screen, terminal);
        return {};
    }
    const std::string reason = FileErrorText(result.Error);
    // The box has to be answered before ClearScreen wipes it. There is no way back to the menu
    // from here, so the edits are lost.
    ShowSaveFailure(screen, terminal, reason);
    ClearScreen(screen, terminal);
    return {1, "cannot save " + places.SettingsPath + ": " + reason};
}

// Asks for one directory and stores the answer; false when the keys ended first.
bool AskInto(AskContext& context, BoundedText<255>& directory, std::u32string_view title) {
    const std::optional<std::string> value = AskDirectory(context, title, directory.view());
    // Leaves the directory at its old value.
    if (!value) return false;
    directory = *value;
    return true;
}

}  // namespace

SetupOutcome RunSetupProgram(TextScreen& screen, TextTerminal& terminal,
                             const SetupPlaces& places) {
    Settings settings = ReadSettingsOrDefaults(places);
    const std::string unreadProblem = SettingsReadProblem(places.SettingsPath);
    DrawMenuScreen(screen);
    terminal.Show(screen);
    AskContext context{screen, terminal, places.HomeDirectory};
    for (;;) {
        const TextKey key = terminal.ReadKey();
        // Stays true for keys that mean nothing to the menu, so they are ignored and the loop goes
        // on.
        bool answered = true;
        if (key.Kind == TextKeyKind::Escape)
            return SaveAndEnd(screen, terminal, settings, places, unreadProblem);
        if (key.Kind == TextKeyKind::End) answered = false;
        if (key == TextKey{TextKeyKind::Character, U'1'}) {
            answered = AskInto(context, settings.PluginDir, PluginTitle);
        } else if (key == TextKey{TextKeyKind::Character, U'2'}) {
            answered = AskInto(context, settings.QuakeDir, QuakeTitle);
        } else if (key == TextKey{TextKeyKind::Character, U'3'}) {
            answered = AskInto(context, settings.BspDir, BspTitle);
        }
        // Reached when the keys end in the menu or inside a directory box; edits already made are
        // dropped.
        if (!answered) {
            ClearScreen(screen, terminal);
            return {1, "the terminal closed before Esc; " + places.SettingsPath + " not written"};
        }
        ShowMenu(screen, terminal);
    }
}

}  // namespace tavrok::setup
