#pragma once
// The commands that change the level at the block cursor: drop the current item, take the
// block apart layer by layer, clear it, start a new map, link a block to its target, give a
// block its message and set the facing of its contents. Every level change goes through the
// editor's LevelEdit.
#include "editor/Editor.h"

namespace tavrok {

// After a block change: the wall shapes of the whole grid, then the current block and those
// of its four neighbours that lie inside the view (west, north, east, south). The cursor mark
// and the Current Block Info panel wait for the next cursor move.
void RedrawAroundBlock(Editor& editor);

// SPACE: the current item of the item panel dropped on the current block.
void DropCurrentItem(Editor& editor);
// BACKSPACE: the first layer of the current block that holds something taken away.
void DeleteBlockLayer(Editor& editor);
// DEL: the current block emptied (its Angle stays) and its message deleted.
void ClearCurrentBlock(Editor& editor);
// F1 (ask first) and CTRL-F1: an empty level named "NoName !" leading to "Start".
void StartNewMap(Editor& editor, bool ask);
// R: the current block will point at the block on which ENTER is pressed next.
void StartTargeting(Editor& editor);
// ENTER while choosing a target: the recorded block points at the current block.
void SetTarget(Editor& editor);
// M: the current block's message edited, with its style, or removed by an empty text.
void EditBlockMessage(Editor& editor);
// g, G: the facing of the current block's object, entity and others.
void ChooseAngle(Editor& editor);

// DropItem, DeleteLayer, ClearBlock, NewMap, StartTargeting, SetTarget, EditMessage,
// ChooseAngle.
void WireEditCommands(Editor& editor);

}  // namespace tavrok
