#pragma once
// What the tests that walk every command of the key table share: how a failed case names its
// key, and a level with something in every field around the cursor's block (20, 20).
#include <ostream>

#include "core/Level.h"
#include "editor/commands/KeyTable.h"

namespace tavrok {
// gtest finds it next to KeyBinding.
inline void PrintTo(const KeyBinding& binding, std::ostream* os) {
    *os << CommandName(binding.Id) << " on key 0x" << std::hex << binding.Key;
}
}  // namespace tavrok

namespace tavrok::test {

// Something in every field around (20, 20), with unclassified shapes, a target and a message.
inline void FillAroundTheCursor(Level& level) {
    for (int y = 19; y <= 21; ++y) {
        for (int x = 19; x <= 21; ++x) {
            Block& b = *MutableBlockAt(level, x, y);
            b = Block{.Shape = 1, .Light = 2, .Sound = 1, .Object = 3, .Entity = 4};
            b.Architecture = 4;
            b.Baddie = 1;
            b.Angle = 3;
            b.Plugin = 1;
        }
    }
    MutableBlockAt(level, 19, 19)->TargetX = 21;
    MutableBlockAt(level, 19, 19)->TargetY = 21;
    AddMessage(level, 20, 20, 1, "here");
}

}  // namespace tavrok::test
