#pragma once
// SDL keyboard events to PC key codes, in one place. Keys that type a character arrive as
// SDL text input and are coded by the character (so the user's keyboard layout decides what
// is typed); keys without a character (function, cursor and editing keys, Ctrl and Alt
// combinations, the keypad) are coded from the key-down event. Nothing here talks to SDL: it
// only reads the fields of the events, so the whole table is tested without a display.
#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/KeyCodes.h"

namespace tavrok {

struct KeyDownResult {
    KeyCode Key = keys::None;
    // The character of the text-input event SDL sends next for the same key press, which
    // must not be taken again (keypad keys, Alt combinations). 0: none.
    char SwallowText = 0;
    friend bool operator==(const KeyDownResult&, const KeyDownResult&) = default;
};

// The code of a key press; None when the key types a character (the text event brings it)
// or has no PC code.
KeyDownResult TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers);

// The codes of the characters of an SDL text-input event (UTF-8). Only printable ASCII can
// be typed into the editor: other characters give nothing.
std::vector<KeyCode> TranslateText(std::string_view utf8);

// Feeds SDL events through both translations, dropping the doubled character of a keypad
// key. The SDL platform keeps one; tests drive it with hand-made events.
class KeyTranslator {
  public:
    // The codes the event brings (none for events other than key-down and text input).
    std::vector<KeyCode> Translate(const SDL_Event& event);

  private:
    char swallow_ = 0;
};

}  // namespace tavrok
