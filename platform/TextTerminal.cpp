/*
 * Prints a TextKey as the name of its kind, with the code point in hex for a Character key.
 */
#include "platform/TextTerminal.h"

namespace tavrok {

std::ostream& operator<<(std::ostream& out, const TextKey& key) {
    // Indexed by the value of Kind, so the order must match its enumerators.
    constexpr const char* Names[] = {"Character", "Enter", "Backspace", "Escape", "Other", "End"};
    out << "TextKey{" << Names[static_cast<int>(key.Kind)];
    if (key.Kind == TextKeyKind::Character) {
        out << " U+" << std::hex << static_cast<uint32_t>(key.Character) << std::dec;
    }
    return out << "}";
}

}  // namespace tavrok
