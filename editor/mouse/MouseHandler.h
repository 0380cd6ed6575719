#pragma once
// The mouse in the editor: the drawn pointer kept in step with the mouse, the arrow and the
// hand, and a left button that does what the keys do: a click (and every further event while
// it stays down) on a panel button runs the button's command, on the assistant icon what F9
// does, and in the map view it moves the block cursor there.
#include "editor/Editor.h"
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

// The pointer position of a reported position on one axis. The event service reports screen
// pixels, so the DOS mouse mode (factor 3) follows the system pointer exactly, and the Win95
// mode (8 across, 10 down) moves the pointer 8/3 and 10/3 as far, as the two modes differed on
// DOS. Never past limit, one beyond the last pixel.
int PointerPosition(int reported, int factor, int limit);

// The position from the last reported one and the factors; the image taken off its old place
// and drawn at the new one while PointerVisible is above 0.
void UpdatePointer(EditorMouse& mouse, Graphics& graphics);
void HidePointer(EditorMouse& mouse, Graphics& graphics);
void ShowPointer(EditorMouse& mouse, Graphics& graphics);

// The other parts of the editor draw without hiding the pointer. When the screen changed
// since the pointer was drawn, what was drawn under it becomes its background and the image
// is drawn on top again, so that moving it later does not bring back what was there before.
void RefreshPointer(EditorMouse& mouse, Graphics& graphics);

// What a left click at the hit does: the command of a button, or the cursor moved to the
// block under (x, y) in the map view.
void ClickAt(Editor& editor, ScreenHit hit, int x, int y);

// Called first in every pass of the main loop: takes one mouse event, if any, and acts on it.
void HandleMouse(Editor& editor);

// The mouse start-up: the arrow read, the event service started (the system pointer hidden
// over the window), the factors of the DOS mouse mode, and a first HandleMouse, which draws
// the pointer where the mouse is.
void StartMouse(Editor& editor);

// StartMouse, HandleMouse and the stop of the event service at the end of the session.
void WireMouse(Editor& editor);

}  // namespace tavrok
