#pragma once
// The 16-bit PC key codes the editor reads: the BIOS scan code of the key in the high byte,
// the character in the low byte (0 for keys without one). One table for the whole program;
// SDL events are turned into these in SdlKeyMap.cpp only.
#include <array>
#include <cstdint>

namespace tavrok {

// 0 = no key.
using KeyCode = uint16_t;

namespace keys {

constexpr KeyCode None = 0x0000;
constexpr KeyCode Esc = 0x011B;
constexpr KeyCode Backspace = 0x0E08;
constexpr KeyCode Tab = 0x0F09;
constexpr KeyCode ShiftTab = 0x0F00;
constexpr KeyCode Enter = 0x1C0D;
constexpr KeyCode CtrlEnter = 0x1C0A;
constexpr KeyCode Space = 0x3920;
constexpr KeyCode BackQuote = 0x2960;

constexpr KeyCode F1 = 0x3B00;
constexpr KeyCode F2 = 0x3C00;
constexpr KeyCode F3 = 0x3D00;
constexpr KeyCode F4 = 0x3E00;
constexpr KeyCode F5 = 0x3F00;
constexpr KeyCode F6 = 0x4000;
constexpr KeyCode F7 = 0x4100;
constexpr KeyCode F8 = 0x4200;
constexpr KeyCode F9 = 0x4300;
constexpr KeyCode F10 = 0x4400;
constexpr KeyCode F11 = 0x8500;
constexpr KeyCode F12 = 0x8600;
constexpr KeyCode ShiftF1 = 0x5400;  // .. ShiftF10 0x5D00
constexpr KeyCode CtrlF1 = 0x5E00;   // .. CtrlF10 0x6700
constexpr KeyCode CtrlF2 = 0x5F00;
constexpr KeyCode AltF1 = 0x6800;  // .. AltF10 0x7100

constexpr KeyCode Home = 0x4700;
constexpr KeyCode Up = 0x4800;
constexpr KeyCode PageUp = 0x4900;
constexpr KeyCode Left = 0x4B00;
constexpr KeyCode Centre = 0x4C00;  // keypad 5 without Num Lock
constexpr KeyCode Right = 0x4D00;
constexpr KeyCode End = 0x4F00;
constexpr KeyCode Down = 0x5000;
constexpr KeyCode PageDown = 0x5100;
constexpr KeyCode Insert = 0x5200;
constexpr KeyCode Delete = 0x5300;

constexpr KeyCode KeypadStar = 0x372A;
constexpr KeyCode KeypadMinus = 0x4A2D;
constexpr KeyCode KeypadPlus = 0x4E2B;
constexpr KeyCode KeypadSlash = 0x352F;  // the standard (not the extended) BIOS read
constexpr KeyCode KeypadEnter = 0x1C0D;  // likewise
constexpr KeyCode KeypadDot = 0x532E;    // with Num Lock

constexpr KeyCode CtrlM = 0x320D;
constexpr KeyCode CtrlR = 0x1312;
constexpr KeyCode CtrlS = 0x1F13;
constexpr KeyCode CtrlY = 0x1519;
constexpr KeyCode CtrlZ = 0x2C1A;
// The BIOS gives Ctrl with Shift and a letter the code of Ctrl alone. Redo wants CTRL-SHIFT-Z
// apart from CTRL-Z (undo), so it has a code of its own: CTRL-Z's with the top bit of the scan
// code set, the bit of a key's release, which no key press in the BIOS queue ever carries.
constexpr KeyCode CtrlShiftZ = 0xAC1A;

// Scan codes of the printable characters ' ' .. '~' on the US keyboard: the key that types
// the character, shifted or not.
constexpr std::array<uint8_t, 95> PrintableScanCodes{
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0 .. 7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A B C D E F G
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H I J K L M N O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P Q R S T U V W
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a b c d e f g
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h i j k l m n o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p q r s t u v w
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // x y z { | } ~
};

// The code of a typed printable ASCII character; None for anything else.
constexpr KeyCode CharKey(char c) {
    const int code = static_cast<unsigned char>(c);
    if (code < 0x20 || code > 0x7E) {
        return None;
    }
    return static_cast<KeyCode>((PrintableScanCodes[static_cast<std::size_t>(code - 0x20)] << 8) |
                                code);
}

// Ctrl with a letter: the letter's scan code and the control character 1..26.
constexpr KeyCode CtrlLetterKey(char letter) {
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    if (lower < 'a' || lower > 'z') {
        return None;
    }
    return static_cast<KeyCode>((CharKey(lower) & 0xFF00) | (lower - 'a' + 1));
}

// Alt with a letter: the letter's scan code, no character.
constexpr KeyCode AltLetterKey(char letter) {
    return static_cast<KeyCode>(CtrlLetterKey(letter) & 0xFF00);
}

// Function key n (1..10), plain, shifted, with Ctrl or with Alt.
constexpr KeyCode FunctionKey(int n) {
    return n == 11 ? F11 : n == 12 ? F12 : static_cast<KeyCode>(F1 + ((n - 1) << 8));
}
constexpr KeyCode ShiftFunctionKey(int n) { return static_cast<KeyCode>(ShiftF1 + ((n - 1) << 8)); }
constexpr KeyCode CtrlFunctionKey(int n) { return static_cast<KeyCode>(CtrlF1 + ((n - 1) << 8)); }
constexpr KeyCode AltFunctionKey(int n) { return static_cast<KeyCode>(AltF1 + ((n - 1) << 8)); }

static_assert(CharKey('z') == 0x2C7A && CharKey('Z') == 0x2C5A && CharKey(' ') == Space);
static_assert(CharKey('`') == BackQuote && CtrlLetterKey('m') == CtrlM &&
              CtrlLetterKey('S') == CtrlS);
static_assert(CtrlFunctionKey(2) == CtrlF2 && FunctionKey(10) == F10);
static_assert(CtrlLetterKey('z') == CtrlZ && CtrlLetterKey('y') == CtrlY &&
              (CtrlShiftZ & 0x7FFF) == CtrlZ);

}  // namespace keys

}  // namespace tavrok
