// The translation of SDL keyboard events to PC key codes, as a table. No display is needed:
// the events are made by hand as SDL would deliver them.
#include "platform/SdlKeyMap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tavrok {
namespace {

// SDL keeps the position of the key (scancode) apart from what the layout puts on it (sym). Both
// are parameters so that a test can make them disagree, as on a keyboard with another layout.
SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mods = KMOD_NONE) {
    // An SDL_Event is a union; zeroing it keeps the fields not set here the same on every run.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mods;
    return event;
}

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The copy stops one byte short of the array, and the event was zeroed, so the text is always
    // terminated. Longer text would be cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

// What one key press gives: its key-down event followed, when the key types something, by
// its text event.
std::vector<KeyCode> Press(KeyTranslator& translator, SDL_Scancode scancode, SDL_Keycode sym,
                           uint16_t mods, const char* text) {
    // The key-down has to go first: the translator remembers from it whether the text that follows
    // is a repeat. Keypad + already gives 0x4E2B here, and its "+" text must then add nothing.
    std::vector<KeyCode> codes = translator.Translate(KeyDown(scancode, sym, mods));
    if (text != nullptr) {
        for (KeyCode code : translator.Translate(Text(text))) {
            // Codes from both events are collected, so a key answered twice shows up as two codes
            // instead of hiding behind one.
            codes.push_back(code);
        }
    }
    return codes;
}

// One row describes a whole press, and Expected is what both of its events give together. The high
// byte of a code is the PC scan code and the low byte the character: z is 0x2C7A, made of 0x2C and
// 0x7A. Keys that type nothing have a low byte of 0, such as Right with 0x4D00.
struct PressCase {
    const char* Name;
    SDL_Scancode Scancode;
    // The unshifted symbol, even in rows for capitals: Z has SDLK_z with a Shift bit, and the
    // capital comes from Text.
    SDL_Keycode Sym;
    // Caps Lock and Num Lock are bits here as well, and the left and right keys have separate
    // bits, so the rows use a mixture of them.
    uint16_t Mods;
    const char* Text;  // the text SDL sends for the press, nullptr for none
    // Ctrl with a letter puts the letter's place in the alphabet in the low byte: R is the 18th,
    // so Ctrl-R is 0x1312. For function keys the high byte changes instead: F1 is 0x3B00, with
    // Shift 0x5400 and with Ctrl 0x5E00.
    KeyCode Expected;
};

// Every key of the editor's key table, and the other keys text entry needs.
const PressCase pressCases[] = {
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, nullptr, 0x4D00},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, nullptr, 0x4B00},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr, 0x4800},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, nullptr, 0x5000},
    {"z", SDL_SCANCODE_Z, SDLK_z, KMOD_NONE, "z", 0x2C7A},
    {"Z", SDL_SCANCODE_Z, SDLK_z, KMOD_LSHIFT, "Z", 0x2C5A},
    {"F9", SDL_SCANCODE_F9, SDLK_F9, KMOD_NONE, nullptr, 0x4300},
    {"Ctrl-M", SDL_SCANCODE_M, SDLK_m, KMOD_LCTRL, nullptr, 0x320D},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, nullptr, 0x011B},
    {"1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, "1", 0x0231},
    {"2", SDL_SCANCODE_2, SDLK_2, KMOD_NONE, "2", 0x0332},
    {"3", SDL_SCANCODE_3, SDLK_3, KMOD_NONE, "3", 0x0433},
    {"b", SDL_SCANCODE_B, SDLK_b, KMOD_NONE, "b", 0x3062},
    {"B", SDL_SCANCODE_B, SDLK_b, KMOD_RSHIFT, "B", 0x3042},
    {"l", SDL_SCANCODE_L, SDLK_l, KMOD_NONE, "l", 0x266C},
    {"L", SDL_SCANCODE_L, SDLK_l, KMOD_CAPS, "L", 0x264C},
    {"s", SDL_SCANCODE_S, SDLK_s, KMOD_NONE, "s", 0x1F73},
    {"S", SDL_SCANCODE_S, SDLK_s, KMOD_LSHIFT, "S", 0x1F53},
    {"o", SDL_SCANCODE_O, SDLK_o, KMOD_NONE, "o", 0x186F},
    {"O", SDL_SCANCODE_O, SDLK_o, KMOD_LSHIFT, "O", 0x184F},
    {"e", SDL_SCANCODE_E, SDLK_e, KMOD_NONE, "e", 0x1265},
    {"E", SDL_SCANCODE_E, SDLK_e, KMOD_LSHIFT, "E", 0x1245},
    {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, "a", 0x1E61},
    {"A", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, "A", 0x1E41},
    {"x", SDL_SCANCODE_X, SDLK_x, KMOD_NONE, "x", 0x2D78},
    {"X", SDL_SCANCODE_X, SDLK_x, KMOD_LSHIFT, "X", 0x2D58},
    {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NUM, "+", 0x4E2B},
    {"keypad + without Num Lock", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, "+", 0x4E2B},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, nullptr, 0x4900},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, nullptr, 0x5100},
    {"n", SDL_SCANCODE_N, SDLK_n, KMOD_NONE, "n", 0x316E},
    {"N", SDL_SCANCODE_N, SDLK_n, KMOD_LSHIFT, "N", 0x314E},
    {"t", SDL_SCANCODE_T, SDLK_t, KMOD_NONE, "t", 0x1474},
    {"T", SDL_SCANCODE_T, SDLK_t, KMOD_LSHIFT, "T", 0x1454},
    {"w", SDL_SCANCODE_W, SDLK_w, KMOD_NONE, "w", 0x1177},
    {"W", SDL_SCANCODE_W, SDLK_w, KMOD_LSHIFT, "W", 0x1157},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, nullptr, 0x4400},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, " ", 0x3920},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, nullptr, 0x0E08},
    {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, nullptr, 0x5300},
    {"keypad Del without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, nullptr,
     0x5300},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, nullptr, 0x3B00},
    {"Ctrl-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RCTRL, nullptr, 0x5E00},
    {"r", SDL_SCANCODE_R, SDLK_r, KMOD_NONE, "r", 0x1372},
    {"R", SDL_SCANCODE_R, SDLK_r, KMOD_LSHIFT, "R", 0x1352},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, nullptr, 0x1C0D},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, nullptr, 0x1C0D},
    {"m", SDL_SCANCODE_M, SDLK_m, KMOD_NONE, "m", 0x326D},
    {"M", SDL_SCANCODE_M, SDLK_m, KMOD_LSHIFT, "M", 0x324D},
    {"g", SDL_SCANCODE_G, SDLK_g, KMOD_NONE, "g", 0x2267},
    {"G", SDL_SCANCODE_G, SDLK_g, KMOD_LSHIFT, "G", 0x2247},
    {"F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_NONE, nullptr, 0x3C00},
    {"Ctrl-F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, nullptr, 0x5F00},
    {"F3", SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE, nullptr, 0x3D00},
    {"F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_NONE, nullptr, 0x3E00},
    {"F5", SDL_SCANCODE_F5, SDLK_F5, KMOD_NONE, nullptr, 0x3F00},
    {"F6", SDL_SCANCODE_F6, SDLK_F6, KMOD_NONE, nullptr, 0x4000},
    {"F7", SDL_SCANCODE_F7, SDLK_F7, KMOD_NONE, nullptr, 0x4100},
    {"F8", SDL_SCANCODE_F8, SDLK_F8, KMOD_NONE, nullptr, 0x4200},
    {"Ctrl-R", SDL_SCANCODE_R, SDLK_r, KMOD_LCTRL, nullptr, 0x1312},
    {"Ctrl-R with Caps Lock", SDL_SCANCODE_R, SDLK_r, KMOD_LCTRL | KMOD_CAPS, nullptr, 0x1312},
    {"back quote", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, "`", 0x2960},
    {"h", SDL_SCANCODE_H, SDLK_h, KMOD_NONE, "h", 0x2368},
    {"H", SDL_SCANCODE_H, SDLK_h, KMOD_LSHIFT, "H", 0x2348},
    {"Ctrl-S", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, nullptr, 0x1F13},
    // Beyond the editor's table: keys that text entry and the BIOS know.
    {"Shift-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, nullptr, 0x5400},
    {"Alt-F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, nullptr, 0x7100},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, nullptr, 0x0F09},
    {"Shift-Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, nullptr, 0x0F00},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, nullptr, 0x4700},
    {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, nullptr, 0x4F00},
    {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, nullptr, 0x5200},
    {"Ctrl-A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, nullptr, 0x1E01},
    {"Ctrl-Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, nullptr, 0x2C1A},
    {"Alt-X", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, "x", 0x2D00},
    {"keypad 7 with Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, "7", 0x4737},
    {"keypad 7 without Num Lock", SDL_SCANCODE_KP_7, SDLK_HOME, KMOD_NONE, nullptr, 0x4700},
    {"keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, "0", 0x5230},
    {"keypad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NUM, "-", 0x4A2D},
    {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NUM, "*", 0x372A},
    {"shifted 1", SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT, "!", 0x0221},
    {"shifted slash", SDL_SCANCODE_SLASH, SDLK_SLASH, KMOD_LSHIFT, "?", 0x353F},
    {"underscore", SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_LSHIFT, "_", 0x0C5F},
    {"tilde", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_LSHIFT, "~", 0x297E},
    {"backslash", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, KMOD_NONE, "\\", 0x2B5C},
    {"colon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, KMOD_LSHIFT, ":", 0x273A},
};

// The rows to watch are those where text comes with a key that is already answered: Alt-X sends
// "x" but must give 0x2D00 alone. Num Lock matters for keypad 7, 0x4737 with it and 0x4700
// without, but not for keypad +.
TEST(SdlKeyMap, EveryKeyGivesItsPcCode) {
    for (const PressCase& c : pressCases) {
        // A new translator for each row, so that a repeat still awaited from one press cannot
        // swallow the text of the next.
        KeyTranslator translator;
        const std::vector<KeyCode> codes = Press(translator, c.Scancode, c.Sym, c.Mods, c.Text);
        // None means a lost key and two a doubled one. The check also has to stop the test before
        // codes[0] is read from an empty list.
        ASSERT_EQ(codes.size(), 1u) << c.Name;
        EXPECT_EQ(codes[0], c.Expected) << c.Name << ": got 0x" << std::hex << codes[0];
    }
}

// Here the character alone decides the code, without any key-down. Each row holds the scan code
// byte, then the plain and the shifted character. The literals are split after the scan code
// because a hex escape takes in every hex digit that follows: joined to "1!", the first would
// swallow the 1.
TEST(SdlKeyMap, EveryPrintableCharacterIsTypedWithItsUsScanCode) {
    // The scan code of the US key that types each character, shifted or not.
    const std::string rows[] = {
        "\x02"
        "1!",
        "\x03"
        "2@",
        "\x04"
        "3#",
        "\x05"
        "4$",
        "\x06"
        "5%",
        "\x07"
        "6^",
        "\x08"
        "7&",
        "\x09"
        "8*",
        "\x0A"
        "9(",
        "\x0B"
        "0)",
        "\x0C"
        "-_",
        "\x0D"
        "=+",
        "\x10"
        "qQ",
        "\x11"
        "wW",
        "\x12"
        "eE",
        "\x13"
        "rR",
        "\x14"
        "tT",
        "\x15"
        "yY",
        "\x16"
        "uU",
        "\x17"
        "iI",
        "\x18"
        "oO",
        "\x19"
        "pP",
        "\x1A"
        "[{",
        "\x1B"
        "]}",
        "\x1E"
        "aA",
        "\x1F"
        "sS",
        "\x20"
        "dD",
        "\x21"
        "fF",
        "\x22"
        "gG",
        "\x23"
        "hH",
        "\x24"
        "jJ",
        "\x25"
        "kK",
        "\x26"
        "lL",
        "\x27"
        ";:",
        "\x28"
        "'\"",
        "\x29"
        "`~",
        "\x2B"
        "\\|",
        "\x2C"
        "zZ",
        "\x2D"
        "xX",
        "\x2E"
        "cC",
        "\x2F"
        "vV",
        "\x30"
        "bB",
        "\x31"
        "nN",
        "\x32"
        "mM",
        "\x33"
        ",<",
        "\x34"
        ".>",
        "\x35"
        "/?",
        "\x39"
        "  ",
    };
    int covered = 0;
    for (const std::string& row : rows) {
        for (char c : row.substr(1)) {
            const std::vector<KeyCode> codes = TranslateText(std::string(1, c));
            ASSERT_EQ(codes.size(), 1u) << c;
            // For the first row and '!' this is 0x02 shifted up by 8, joined with 0x21: 0x0221.
            EXPECT_EQ(codes[0], (static_cast<unsigned>(static_cast<unsigned char>(row[0])) << 8) |
                                    static_cast<unsigned char>(c))
                << "'" << c << "'";
        }
        // The space row repeats its character because Shift does not change it, so it counts once:
        // 47 rows of two and this one make 95.
        covered += row[1] == row[2] ? 1 : 2;
    }
    EXPECT_EQ(covered, 95) << "the whole printable ASCII set";
}

// Text arrives from SDL as UTF-8, and a character outside printable ASCII must vanish with all its
// bytes, not leave some of them behind as codes.
TEST(SdlKeyMap, TextThatCannotBeStoredGivesNothing) {
    EXPECT_TRUE(TranslateText("\xC3\xA9").empty()) << "a UTF-8 e acute";
    EXPECT_TRUE(TranslateText("\xFA").empty()) << "the .lev terminator byte";
    // Tab and Esc get their codes from the key-down event; taking them from text as well would
    // double them.
    EXPECT_TRUE(TranslateText("\x7F\x1B\t").empty()) << "control characters";
    // The three bytes of the euro sign are skipped and reading goes on at b. The literal is split
    // because b is a hex digit and would join the escape.
    EXPECT_EQ(TranslateText("a\xE2\x82\xAC"
                            "b"),
              (std::vector<KeyCode>{0x1E61, 0x3062}));
}

TEST(SdlKeyMap, PrintableKeysWaitForTheirTextEvent) {
    // A key-down cannot say which character the layout and modifiers will produce, so it gives
    // nothing here. A code at this point would make the letter appear twice once its text came.
    EXPECT_EQ(TranslateKeyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_NONE), (KeyDownResult{}));
    EXPECT_EQ(TranslateKeyDown(SDL_SCANCODE_5, SDLK_5, KMOD_LSHIFT), (KeyDownResult{}));
    // A layout that puts 'q' on the A key: Ctrl follows the layout's letter.
    EXPECT_EQ(TranslateKeyDown(SDL_SCANCODE_A, SDLK_q, KMOD_LCTRL).Key, 0x1011);
}

TEST(SdlKeyMap, OnlyTheTextRightAfterAKeypadKeyIsSwallowed) {
    // One translator serves the whole test on purpose, since the subject is what one event leaves
    // behind for the next.
    KeyTranslator translator;
    EXPECT_EQ(translator.Translate(KeyDown(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS)),
              (std::vector<KeyCode>{0x4E2B}));
    // No text came for it (some systems send none); the next '+' typed is a real one.
    EXPECT_TRUE(
        translator.Translate(KeyDown(SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LSHIFT)).empty());
    // The key-down before this ended the wait for the keypad's text. The high byte 0x0D is the
    // main = key, where the keypad would have 0x4E.
    EXPECT_EQ(translator.Translate(Text("+")), (std::vector<KeyCode>{0x0D2B}));
    // Alt-x sends no text here; the x typed after it is taken.
    EXPECT_EQ(translator.Translate(KeyDown(SDL_SCANCODE_X, SDLK_x, KMOD_LALT)),
              (std::vector<KeyCode>{0x2D00}));
    // This key-down gives no code but has an effect: it clears what Alt-x left, without which the
    // next "x" would be swallowed.
    EXPECT_TRUE(translator.Translate(KeyDown(SDL_SCANCODE_X, SDLK_x)).empty());
    EXPECT_EQ(translator.Translate(Text("x")), (std::vector<KeyCode>{0x2D78}));
}

TEST(SdlKeyMap, OtherEventsGiveNoKeys) {
    KeyTranslator translator;
    SDL_Event up{};
    up.type = SDL_KEYUP;
    // Esc gives a code when pressed, so an empty result here shows that the release is ignored;
    // otherwise each press would count twice.
    up.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    EXPECT_TRUE(translator.Translate(up).empty());
    SDL_Event motion{};
    // The type must be looked at before the key fields, because in a motion event the same bytes
    // of the union mean something else.
    motion.type = SDL_MOUSEMOTION;
    EXPECT_TRUE(translator.Translate(motion).empty());
    // Shift alone types nothing; it counts through the modifier bits of the keys pressed with it.
    EXPECT_TRUE(
        translator.Translate(KeyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT)).empty());
}

}  // namespace
}  // namespace tavrok
