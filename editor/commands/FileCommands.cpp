#include "editor/commands/FileCommands.h"

#include <cstring>
#include <filesystem>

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

// "Enter File Name:", the text entry starting from LastFile, and LastFile from the answer.
// ESC gives back LastFile, so the command goes on with the current file; so does an empty
// answer, which would name a hidden ".lev".
void AskFileName(Editor& editor) {
    Settings& settings = editor.core.settings;
    editor.widgets.ShowNotice("", "", "Enter File Name:");
    const std::string typed = editor.widgets.EditText(settings.LastFile, MaxTextLength, 23);
    if (!typed.empty()) settings.LastFile = LevelFileNameOf(typed);
}

void ShowDone(Editor& editor) {
    editor.widgets.ShowNotice("", "Done", "");
    editor.platform.DelayMs(DoneWait_ms);
    editor.widgets.ShowNotice("", "", "");
}

void DrawCurrentBlock(Editor& editor) {
    DrawBlock(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
              editor.map.CursorRow);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
}

// A file that failed to open this session may be another version or damaged, not a file to
// give up: replacing it needs a "Yes" (Enter alone does not give it).
bool MayReplace(Editor& editor, const std::string& path) {
    if (path != editor.UnreadableLevelFile || !Exists(path)) return true;
    return editor.widgets.DialogBox("Yes", "No", "", "",
                                    "Overwrite " + FileNameOf(path, true) + " ?", NoDefaultKey,
                                    1) == 1;
}

void SaveCommand(Editor& editor, bool askName) {
    Widgets& widgets = editor.widgets;
    editor.levelEdit.ClassifyWallShapes();
    if (askName) AskFileName(editor);
    const std::string path = editor.core.settings.LastFile.str();
    widgets.ShowNotice("", "Saving...", "");
    widgets.ClearInputPanel();
    if (!MayReplace(editor, path)) {
        widgets.ShowNotice("", "Not Saved", "");
        editor.platform.DelayMs(DoneWait_ms);
        widgets.ShowNotice("", "", "");
        DrawCurrentBlock(editor);
        return;
    }
    const int error = SaveLevel(editor.core.level, editor.core.plugins, path);
    if (error != 0) {
        widgets.InfoBox("Error saving Level", "", FittedText(editor.graphics, 250, path),
                        std::strerror(error), "The level and the old file", "are left unchanged.");
    } else {
        if (path == editor.UnreadableLevelFile) editor.UnreadableLevelFile.clear();
        MarkLevelSaved(editor);
        RemoveAutosave(editor);
    }
    ShowDone(editor);
    DrawCurrentBlock(editor);
}

void OpenCommand(Editor& editor) {
    Widgets& widgets = editor.widgets;
    if (!OfferToSave(editor)) return;
    editor.levelEdit.ClassifyWallShapes();
    AskFileName(editor);
    const std::string path = editor.core.settings.LastFile.str();
    widgets.ShowNotice("", "Loading...", "");
    widgets.ClearInputPanel();
    const LoadResult result = editor.levelEdit.OpenLevelFile(editor.core.plugins, path);
    NoteOpenResult(editor, path, result);
    ShowLoadResult(editor, result);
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
    } else if (path == editor.UnreadableLevelFile) {
        editor.UnreadableLevelFile.clear();
    }
}

void ShowLoadResult(Editor& editor, LoadResult result) {
    if (result == LoadResultLoaded) {
        return;
    }
    if (result == LoadResultVersionMismatch) {
        editor.widgets.InfoBox("Error opening Level", "", "", "Version Mismatch !", "", "");
        return;
    }
    // A file that ends early or holds an impossible grid was refused whole by the loader, so
    // the level shown before stays; say so rather than show a made-up I/O code.
    if (result == LoadResultTruncated || result == LoadResultMalformed) {
        editor.widgets.InfoBox("Error opening Level", "", "", "Damaged Level File !",
                               "Level left unchanged.", "");
        return;
    }
    editor.widgets.InfoBox("Error opening Level", "", "Unknown IO Error", "",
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
