#pragma once
// A terminal for tests: keys come from a script, and every screen shown is kept. After the
// last key of the script the keys end (TextKeyKind::End), as when a real terminal goes away.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextTerminal.h"

namespace tavrok::test {

// Keys from a text: '\n' is Enter, '\x1b' Esc, '\b' Backspace, '\t' a key without a
// character (a cursor or function key); every other character is typed as it is.
inline std::vector<TextKey> KeysOf(std::u32string_view text) {
    std::vector<TextKey> keys;
    for (char32_t c : text) {
        switch (c) {
            case U'\n':
                keys.push_back({TextKeyKind::Enter});
                break;
            case U'\x1b':
                keys.push_back({TextKeyKind::Escape});
                break;
            case U'\b':
                keys.push_back({TextKeyKind::Backspace});
                break;
            case U'\t':
                keys.push_back({TextKeyKind::Other});
                break;
            default:
                keys.push_back({TextKeyKind::Character, c});
        }
    }
    return keys;
}

class ScriptedTerminal : public TextTerminal {
  public:
    explicit ScriptedTerminal(std::u32string_view keys) {
        for (const TextKey& key : KeysOf(keys)) keys_.push_back(key);
    }
    void Show(const TextScreen& screen) override { shown.push_back(screen); }
    TextKey ReadKey() override {
        ++keysRead;
        if (keys_.empty()) return {TextKeyKind::End};
        const TextKey key = keys_.front();
        keys_.pop_front();
        return key;
    }
    bool AllKeysRead() const { return keys_.empty(); }

    std::vector<TextScreen> shown;  // every screen shown, in order
    int keysRead = 0;

  private:
    std::deque<TextKey> keys_;
};

}  // namespace tavrok::test
