#pragma once
// Levels as the editor holds them, for the benchmarks of the undo history and the autosave.
#include <cstddef>
#include <string>

#include "core/Level.h"
#include "core/WallShapes.h"

namespace tavrok {

// No block and no message, with the editor's message table.
inline Level EmptyLevel() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    return level;
}

// Every block in use, a full message table.
inline Level FullLevel() {
    Level level = EmptyLevel();
    for (int i = 0; i < BlockCount; ++i) {
        Block& block = level.Grid[static_cast<std::size_t>(i)];
        block.Shape = 1;
        block.Light = static_cast<uint8_t>(1 + i % 13);
        block.Object = static_cast<uint8_t>(i % 25);
    }
    for (int i = 1; i <= EditorMessageSlots; ++i)
        AddMessage(level, i % 50 + 1, i / 50 + 1, 1,
                   "A message of some length for block " + std::to_string(i));
    ClassifyWallShapes(level);
    return level;
}

}  // namespace tavrok
