#pragma once
// Settings texts are bytes, UTF-8 on Linux; the text screen holds characters. A byte that is
// not part of a valid UTF-8 sequence is shown as U+FFFD, and the text itself is never changed
// by being shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrok::setup {

std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);
// How many bytes the character takes in UTF-8.
std::size_t Utf8Length(char32_t character);

}  // namespace tavrok::setup
