#pragma once
// The decimal texts of the numbers the map writer writes, kept in a small table: a map uses a
// few hundred different coordinates tens of thousands of times.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavrok {

// A number as " 123" or " -3650", with its leading blank, in a slot that is copied whole: a
// copy of a fixed width costs less than one of the exact length. Only the text is handed on.
struct NumberText {
    // Room for numbers of up to 14 digits: the writer's are 32-bit numbers, some shifted by the
    // grid offset, the longest " -2147487448".
    static constexpr std::size_t Width = 16;

    std::array<char, Width> text{' ', '0'};
    uint8_t size = 2;
    int64_t value = 0;

    void Set(int64_t number) {
        value = number;
        size = static_cast<uint8_t>(
            std::to_chars(text.data() + 1, text.data() + Width, number).ptr - text.data());
    }
    // At `at`, which has Width characters of room; returns the end of the text.
    char* CopyTo(char* at) const {
        std::memcpy(at, text.data(), Width);
        return at + size;
    }
    // The same without the leading blank.
    char* CopyDigitsTo(char* at) const {
        std::memcpy(at, text.data() + 1, Width - 1);
        return at + size - 1;
    }
};

class NumberTexts {
  public:
    // The text of `number`, valid until the next look-up (which may take the same slot).
    const NumberText& Of(int64_t number) {
        NumberText& slot = slots_[SlotOf(number)];
        if (slot.value != number) slot.Set(number);
        return slot;
    }

  private:
    static constexpr int SlotBits = 9;
    static std::size_t SlotOf(int64_t number) {
        return (static_cast<uint32_t>(number) * 2654435761u) >> (32 - SlotBits);
    }

    std::array<NumberText, std::size_t{1} << SlotBits> slots_{};  // each starts as 0's text
};

}  // namespace tavrok
