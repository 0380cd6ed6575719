#include "platform/SdlKeyMap.h"

#include <optional>

namespace tavrok {

namespace {

struct Modifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool NumLock = false;
};

Modifiers ModifiersOf(uint16_t mods) {
    return {(mods & KMOD_SHIFT) != 0, (mods & KMOD_CTRL) != 0, (mods & KMOD_ALT) != 0,
            (mods & KMOD_NUM) != 0};
}

std::optional<KeyCode> FunctionKeyCode(SDL_Scancode scancode, const Modifiers& m) {
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
        const int n = scancode - SDL_SCANCODE_F1 + 1;
        if (m.Alt) {
            return keys::AltFunctionKey(n);
        }
        if (m.Ctrl) {
            return keys::CtrlFunctionKey(n);
        }
        return m.Shift ? keys::ShiftFunctionKey(n) : keys::FunctionKey(n);
    }
    if (scancode == SDL_SCANCODE_F11 || scancode == SDL_SCANCODE_F12) {
        return keys::FunctionKey(scancode == SDL_SCANCODE_F11 ? 11 : 12);
    }
    return std::nullopt;
}

// Cursor and editing keys; with Ctrl the BIOS has codes of their own for some.
std::optional<KeyCode> EditingKeyCode(SDL_Scancode scancode, bool ctrl) {
    switch (scancode) {
        case SDL_SCANCODE_UP:
            return keys::Up;
        case SDL_SCANCODE_DOWN:
            return keys::Down;
        case SDL_SCANCODE_LEFT:
            return ctrl ? KeyCode{0x7300} : keys::Left;
        case SDL_SCANCODE_RIGHT:
            return ctrl ? KeyCode{0x7400} : keys::Right;
        case SDL_SCANCODE_HOME:
            return ctrl ? KeyCode{0x7700} : keys::Home;
        case SDL_SCANCODE_END:
            return ctrl ? KeyCode{0x7500} : keys::End;
        case SDL_SCANCODE_PAGEUP:
            return ctrl ? KeyCode{0x8400} : keys::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return ctrl ? KeyCode{0x7600} : keys::PageDown;
        case SDL_SCANCODE_INSERT:
            return keys::Insert;
        case SDL_SCANCODE_DELETE:
            return keys::Delete;
        default:
            return std::nullopt;
    }
}

std::optional<KeyCode> ControlKeyCode(SDL_Scancode scancode, const Modifiers& m) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
            return keys::Esc;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return m.Ctrl ? keys::CtrlEnter : keys::Enter;
        case SDL_SCANCODE_BACKSPACE:
            return m.Ctrl ? KeyCode{0x0E7F} : keys::Backspace;
        case SDL_SCANCODE_TAB:
            return m.Shift ? keys::ShiftTab : keys::Tab;
        default:
            return std::nullopt;
    }
}

// Keypad keys: the operators always, the digits as digits with Num Lock and as cursor keys
// without. SDL also sends the character as text; that copy is swallowed.
std::optional<KeyDownResult> KeypadKey(SDL_Scancode scancode, const Modifiers& m) {
    switch (scancode) {
        case SDL_SCANCODE_KP_PLUS:
            return KeyDownResult{keys::KeypadPlus, '+'};
        case SDL_SCANCODE_KP_MINUS:
            return KeyDownResult{keys::KeypadMinus, '-'};
        case SDL_SCANCODE_KP_MULTIPLY:
            return KeyDownResult{keys::KeypadStar, '*'};
        case SDL_SCANCODE_KP_DIVIDE:
            return KeyDownResult{keys::KeypadSlash, '/'};
        default:
            break;
    }
    // Keypad 1..9, 0 and '.' in SDL's order, with their BIOS scan codes and cursor meanings.
    struct Pad {
        SDL_Scancode Scancode;
        uint8_t Scan;
        char Digit;
        KeyCode Cursor;
    };
    static constexpr Pad pads[] = {
        {SDL_SCANCODE_KP_1, 0x4F, '1', keys::End},
        {SDL_SCANCODE_KP_2, 0x50, '2', keys::Down},
        {SDL_SCANCODE_KP_3, 0x51, '3', keys::PageDown},
        {SDL_SCANCODE_KP_4, 0x4B, '4', keys::Left},
        {SDL_SCANCODE_KP_5, 0x4C, '5', keys::Centre},
        {SDL_SCANCODE_KP_6, 0x4D, '6', keys::Right},
        {SDL_SCANCODE_KP_7, 0x47, '7', keys::Home},
        {SDL_SCANCODE_KP_8, 0x48, '8', keys::Up},
        {SDL_SCANCODE_KP_9, 0x49, '9', keys::PageUp},
        {SDL_SCANCODE_KP_0, 0x52, '0', keys::Insert},
        {SDL_SCANCODE_KP_PERIOD, 0x53, '.', keys::Delete},
    };
    for (const Pad& pad : pads) {
        if (pad.Scancode == scancode) {
            if (m.NumLock && !m.Shift) {
                return KeyDownResult{static_cast<KeyCode>((pad.Scan << 8) | pad.Digit), pad.Digit};
            }
            return KeyDownResult{pad.Cursor, 0};
        }
    }
    return std::nullopt;
}

}  // namespace

KeyDownResult TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers) {
    const Modifiers m = ModifiersOf(modifiers);
    if (auto key = FunctionKeyCode(scancode, m)) {
        return {*key, 0};
    }
    if (auto key = EditingKeyCode(scancode, m.Ctrl)) {
        return {*key, 0};
    }
    if (auto key = ControlKeyCode(scancode, m)) {
        return {*key, 0};
    }
    if (auto pad = KeypadKey(scancode, m)) {
        return *pad;
    }
    // A letter by the layout's meaning of the key: with Ctrl its control code, with Alt the
    // bare scan code; plain or shifted it types a character and the text event brings it.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const char letter = static_cast<char>(sym);
        if (m.Ctrl && !m.Alt) {
            if (m.Shift && letter == 'z') return {keys::CtrlShiftZ, 0};
            return {keys::CtrlLetterKey(letter), 0};
        }
        if (m.Alt && !m.Ctrl) {
            return {keys::AltLetterKey(letter), letter};
        }
    }
    return {keys::None, 0};
}

std::vector<KeyCode> TranslateText(std::string_view utf8) {
    std::vector<KeyCode> codes;
    for (char c : utf8) {
        // Bytes of a multi-byte UTF-8 character are all >= 0x80 and give no code.
        const KeyCode key = keys::CharKey(c);
        if (key != keys::None) {
            codes.push_back(key);
        }
    }
    return codes;
}

std::vector<KeyCode> KeyTranslator::Translate(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        const KeyDownResult result =
            TranslateKeyDown(event.key.keysym.scancode, event.key.keysym.sym, event.key.keysym.mod);
        swallow_ = result.SwallowText;
        return result.Key == keys::None ? std::vector<KeyCode>{} : std::vector<KeyCode>{result.Key};
    }
    if (event.type == SDL_TEXTINPUT) {
        std::string_view text(event.text.text);
        // Only the text event right after the key press can be its copy.
        if (swallow_ != 0 && !text.empty() && text.front() == swallow_) {
            text.remove_prefix(1);
        }
        swallow_ = 0;
        return TranslateText(text);
    }
    return {};
}

}  // namespace tavrok
