#include "core/Utf8Text.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

TEST(Utf8Text, RoundTripsEveryLength) {
    const std::u32string text = U"a\u00e9\u2593\U0001F600/";
    EXPECT_EQ(EncodeUtf8(text), "a\xc3\xa9\xe2\x96\x93\xf0\x9f\x98\x80/");
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8("\xef\xbf\xbd"), U"\uFFFD");  // U+FFFD itself is valid
}

TEST(Utf8Text, EachBadByteShowsAsOneReplacement) {
    const struct {
        std::string bytes;
        std::u32string shown;
    } cases[] = {
        {"caf\xe9", U"caf\uFFFD"},                          // a Latin-1 byte
        {"\xc3", U"\uFFFD"},                                // cut short at the end
        {"\xc3(", U"\uFFFD("},                              // bad continuation
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},            // overlong in three bytes
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\x80"
         "a",
         U"\uFFFDa"},  // a lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.shown) << c.bytes;
}

}  // namespace
}  // namespace tavrok
