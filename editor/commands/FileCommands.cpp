#include "editor/commands/FileCommands.h"

#include <filesystem>
#include <optional>

#include "core/FileError.h"
#include "core/RegularFile.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "editor/Autosave.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/ItemPanel.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

constexpr uint32_t DoneWait_ms = 1000;

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// True when both paths name the same file.
bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

void ShowEnd(Editor& editor, std::string_view word) {
    editor.widgets.ShowNotice("", word, "");
    editor.platform.DelayMs(DoneWait_ms);
    editor.widgets.ShowNotice("", "", "");
}

void ShowDone(Editor& editor) { ShowEnd(editor, "Done"); }

// "Enter File Name:", the text entry starting from LastFile, and the level file of the answer,
// which becomes LastFile. ESC gives back LastFile, so the command goes on with the current
// file; so does an empty answer, which would name a hidden ".lev". A name that cannot be a
// level file whole (too long for LastFile once it ends in ".lev", a control character) is
// refused with a box: nullopt.
std::optional<std::string> AskFileName(Editor& editor, std::string_view title) {
    Settings& settings = editor.core.settings;
    editor.widgets.ShowNotice("", "", "Enter File Name:");
    const std::string typed = editor.widgets.EditText(settings.LastFile, MaxTextLength, 23);
    const std::string path = typed.empty() ? settings.LastFile.str() : LevelFileNameOf(typed);
    if (const std::string problem = LastFileProblem(path); !problem.empty()) {
        editor.widgets.InfoBox(title, "", typed, "File name refused:", problem, "");
        return std::nullopt;
    }
    settings.LastFile = path;
    return path;
}

void DrawCurrentBlock(Editor& editor) {
    DrawBlock(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
              editor.map.CursorRow);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
}

// Only the level's own file is replaced without asking: any other file that exists needs a
// "Yes" (Enter alone does not give it). So does the level's file when it failed to open this
// session: it may be another version or damaged, not a file to give up.
bool MayReplace(Editor& editor, const std::string& path) {
    if (!Exists(path)) return true;
    if (SameFile(path, editor.levelFile.Path) && !SameFile(path, editor.UnreadableLevelFile))
        return true;
    return editor.widgets.DialogBox("Yes", "No", "", "",
                                    "Overwrite " + FileNameOf(path, true) + " ?", NoDefaultKey,
                                    1) == 1;
}

void SaveCommand(Editor& editor, bool askName) {
    Widgets& widgets = editor.widgets;
    editor.levelEdit.ClassifyWallShapes();
    // A level of no file asks for its name first, whatever the key.
    std::string path = editor.levelFile.Path;
    if (askName || path.empty()) {
        const std::optional<std::string> named = AskFileName(editor, "Error saving Level");
        if (!named) {
            ShowEnd(editor, "Not Saved");
            DrawCurrentBlock(editor);
            return;
        }
        path = *named;
    }
    widgets.ShowNotice("", "Saving...", "");
    widgets.ClearInputPanel();
    if (IsReadOnlyFile(path)) {
        widgets.InfoBox("Error saving Level", "", path, "The file is read-only.",
                        "The level and the old file", "are left unchanged.");
        ShowEnd(editor, "Not Saved");
        DrawCurrentBlock(editor);
        return;
    }
    if (!MayReplace(editor, path)) {
        ShowEnd(editor, "Not Saved");
        DrawCurrentBlock(editor);
        return;
    }
    const int error = SaveLevel(editor.core.level, editor.core.plugins, path);
    if (error != 0) {
        widgets.InfoBox("Error saving Level", "", path, FileErrorText(error),
                        "The level and the old file", "are left unchanged.");
        ShowEnd(editor, "Not Saved");
        DrawCurrentBlock(editor);
        return;
    }
    if (SameFile(path, editor.UnreadableLevelFile)) editor.UnreadableLevelFile.clear();
    editor.levelFile.Path = path;
    editor.core.settings.LastFile = path;
    MarkLevelSaved(editor);
    RemoveAutosave(editor);
    ShowDone(editor);
    DrawCurrentBlock(editor);
}

void OpenCommand(Editor& editor) {
    Widgets& widgets = editor.widgets;
    if (!OfferToSave(editor)) return;
    editor.levelEdit.ClassifyWallShapes();
    const std::optional<std::string> named = AskFileName(editor, "Error opening Level");
    if (!named) {
        DrawCurrentBlock(editor);
        return;
    }
    const std::string& path = *named;
    widgets.ShowNotice("", "Loading...", "");
    widgets.ClearInputPanel();
    const LoadResult result = editor.levelEdit.OpenLevelFile(editor.core.plugins, path);
    // The named file is the level's from now on, also when it did not open: a save then
    // writes the level under that name, as F3 always did.
    editor.levelFile.Path = path;
    NoteOpenResult(editor, path, result);
    ShowLoadResult(editor, result, path);
    ShowDone(editor);
    RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
    ShowLevelHeader(editor);
    DrawItemPanel(editor);
    DrawCurrentBlock(editor);
}

}  // namespace

std::string LevelFileNameOf(std::string_view typed) { return BasePathOf(typed, false) + ".lev"; }

void NoteOpenResult(Editor& editor, const std::string& path, LoadResult result) {
    if (result != LoadResultLoaded && Exists(path)) {
        editor.UnreadableLevelFile = path;
    } else if (SameFile(path, editor.UnreadableLevelFile)) {
        editor.UnreadableLevelFile.clear();
    }
}

void ShowLoadResult(Editor& editor, LoadResult result, const std::string& path) {
    if (result == LoadResultLoaded) {
        return;
    }
    Widgets& widgets = editor.widgets;
    // The first line names the file, and for an I/O error the reason in words too.
    const auto named = [&](std::string_view reason) {
        return reason.empty() ? EscapeControlCharacters(FileNameOf(path, true))
                              : FileReasonLine(FileNameOf(path, true), reason);
    };
    if (result == LoadResultVersionMismatch) {
        widgets.InfoBox("Error opening Level", named(""), "", "Version Mismatch !", "", "");
        return;
    }
    // A file that ends early or holds an impossible grid was refused whole by the loader, so
    // the level shown before stays; say so rather than show a made-up I/O code.
    if (result == LoadResultTruncated || result == LoadResultMalformed) {
        widgets.InfoBox("Error opening Level", named(""), "", "Damaged Level File !",
                        "Level left unchanged.", "");
        return;
    }
    widgets.InfoBox("Error opening Level", named(FileErrorText(result - 1)), "Unknown IO Error", "",
                    "Code #:", NumberToText(result - 1));
}

void SaveLevelAs(Editor& editor) { SaveCommand(editor, true); }
void QuickSave(Editor& editor) { SaveCommand(editor, false); }
void OpenLevel(Editor& editor) { OpenCommand(editor); }

void WireFileCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::SaveLevelAs, [&editor](int) { SaveLevelAs(editor); });
    commands.Set(Command::QuickSave, [&editor](int) { QuickSave(editor); });
    commands.Set(Command::OpenLevel, [&editor](int) { OpenLevel(editor); });
}

}  // namespace tavrok
