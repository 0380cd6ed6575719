#include "PluginExpression.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

TEST(PluginHeight, ZLinesWithCeilingHeight175) {
    struct Case {
        const char* line;
        int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"120", 120},
        {"-49", -49},
        {"  12", 12},  // blanks before the number are skipped
        {"12 ", 0},    // but nothing may follow its digits
        {"12ft", 0},
        {"abc", 0},
        {"", 0},
        {"%CEIHEI", 175},
        {"%CEIHEI - 20", 155},
        {"%CEIHEI + 10", 185},
        {"%CEIHEI * 2", 350},
        {"%CEIHEI / 2", 87},
        {"%CEIHEI / 0", 175},     // no value of its own: H
        {"%CEIHEI ^ 3", 175},     // another operator
        {"%CEIHEI -", 175},       // no third word
        {"%CEIHEI  - 20", 175},   // two blanks: the second word is empty
        {"%CEIHEI - x", 175},     // an operand that is no number counts as 0
        {"%CEIHEIGHT + 5", 180},  // only the first seven characters name it
        {"%ceihei - 20", 0},      // written in another letter case it is no expression
        {"%CEIHEI - 20 extra", 155},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePluginHeight(c.line).Value(175), c.value) << '"' << c.line << '"';
}

TEST(PluginHeight, ArithmeticBeyondTheCornerRangeIsHeldAtItsEnd) {
    EXPECT_EQ(ParsePluginHeight("%CEIHEI * 99999999999").Value(65535), INT32_MAX);
    EXPECT_EQ(ParsePluginHeight("99999999999").Value(175), INT32_MAX);
    EXPECT_EQ(ParsePluginHeight("%CEIHEI / -1").Value(175), -175);
}

TEST(PluginHeight, OriginWords) {
    EXPECT_EQ(ParsePluginWord("%CEIHEI").Value(200), 200);
    EXPECT_EQ(ParsePluginWord("%CEIHEI-20").Value(200), 200);  // a word: no arithmetic
    EXPECT_EQ(ParsePluginWord("75").Value(200), 75);
    EXPECT_EQ(ParsePluginWord("x").Value(200), 0);
}

}  // namespace
}  // namespace tavrok
