#include "editor/MainLoop.h"

#include "core/Text.h"
#include "editor/MapView.h"
#include "editor/Screen.h"
#include "editor/StartUp.h"
#include "platform/KeyCodes.h"

namespace tavrok {

namespace {

constexpr uint32_t ZoomWait_ms = 250;

bool IsKey(KeyCode key, KeyCode lower, KeyCode upper) { return key == lower || key == upper; }

// The clock is read on about one pass in 24, and no tip comes sooner than nine seconds after
// the last one. Seconds since midnight are 16-bit, hence the test for a clock that wrapped.
void RunTipTimer(Editor& editor, const EditorHooks& hooks) {
    TipTimer& timer = editor.tipTimer;
    if (!timer.On) {
        return;
    }
    if (editor.random.Next(24) == 3) {
        timer.CurrentTime = SecondsSinceMidnight(editor.platform.Now());
    }
    if (timer.CurrentTime < timer.LastTipTime) {
        timer.CurrentTime = timer.LastTipTime = SecondsSinceMidnight(editor.platform.Now());
    }
    if (timer.LastTipTime + 8 < timer.CurrentTime) {
        RunHook(hooks.ShowNextTip);
        timer.LastTipTime = SecondsSinceMidnight(editor.platform.Now());
    }
}

void ToggleTipTimer(Editor& editor) {
    editor.tipTimer.On = !editor.tipTimer.On;
    DrawEditorIcon(editor, editor.tipTimer.On ? IconOnFileName : IconOffFileName);
}

void ClampCursor(Editor& editor) {
    if (editor.CursorColumn > GridSize) editor.CursorColumn = GridSize;
    if (editor.CursorRow > GridSize) editor.CursorRow = GridSize;
    if (editor.CursorColumn < 1) editor.CursorColumn = 1;
    if (editor.CursorRow < 1) editor.CursorRow = 1;
}

// A cursor that leaves the view on the east or south becomes its last visible block, one that
// leaves on the west or north its first; a diagonal step out redraws the view twice.
void ScrollToCursor(Editor& editor) {
    Viewport& view = editor.viewport;
    const auto redraw = [&] { RedrawView(editor.graphics, editor.core.level, view); };
    if (view.OriginColumn + view.Span < editor.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(editor.CursorColumn - view.Span);
        redraw();
    }
    if (view.OriginRow + view.Span < editor.CursorRow) {
        view.OriginRow = static_cast<int16_t>(editor.CursorRow - view.Span);
        redraw();
    }
    if (view.OriginColumn > editor.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(editor.CursorColumn);
        redraw();
    }
    if (view.OriginRow > editor.CursorRow) {
        view.OriginRow = static_cast<int16_t>(editor.CursorRow);
        redraw();
    }
}

void SwitchMouseMode(Editor& editor) {
    if (editor.MouseFactorX == 3) {
        editor.widgets.ShowStatus("Setting Win95 Mouse Mode :(");
    } else if (editor.MouseFactorX == 8) {
        editor.widgets.ShowStatus("Setting DOS Mouse Mode :/");
    }
    editor.MouseFactorX = editor.MouseFactorX == 3 ? 8 : 3;
    editor.MouseFactorY = editor.MouseFactorY == 3 ? 10 : 3;
}

void SelectVariant(Editor& editor, int variant) {
    editor.panelSelection.CurrentVariant = static_cast<uint8_t>(variant);
    editor.widgets.DrawVariantButtons(variant);
}

void ReadScreenShotName(Editor& editor, const EditorHooks& hooks) {
    if (!hooks.TakeScreenShot) {
        return;
    }
    const std::string name = editor.widgets.EditText("", MaxTextLength, 23);
    hooks.TakeScreenShot(name);
}

// The loop's own keys, after the command handlers; false when the quit was confirmed.
bool HandleLoopKeys(Editor& editor, const EditorHooks& hooks, KeyCode key) {
    if (key == keys::F8) RunHook(hooks.RunSetup);
    if (key == keys::CtrlS) ReadScreenShotName(editor, hooks);
    if (key == keys::CtrlM) SwitchMouseMode(editor);
    if (key == keys::Esc && ConfirmQuit(editor, hooks)) {
        return false;
    }
    if (IsKey(key, keys::CharKey('h'), keys::CharKey('H'))) RunHook(hooks.QuickHelp);
    if (IsKey(key, keys::CharKey('g'), keys::CharKey('G'))) RunHook(hooks.ChooseAngle);
    if (key == keys::CharKey('1')) SelectVariant(editor, 1);
    if (key == keys::CharKey('2')) SelectVariant(editor, 2);
    if (key == keys::CharKey('3')) SelectVariant(editor, 3);
    if (key == keys::BackQuote) {
        ViewStyleVariations(editor.graphics, editor.core.level, editor.viewport, editor.widgets);
    }
    return true;
}

}  // namespace

void NextZoom(Editor& editor) {
    Viewport& view = editor.viewport;
    view.SetZoom(view.Zoom >= ZoomLevels ? 1 : view.Zoom + 1);
    if (view.OriginColumn < editor.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(editor.CursorColumn);
    }
    if (view.OriginRow < editor.CursorRow) {
        view.OriginRow = static_cast<int16_t>(editor.CursorRow);
    }
    if (view.OriginColumn + view.Span > GridSize) {
        view.OriginColumn = static_cast<int16_t>(GridSize - view.Span);
    }
    if (view.OriginRow + view.Span > GridSize) {
        view.OriginRow = static_cast<int16_t>(GridSize - view.Span);
    }
    RedrawView(editor.graphics, editor.core.level, view);
    DrawCursor(editor.graphics, editor.core.level, view, editor.CursorColumn, editor.CursorRow);
    editor.widgets.ShowStatus("Zoom Level set to " + NumberToText(view.Zoom));
    editor.platform.DelayMs(ZoomWait_ms);
}

void MoveCursor(Editor& editor, const EditorHooks& hooks, KeyCode key) {
    if (key == keys::Right) ++editor.CursorColumn;
    if (key == keys::Left) --editor.CursorColumn;
    if (key == keys::Up) --editor.CursorRow;
    if (key == keys::Down) ++editor.CursorRow;
    if (IsKey(key, keys::CharKey('z'), keys::CharKey('Z'))) NextZoom(editor);
    ClampCursor(editor);
    ScrollToCursor(editor);
    if (editor.CursorColumn != editor.DrawnCursorColumn ||
        editor.CursorRow != editor.DrawnCursorRow) {
        DrawBlock(editor.graphics, editor.core.level, editor.viewport, editor.DrawnCursorColumn,
                  editor.DrawnCursorRow);
        editor.DrawnCursorColumn = editor.CursorColumn;
        editor.DrawnCursorRow = editor.CursorRow;
        DrawCursor(editor.graphics, editor.core.level, editor.viewport, editor.CursorColumn,
                   editor.CursorRow);
        RunHook(hooks.ShowBlockInfo, editor.CursorColumn, editor.CursorRow);
    }
}

bool ConfirmQuit(Editor& editor, const EditorHooks& hooks) {
    if (editor.widgets.DialogBox("Yes", "No", "", "", "Quit Now ?", EnterPicksFirst, 1) != 1) {
        return false;
    }
    FinishSession(editor, hooks);
    return true;
}

bool RunPass(Editor& editor, const EditorHooks& hooks, KeyCode key) {
    MoveCursor(editor, hooks, key);
    RunHook(hooks.HandleItemKeys, key);
    RunHook(hooks.HandleBuildKeys, key);
    RunHook(hooks.HandleEditKeys, key);
    RunHook(hooks.HandleFileKeys, key);
    if (!HandleLoopKeys(editor, hooks, key)) {
        return false;
    }
    // F9 is acted on at the end of its own pass rather than at the start of the next one.
    if (key == keys::F9) {
        ToggleTipTimer(editor);
    }
    return true;
}

void RunMainLoop(Editor& editor, const EditorHooks& hooks) {
    for (;;) {
        RunHook(hooks.HandleMouse);
        RunTipTimer(editor, hooks);
        const KeyCode key = editor.platform.PollKey();
        if (!RunPass(editor, hooks, key)) {
            return;
        }
        if (key == keys::None) {
            RunHook(hooks.OnIdle);
        }
    }
}

}  // namespace tavrok
