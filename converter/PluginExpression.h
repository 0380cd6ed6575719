#pragma once
// Heights in plug-in files: a z line of a box record and a word of an "origin" value are plain
// whole numbers, or a CeilingExpression that stands for the style's ceiling height ("%CEIHEI",
// "%CEIHEI - 20"). Anything else counts as 0; a six-face point value is only a whole number.
#include <cstdint>
#include <ostream>
#include <string_view>

namespace tavrok {

enum class CeilingOperator : char { None = 0, Plus = '+', Minus = '-', Times = '*', Divide = '/' };

// A parsed z line: Number, or the ceiling height H combined with Operand.
struct PluginHeight {
    bool Ceiling = false;
    CeilingOperator Operator = CeilingOperator::None;
    long Number = 0;  // the plain number, or the operand of the ceiling expression

    // The height for the ceiling height H, saturated to the 32-bit range of brush corners.
    int32_t Value(uint16_t ceilingHeight) const;

    friend bool operator==(const PluginHeight&, const PluginHeight&) = default;
};
std::ostream& operator<<(std::ostream& os, const PluginHeight& height);

// True when the first seven characters are "%CEIHEI" (letter case as written).
bool IsCeilingExpression(std::string_view text);

// A z line of a box record: a CeilingExpression, or a plain whole number with nothing after
// its digits (blanks before it are skipped); any other line is 0. In an expression the second
// word is the operator and the third the operand; without a third word, or with another
// operator, the value is H.
PluginHeight ParsePluginHeight(std::string_view line);

// One word of an "origin" value: a word starting with "%CEIHEI" is H, any other a plain whole
// number or 0.
PluginHeight ParsePluginWord(std::string_view word);

}  // namespace tavrok
