#include "editor/commands/CursorCommands.h"

#include "core/Text.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

constexpr uint32_t ZoomWait_ms = 250;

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

}  // namespace

void StepCursor(Editor& editor, int columns, int rows) {
    editor.CursorColumn += columns;
    editor.CursorRow += rows;
}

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

void PointCursorAt(Editor& editor, int x, int y) {
    const Viewport& view = editor.viewport;
    editor.CursorColumn = (x - ViewLeft) / view.BlockSize + view.OriginColumn;
    editor.CursorRow = (y - ViewTop) / view.BlockSize + view.OriginRow;
}

void FollowCursor(Editor& editor) {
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
        RunHook(editor.hooks.ShowBlockInfo, editor.CursorColumn, editor.CursorRow);
    }
}

void WireCursorCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::CursorRight, [&editor](int) { StepCursor(editor, 1, 0); });
    commands.Set(Command::CursorLeft, [&editor](int) { StepCursor(editor, -1, 0); });
    commands.Set(Command::CursorUp, [&editor](int) { StepCursor(editor, 0, -1); });
    commands.Set(Command::CursorDown, [&editor](int) { StepCursor(editor, 0, 1); });
    commands.Set(Command::NextZoom, [&editor](int) { NextZoom(editor); });
    commands.Set(Command::ViewTargets, [&editor](int) {
        ViewTargets(editor.graphics, editor.core.level, editor.viewport, editor.widgets);
    });
    commands.Set(Command::ViewStyleVariations, [&editor](int) {
        ViewStyleVariations(editor.graphics, editor.core.level, editor.viewport, editor.widgets);
    });
}

}  // namespace tavrok
