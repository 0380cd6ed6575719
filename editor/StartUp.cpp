#include "editor/StartUp.h"

#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/LevelFile.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "editor/Autosave.h"
#include "editor/UnsavedChanges.h"
#include "editor/commands/FileCommands.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

namespace {

void SetStartDefaults(Editor& editor) {
    editor.SeedRandom();
    editor.map.viewport = Viewport{};
    editor.map.viewport.SetZoom(StartZoom);
    SetSettingsDefaults(editor.core.settings);
    editor.map.CursorColumn = editor.map.CursorRow = 1;
    editor.map.DrawnCursorColumn = editor.map.DrawnCursorRow = 1;
    editor.panelSelection = PanelSelection{};
    // Runs after the settings defaults, which would otherwise overwrite whatever settings it puts
    // into the core.
    StartLevelCore(editor.core);
}

void ShowBetaNotes(Editor& editor) {
    editor.widgets.InfoBox(BetaNotesTitle, "", "This beta of tavrok as", "some limitations.",
                           "Please read the Beta.txt and ReadMe.txt", "files before proceding.");
}

}  // namespace

bool LoadCommandLineLevel(Editor& editor, const std::string& path) {
    Widgets& widgets = editor.widgets;
    // A name that LastFile cannot hold whole, or that would split SETTINGS.INF, is not taken:
    // the level's file is the one the user named, or none.
    if (const std::string problem = LastFileProblem(path); !problem.empty()) {
        widgets.InfoBox("Error opening Level", "", EscapeControlCharacters(path),
                        "File name refused:", problem, "");
        return false;
    }
    widgets.ShowNotice("", "Loading File", "");
    const LoadResult result = editor.levelEdit.OpenLevelFile(editor.core.plugins, path);
    // The argument becomes the current file, so that a quick save writes it back.
    editor.core.settings.LastFile = path;
    editor.levelFile.Path = path;
    NoteOpenResult(editor, path, result);
    ShowLoadResult(editor, result, path);
    widgets.ShowNotice("", "Done", "");
    editor.platform.DelayMs(DoneWait_ms);
    widgets.ShowNotice("", "", "");
    RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
    ShowLevelHeader(editor);
    DrawItemPanel(editor);
    return true;
}

void StartEditor(Editor& editor, const std::vector<std::string>& args, StartRecovery recovery) {
    editor.tipTimer.On = true;
    if (recovery == StartRecovery::Offer) StartAutosave(editor);
    editor.widgets.FreeBuffers();
    editor.core.level.NextMap = "start";
    SetStartDefaults(editor);
    editor.SeedRandom();
    editor.map.CursorColumn = editor.map.CursorRow = 1;
    // The empty level of the start is nothing to save.
    MarkLevelSaved(editor);
    SetupScreen(editor, true);
    ClearPointerImages(editor.mouse.pointer);
    ShowBetaNotes(editor);
    editor.widgets.ShowStatus(WelcomeText);
    editor.platform.DelayMs(WelcomeWait_ms);
    editor.widgets.ShowStatus(QuickHelpText);
    // Only a single argument names a level; with two or more nothing is loaded.
    const bool loaded = args.size() == 1 && LoadCommandLineLevel(editor, args.front());
    if (recovery == StartRecovery::Offer)
        OfferRecovery(editor, loaded ? std::optional(args.front()) : std::nullopt);
    UpdateWindowTitle(editor);
    RunHook(editor.hooks.StartMouse);
    editor.map.viewport.OriginColumn = editor.map.viewport.OriginRow = 1;
    editor.tipTimer.LastTipTime = SecondsSinceMidnight(editor.platform.Now());
}

void FinishSession(Editor& editor) {
    // A clean quit: the autosave is no longer needed, whatever the answer about saving was.
    RemoveAutosave(editor);
    EndAutosave(editor);
    editor.widgets.ShowStatus("Thanks for Using TAVROK.");
    editor.widgets.ShowStatus("Dont Forget to look the txt files for this beta !!!");
    editor.platform.Tone(GoodbyeTone_hz, GoodbyeTone_ms);
    editor.platform.DelayMs(GoodbyeWait_ms);
    int error = 0;
    const SaveSettingsResult saved =
        SaveSettings(editor.core.settings, std::string(SettingsFileName), &error);
    if (saved != SaveSettingsResult::Saved) {
        FatalError(std::string(SaveSettingsMessage(saved)) + "\n" +
                   FileReasonLine(SettingsFileName, error));
    }
    RunHook(editor.hooks.StopMouse);
}

void ShutDownEditor(Editor& editor) {
    editor.platform.LeaveGraphicsMode();
    editor.widgets.FreeBuffers();
}

}  // namespace tavrok
