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
    const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const unsigned long digit = static_cast<unsigned long>(text[at] - '0');
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    end = at;
    if (!negative) return static_cast<long>(magnitude);
    return magnitude == limit ? LONG_MIN : -static_cast<long>(magnitude);
}
}  // namespace

std::string TextReader::ReadLine() {
    if (AtEnd()) return {};
    std::size_t end = text_.find('\n', position_);
    const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
    if (end == std::string_view::npos) end = text_.size();
    if (end > position_ && text_[end - 1] == '\r') --end;
    std::string line(text_.substr(position_, std::min(end - position_, TextLineLength)));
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
    const OpenedFile opened = OpenRegularFile(path, owner);
    // A directory, a FIFO or a device is there but cannot be read as a file.
    if (!opened.File)
        return fail(opened.Error == EISDIR || opened.Error == NotRegularFileError
                        ? FileReadError::ReadFailed
                        : FileReadError::CannotOpen,
                    opened.Error);
    std::FILE* file = opened.File.get();
    // One read of the whole file where its size is known; a file that grows meanwhile is read
    // on to its end.
    std::string text;
    std::size_t chunk =
        opened.Size < MaxFileBytes ? static_cast<std::size_t>(opened.Size) + 1 : 4096;
    for (std::size_t got = 0;; chunk = 65536) {
        const std::size_t old = text.size();
        if (old + chunk > MaxFileBytes + 1) chunk = MaxFileBytes + 1 - old;
        text.resize(old + chunk);
        got = std::fread(text.data() + old, 1, chunk, file);
        text.resize(old + got);
        if (text.size() > MaxFileBytes) return fail(FileReadError::ReadFailed, EFBIG);
        if (got < chunk) break;
    }
    if (std::ferror(file)) return fail(FileReadError::ReadFailed, errno ? errno : EIO);
    if (error) *error = FileReadError::None;
    return text;
}

}  // namespace tavrok
