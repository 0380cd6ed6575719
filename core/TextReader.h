#pragma once
// Reads a DOS text file held in memory line by line and number by number, with LF or CR LF line
// ends, the way the suite's text formats (styles.inf, SETTINGS.INF, .PLG) are read.
#include <optional>
#include <string>
#include <string_view>

namespace tavrok {

constexpr std::size_t TextLineLength = 255;

class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    // The rest of the current line, cut to TextLineLength characters; moves to the next line.
    // At the end of the text: the empty line.
    std::string ReadLine();
    // Skips blanks and line ends, reads a whole number and then skips the rest of its line.
    // nullopt when the next item is not a number (the reader then stands after that line) or
    // the text has ended.
    std::optional<long> ReadNumber();
    // Byte offset of the reader in the text (for error reports).
    std::size_t Position() const { return position_; }
    // 1-based number of the line the reader stands on.
    int LineNumber() const;

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads a whole file into memory; nullopt with errno set when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace tavrok
