/*
 * Turns text held in memory into lines and numbers, and loads whole files into strings. ReadLine,
 * ReadNumber and SkipLine move one shared position forward past a whole line at a time, so both
 * kinds of read can be mixed. ReadNumber and LeadingNumber use the same digit parser, so signs and
 * overflow behave alike, but only ReadNumber crosses line ends to find its number.
 */
#include "core/TextReader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "core/FileError.h"
#include "core/RegularFile.h"

namespace tavrok {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and digits at `at`; the position after them in `end`. Saturates at the range of long.
std::optional<long> NumberAt(std::string_view text, std::size_t at, std::size_t& end) {
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
    unsigned long magnitude = 0;
    // The negative range reaches one further than the positive, so the limit depends on the sign.
    const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const unsigned long digit = static_cast<unsigned long>(text[at] - '0');
        // Tested before multiplying so that the product cannot wrap: with a limit of 127,
        // magnitude 12 and digit 8, (127 - 8) / 10 is 11, so the result is 127. Further digits
        // keep it there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    end = at;
    if (!negative) return static_cast<long>(magnitude);
    // The magnitude of LONG_MIN does not fit a long, so that value is returned without a negation.
    return magnitude == limit ? LONG_MIN : -static_cast<long>(magnitude);
}
}  // namespace

std::string TextReader::ReadLine() {
    if (AtEnd()) return {};
    std::size_t end = text_.find('\n', position_);
    const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
    if (end == std::string_view::npos) end = text_.size();
    // The bound keeps an empty line from testing a byte before its own start.
    if (end > position_ && text_[end - 1] == '\r') --end;
    std::string line(text_.substr(position_, std::min(end - position_, TextLineLength)));
    // Characters beyond the cut are dropped with their line, not returned by the next read.
    position_ = next;
    return line;
}

void TextReader::SkipLine() {
    const std::size_t end = text_.find('\n', position_);
    position_ = end == std::string_view::npos ? text_.size() : end + 1;
}

std::optional<long> TextReader::ReadNumber() {
    while (!AtEnd() &&
           (IsBlank(text_[position_]) || text_[position_] == '\r' || text_[position_] == '\n'))
        ++position_;
    if (AtEnd()) return std::nullopt;
    std::size_t end = position_;
    std::optional<long> number = NumberAt(text_, position_, end);
    SkipLine();
    return number;
}

int TextReader::LineNumber() const {
    const auto upTo = text_.substr(0, std::min(position_, text_.size()));
    return static_cast<int>(std::count(upTo.begin(), upTo.end(), '\n')) + 1;
}

std::optional<long> LeadingNumber(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    std::size_t end = at;
    return NumberAt(line, at, end);
}

std::optional<std::string> ReadWholeFile(const std::string& path, FileReadError* error,
                                         FileOwner owner) {
    const auto fail = [error](FileReadError kind, int code) -> std::optional<std::string> {
        if (error) *error = kind;
        errno = code;
        return std::nullopt;
    };
    const FileContents file = ReadRegularFile(path, MaxFileBytes, owner);
    // A directory, a FIFO or a device is there but cannot be read as a file, as is a file whose
    // read fails.
    if (!file.Bytes)
        return fail(file.Opened || file.Error == EISDIR || file.Error == NotRegularFileError
                        ? FileReadError::ReadFailed
                        : FileReadError::CannotOpen,
                    file.Error);
    std::string text(reinterpret_cast<const char*>(file.Bytes.get()), file.Size);
    if (error) *error = FileReadError::None;
    return text;
}

}  // namespace tavrok
