#pragma once
// Texts such as the settings are bytes, UTF-8 on Linux; the setup program's text screen holds
// characters. A byte that is not part of a valid UTF-8 sequence decodes as U+FFFD; the text
// itself is never changed by being shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrok {

std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);
// How many bytes the character takes in UTF-8.
std::size_t Utf8Length(char32_t character);

}  // namespace tavrok
