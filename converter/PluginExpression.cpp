/*
 * Turns the height texts of a plug-in file into PluginHeight values, and those into 32-bit numbers
 * for a given ceiling height. Parsing and evaluating are separate steps: the parsers know nothing
 * of the ceiling, so one parsed value can be evaluated for different ceiling heights by Value. The
 * stream operator writes a parsed value back as text.
 */
#include "PluginExpression.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Text.h"

namespace tavrok {

namespace {
constexpr std::string_view CeilingWord = "%CEIHEI";

int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Operands beyond the 32-bit range are clamped first, so that the arithmetic below stays in
// 64 bits.
int64_t Operand(long number) { return Saturate(number); }
}  // namespace

std::ostream& operator<<(std::ostream& os, const PluginHeight& height) {
    if (!height.Ceiling) return os << height.Number;
    os << CeilingWord;
    if (height.Operator != CeilingOperator::None)
        os << ' ' << static_cast<char>(height.Operator) << ' ' << height.Number;
    return os;
}

// Only the prefix is compared, so "%CEIHEI-20" passes too; with no blanks it is a single word, and
// its value is H.
bool IsCeilingExpression(std::string_view text) { return text.substr(0, 7) == CeilingWord; }

int32_t PluginHeight::Value(uint16_t ceilingHeight) const {
    if (!Ceiling) return Saturate(Number);
    const int64_t h = ceilingHeight;
    const int64_t n = Operand(Number);
    switch (Operator) {
        case CeilingOperator::Plus:
            return Saturate(n + h);
        case CeilingOperator::Minus:
            // H is the left operand: "%CEIHEI - 20" with H 200 gives 180, and an operand above H
            // gives a negative height.
            return Saturate(h - n);
        case CeilingOperator::Times:
            return Saturate(n * h);
        // Division by 0 has no value of its own; the height stays H.
        case CeilingOperator::Divide:
            // Integer division drops the fraction: H 200 divided by 3 gives 66.
            return n == 0 ? Saturate(h) : Saturate(h / n);
        case CeilingOperator::None:
            break;
    }
    return Saturate(h);
}

PluginHeight ParsePluginHeight(std::string_view line) {
    if (!IsCeilingExpression(line)) return PluginHeight{.Number = TextToNumber(line)};
    PluginHeight height{.Ceiling = true};
    if (CountWords(line) <= 2) return height;
    const std::string op = GetWord(line, 2);
    if (op.size() == 1 && (op == "+" || op == "-" || op == "*" || op == "/")) {
        // The cast works because each enumerator has the character code of its sign; the test
        // above must admit no other character.
        height.Operator = static_cast<CeilingOperator>(op[0]);
        height.Number = TextToNumber(GetWord(line, 3));
    }
    return height;
}

PluginHeight ParsePluginWord(std::string_view word) {
    if (IsCeilingExpression(word)) return PluginHeight{.Ceiling = true};
    return PluginHeight{.Number = TextToNumber(word)};
}

}  // namespace tavrok
