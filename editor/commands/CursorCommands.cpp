/*
 * Moves the block cursor and keeps the map view and the cursor mark in step with it. StepCursor
 * and PointCursorAt only write a new position, possibly outside the grid, into MapPosition;
 * FollowCursor then clamps it, scrolls the view and repaints the mark. The last drawn position,
 * kept beside the current one, tells FollowCursor whether the mark has to move. NextZoom redraws
 * the view and the mark by itself.
 */
#include "editor/commands/CursorCommands.h"

#include "core/Text.h"
#include "editor/scene/WalkView.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

constexpr uint32_t ZoomWait_ms = 250;

void ClampCursor(MapPosition& map) {
    if (map.CursorColumn > GridSize) map.CursorColumn = GridSize;
    if (map.CursorRow > GridSize) map.CursorRow = GridSize;
    if (map.CursorColumn < 1) map.CursorColumn = 1;
    if (map.CursorRow < 1) map.CursorRow = 1;
}

// A cursor that leaves the view on the east or south becomes its last visible block, one that
// leaves on the west or north its first; a diagonal step out redraws the view twice.
void ScrollToCursor(MapPosition& map, Graphics& graphics, const Level& level) {
    Viewport& view = map.viewport;
    const auto redraw = [&] { RedrawView(graphics, level, view); };
    // The view shows the blocks from origin to origin + Span, both included. With origin 1, Span 9
    // and the cursor at 12, the view ends at 10, so the origin becomes 3 and 12 is the last
    // visible column.
    if (view.OriginColumn + view.Span < map.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(map.CursorColumn - view.Span);
        redraw();
    }
    if (view.OriginRow + view.Span < map.CursorRow) {
        view.OriginRow = static_cast<int16_t>(map.CursorRow - view.Span);
        redraw();
    }
    if (view.OriginColumn > map.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(map.CursorColumn);
        redraw();
    }
    if (view.OriginRow > map.CursorRow) {
        view.OriginRow = static_cast<int16_t>(map.CursorRow);
        redraw();
    }
}

}  // namespace

void StepCursor(MapPosition& map, int columns, int rows) {
    map.CursorColumn += columns;
    map.CursorRow += rows;
}

void NextZoom(Editor& editor) {
    Viewport& view = editor.map.viewport;
    view.SetZoom(view.Zoom >= ZoomLevels ? 1 : view.Zoom + 1);
    // The origin goes up to the cursor, then back if the view would pass the end of the grid. With
    // Span 9 and the cursor at 48, origin 48 would reach 57, so it becomes 41, and 41 to 50 still
    // holds the cursor.
    if (view.OriginColumn < editor.map.CursorColumn) {
        view.OriginColumn = static_cast<int16_t>(editor.map.CursorColumn);
    }
    if (view.OriginRow < editor.map.CursorRow) {
        view.OriginRow = static_cast<int16_t>(editor.map.CursorRow);
    }
    if (view.OriginColumn + view.Span > GridSize) {
        view.OriginColumn = static_cast<int16_t>(GridSize - view.Span);
    }
    if (view.OriginRow + view.Span > GridSize) {
        view.OriginRow = static_cast<int16_t>(GridSize - view.Span);
    }
    RedrawView(editor.graphics, editor.core.level, view);
    // FollowCursor draws nothing for a cursor that has not moved, so the mark must be put back
    // here after the redraw.
    DrawCursor(editor.graphics, editor.core.level, view, editor.map.CursorColumn,
               editor.map.CursorRow);
    editor.widgets.ShowStatus("Zoom Level set to " + NumberToText(view.Zoom));
    editor.platform.DelayMs(ZoomWait_ms);
}

void PointCursorAt(MapPosition& map, int x, int y) {
    // Integer division gives whole blocks: with BlockSize 20 and origin 5, a pixel 45 right of
    // ViewLeft gives 45 / 20 = 2, so column 7.
    map.CursorColumn = (x - ViewLeft) / map.viewport.BlockSize + map.viewport.OriginColumn;
    map.CursorRow = (y - ViewTop) / map.viewport.BlockSize + map.viewport.OriginRow;
}

bool FollowCursor(MapPosition& map, Graphics& graphics, const Level& level) {
    ClampCursor(map);
    ScrollToCursor(map, graphics, level);
    // Compared after the clamp, so pushing against the border is no move: a step right from 50
    // gives 51, then 50 again.
    if (map.CursorColumn == map.DrawnCursorColumn && map.CursorRow == map.DrawnCursorRow) {
        return false;
    }
    // The old mark is painted over first, while the Drawn fields still hold its position.
    DrawBlock(graphics, level, map.viewport, map.DrawnCursorColumn, map.DrawnCursorRow);
    map.DrawnCursorColumn = map.CursorColumn;
    map.DrawnCursorRow = map.CursorRow;
    DrawCursor(graphics, level, map.viewport, map.CursorColumn, map.CursorRow);
    return true;
}

void WireCursorCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    // The handlers hold the editor by reference, so it must outlive them and stay at the same
    // address.
    commands.Set(Command::CursorRight, [&editor](int) { StepCursor(editor.map, 1, 0); });
    commands.Set(Command::CursorLeft, [&editor](int) { StepCursor(editor.map, -1, 0); });
    commands.Set(Command::CursorUp, [&editor](int) { StepCursor(editor.map, 0, -1); });
    commands.Set(Command::CursorDown, [&editor](int) { StepCursor(editor.map, 0, 1); });
    commands.Set(Command::NextZoom, [&editor](int) { NextZoom(editor); });
    commands.Set(Command::ViewTargets, [&editor](int) {
        ViewTargets(editor.graphics, editor.core.level, editor.map.viewport, editor.widgets);
    });
    commands.Set(Command::WalkView, [&editor](int) { WalkInView(editor); });
    commands.Set(Command::ViewStyleVariations, [&editor](int) {
        ViewStyleVariations(editor.graphics, editor.core.level, editor.map.viewport,
                            editor.widgets);
    });
}

}  // namespace tavrok
