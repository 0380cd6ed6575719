/*
 * Finds a key's binding by linear search, the main table before the history keys, so the main
 * table wins.
 */
#include "editor/commands/KeyTable.h"

namespace tavrok {

const KeyBinding* FindKeyBinding(KeyCode key) {
    // None is also the default Key of a KeyBinding, so it is refused before any comparison.
    if (key == keys::None) return nullptr;
    for (const KeyBinding& binding : KeyTable) {
        if (binding.Key == key) return &binding;
    }
    for (const KeyBinding& binding : HistoryKeyTable) {
        if (binding.Key == key) return &binding;
    }
    return nullptr;
}

}  // namespace tavrok
