#pragma once
// The mouse as the editor keeps it: the drawn pointer and the factors from the reported
// position to screen pixels (3, 3 in the DOS mouse mode, 8, 10 in the Win95 one).
#include "editor/mouse/Pointer.h"

namespace tavrok {

struct EditorMouse {
    Pointer pointer;
    int MouseFactorX = 3;
    int MouseFactorY = 3;
};

}  // namespace tavrok
