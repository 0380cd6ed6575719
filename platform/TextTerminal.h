#pragma once
// A terminal that shows the text screen and reads keys, as the PC's text services did: read a
// key without echo; the setup program echoes typed lines on the screen itself.
// CursesTerminal is the real one.
#include <ostream>

#include "platform/TextScreen.h"

namespace tavrok {

enum class TextKeyKind {
    Character,  // a printable character, in TextKey::Character
    Enter,
    Backspace,
    Escape,
    Other,  // any other key: cursor and function keys, control characters
    End,    // no more keys will come (the terminal is gone)
};

struct TextKey {
    TextKeyKind Kind = TextKeyKind::Other;
    char32_t Character = 0;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};
std::ostream& operator<<(std::ostream& out, const TextKey& key);

class TextTerminal {
  public:
    virtual ~TextTerminal() = default;
    // Shows the screen with its cursor; a terminal smaller than the screen shows the part
    // around the screen's focus (TextView.h).
    virtual void Show(const TextScreen& screen) = 0;
    // Waits for the next key. A change of the terminal's size meanwhile is handled inside:
    // the last screen shown is shown again to fit.
    virtual TextKey ReadKey() = 0;
};

}  // namespace tavrok
