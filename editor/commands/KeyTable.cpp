#include "editor/commands/KeyTable.h"

namespace tavrok {

const KeyBinding* FindKeyBinding(KeyCode key) {
    for (const KeyBinding& binding : KeyTable) {
        if (binding.Key == key && key != keys::None) {
            return &binding;
        }
    }
    return nullptr;
}

}  // namespace tavrok
