#include "core/Utf8Text.h"

namespace tavrok {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The character of the sequence at bytes[at]; false when it is not valid (cut short, a bad
// continuation byte, an overlong form, a surrogate or beyond U+10FFFF).
bool DecodeAt(std::string_view bytes, std::size_t at, std::size_t length, char32_t& character) {
    if (length == 0 || at + length > bytes.size()) return false;
    const auto lead = static_cast<unsigned char>(bytes[at]);
    character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        character = (character << 6) | (next & 0x3F);
    }
    const bool overlong =
        (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return !overlong && !surrogate && character <= 0x10FFFF;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string characters;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        char32_t character = 0;
        if (DecodeAt(bytes, at, length, character)) {
            characters.push_back(character);
            at += length;
        } else {
            // A bad sequence stands for its first byte only; decoding goes on with the next.
            characters.push_back(Replacement);
            ++at;
        }
    }
    return characters;
}

std::size_t Utf8Length(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    if (character < 0x10000) return 3;
    return 4;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string bytes;
    for (char32_t character : characters) {
        const std::size_t length = Utf8Length(character);
        if (length == 1) {
            bytes.push_back(static_cast<char>(character));
            continue;
        }
        const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
        bytes.push_back(static_cast<char>(leads[length] | (character >> (6 * (length - 1)))));
        for (std::size_t i = length - 1; i > 0; --i) {
            bytes.push_back(static_cast<char>(0x80 | ((character >> (6 * (i - 1))) & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace tavrok
