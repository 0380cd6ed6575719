/*
 * Turns mouse events into pointer movement and editor commands, one event per HandleMouse call.
 * The reported position is stored in the Pointer, and UpdatePointer turns it into the screen
 * position that the hit tests read, so a hide or show has to come before HitTest. HandleMouse puts
 * HidePointer and ShowPointer around commands and image changes, because the pointer is drawn into
 * the picture itself and the pixels under it are kept in PointerBackground. RefreshPointer catches
 * up with what was drawn between two calls.
 */
#include "editor/mouse/MouseHandler.h"

#include <algorithm>

#include "editor/commands/CursorCommands.h"
#include "editor/commands/RunCommand.h"

namespace tavrok {

namespace {

constexpr int DosFactor = 3;

void LoadCursor(Editor& editor, std::string_view name) {
    LoadCursorFile(editor.mouse.pointer, editor.DataFile(name));
}

}  // namespace

// Multiplies before dividing, so that the fraction counts: 100 at factor 8 gives 800 / 3 = 266,
// while 300 at factor 10 gives 1000 and is cut to a limit of 480.
int PointerPosition(int reported, int factor, int limit) {
    return std::min(reported * factor / DosFactor, limit);
}

void UpdatePointer(EditorMouse& mouse, Graphics& graphics) {
    Pointer& pointer = mouse.pointer;
    pointer.PreviousX = pointer.PointerX;
    pointer.PreviousY = pointer.PointerY;
    pointer.PointerX =
        static_cast<int16_t>(PointerPosition(pointer.ReportedX, mouse.MouseFactorX, ScreenWidth));
    pointer.PointerY =
        static_cast<int16_t>(PointerPosition(pointer.ReportedY, mouse.MouseFactorY, ScreenHeight));
    // Only what the image covered is put back; a hidden pointer left the screen as it is, and
    // what was drawn there meanwhile stays.
    if (pointer.Drawn) {
        RestoreBackground(pointer, graphics, pointer.PreviousX, pointer.PreviousY);
    }
    // The old square is put back before the new one is saved: on a small move the two overlap, and
    // the other order would save parts of the pointer image as background.
    SaveBackground(pointer, graphics, pointer.PointerX, pointer.PointerY);
    pointer.Drawn = pointer.PointerVisible > 0;
    if (pointer.Drawn) {
        DrawPointerImage(pointer, graphics, pointer.PointerX, pointer.PointerY);
        pointer.DrawnGeneration = graphics.Screen().Generation;
    }
}

void HidePointer(EditorMouse& mouse, Graphics& graphics) {
    // Hides nest: from 1, two hides reach -1 and two shows are needed to draw again. The floor
    // keeps the int8_t count from wrapping.
    if (mouse.pointer.PointerVisible > -127) {
        --mouse.pointer.PointerVisible;
    }
    UpdatePointer(mouse, graphics);
}

void ShowPointer(EditorMouse& mouse, Graphics& graphics) {
    UpdatePointer(mouse, graphics);
    ++mouse.pointer.PointerVisible;
    UpdatePointer(mouse, graphics);
}

void RefreshPointer(EditorMouse& mouse, Graphics& graphics) {
    Pointer& pointer = mouse.pointer;
    if (!pointer.Drawn || graphics.Screen().Generation == pointer.DrawnGeneration) {
        return;
    }
    // Under a transparent pixel the screen is what lies under the pointer; under a drawn one
    // it is too when it no longer shows the image's colour.
    for (std::size_t i = 0; i < ImageBytes; ++i) {
        // Positions count from 1, so byte 0 lies on the pointer's own pixel and byte 21 one right
        // and one down from it.
        const ImagePosition at = ImagePositionOf(i);
        const uint8_t shown =
            graphics.GetPixel(pointer.PointerX + at.Column - 1, pointer.PointerY + at.Row - 1);
        if (pointer.PointerImage[i] == 0 || shown != pointer.PointerImage[i]) {
            pointer.PointerBackground[i] = shown;
        }
    }
    DrawPointerImage(pointer, graphics, pointer.PointerX, pointer.PointerY);
    pointer.DrawnGeneration = graphics.Screen().Generation;
}

void ClickAt(Editor& editor, ScreenHit hit, int x, int y) {
    switch (hit) {
        case ScreenHit::MapView:
            PointCursorAt(editor.map, x, y);
            return;
        case ScreenHit::LevelName:
            RunCommand(editor, Command::EditLevelName);
            return;
        case ScreenHit::Style:
            RunCommand(editor, Command::NextStyle);
            return;
        case ScreenHit::WadFile:
            RunCommand(editor, Command::EditWadFile);
            return;
        case ScreenHit::NextMap:
            RunCommand(editor, Command::EditNextMap);
            return;
        case ScreenHit::AssistantIcon:
            RunCommand(editor, Command::ToggleTipTimer);
            return;
        default:
            break;
    }
    // A 0 means the hit is not a button of that kind; when both give 0, the click does nothing.
    if (const int category = CategoryOfHit(hit); category != 0) {
        RunCommand(editor, Command::SelectCategory, category);
    } else if (const int variant = VariantOfHit(hit); variant != 0) {
        RunCommand(editor, Command::SelectVariant, variant);
    }
}

void HandleMouse(Editor& editor) {
    EditorMouse& mouse = editor.mouse;
    Pointer& pointer = mouse.pointer;
    Graphics& graphics = editor.graphics;
    RefreshPointer(mouse, graphics);
    const std::optional<MouseState> event = editor.platform.PollMouseEvent();
    if (!event) {
        return;
    }
    pointer.ReportedX = event->X;
    pointer.ReportedY = event->Y;
    // The left button alone: the press itself and every event while it stays down.
    if (event->Left && !event->Right && !event->Middle) {
        // Hiding also moves PointerX and PointerY to the new event, so the click is tested where
        // the mouse is now and the command draws on a screen without the pointer.
        HidePointer(mouse, graphics);
        ClickAt(editor, HitTest(pointer.PointerX, pointer.PointerY), pointer.PointerX,
                pointer.PointerY);
        ShowPointer(mouse, graphics);
    }
    HidePointer(mouse, graphics);
    // Any hit but None brings the hand, MapView included. HandShown keeps the cursor file from
    // being read again until the pointer crosses between the two kinds of place.
    const bool overButton = HitTest(pointer.PointerX, pointer.PointerY) != ScreenHit::None;
    if (overButton && !pointer.HandShown) {
        pointer.HandShown = true;
        LoadCursor(editor, HandCursorFileName);
    } else if (!overButton && pointer.HandShown) {
        pointer.HandShown = false;
        LoadCursor(editor, ArrowCursorFileName);
    }
    ShowPointer(mouse, graphics);
    UpdatePointer(mouse, graphics);
}

void StartMouse(Editor& editor) {
    Pointer& pointer = editor.mouse.pointer;
    LoadCursor(editor, ArrowCursorFileName);
    editor.platform.StartMouse();
    pointer.PointerVisible = 1;
    // The first position times the factors, both still 0 here, is (0, 0). The event of where
    // the mouse is stays queued for the HandleMouse below, which draws the pointer there.
    SaveBackground(pointer, editor.graphics, 0, 0);
    editor.mouse.MouseFactorX = DosFactor;
    editor.mouse.MouseFactorY = DosFactor;
    // With no event waiting this returns before drawing, and the pointer stays off the screen
    // until one comes.
    HandleMouse(editor);
}

// The hooks refer to the very editor they are stored in, so that object must stay in place while
// they can be called.
void WireMouse(Editor& editor) {
    editor.hooks.StartMouse = [&editor] { StartMouse(editor); };
    editor.hooks.HandleMouse = [&editor] { HandleMouse(editor); };
    editor.hooks.StopMouse = [&editor] { editor.platform.StopMouse(); };
}

}  // namespace tavrok
