#pragma once
// Reads a DOS text file held in memory line by line and number by number, with LF or CR LF line
// ends, the way the suite's text formats (styles.inf, SETTINGS.INF, .PLG) are read.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/RegularFile.h"

namespace tavrok {

constexpr std::size_t TextLineLength = 255;

class TextReader {
  public:
    // A Ctrl-Z ends a DOS text file, as it did for DOS's text-file reads: what follows it is
    // not read.
    explicit TextReader(std::string_view text) : text_(text.substr(0, text.find('\x1a'))) {}

    // True when nothing is left to read: every further ReadLine gives the empty line and every
    // ReadNumber nullopt. A line that does not hold a number is not the end.
    bool AtEnd() const { return position_ >= text_.size(); }
    // The rest of the current line, cut to TextLineLength characters; moves to the next line.
    // At the end of the text: the empty line.
    std::string ReadLine();
    // Pascal's Read(f, n); ReadLn(f): skips blanks, tabs and line ends (empty lines too), reads
    // an optional sign and the digits, then skips the rest of that line ("12 feet" and "12ft"
    // give 12). nullopt when the next item is not a number (the reader then stands after that
    // line, so a caller never loops) or the text has ended (AtEnd). Numbers beyond the range
    // of long saturate.
    std::optional<long> ReadNumber();
    // What is left to read.
    std::string_view Rest() const { return AtEnd() ? std::string_view() : text_.substr(position_); }
    // Byte offset of the reader in the text (for error reports).
    std::size_t Position() const { return position_; }
    // 1-based number of the line the reader stands on.
    int LineNumber() const;

  private:
    void SkipLine();
    std::string_view text_;
    std::size_t position_ = 0;
};

// The number at the start of a line: blanks and tabs skipped, an optional sign, the digits;
// whatever follows is ignored. nullopt when the line does not start with a number.
std::optional<long> LeadingNumber(std::string_view line);

enum class FileReadError { None, CannotOpen, ReadFailed };
// Larger files are refused: none of the suite's files comes near this.
constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;

// Reads a whole regular file into memory (core/RegularFile.h); nullopt with errno set when it
// cannot be opened or read (and *error, when given, telling which). A directory, a FIFO or a
// device in the file's place is read failed: errno is EISDIR or NotRegularFileError
// (core/FileError.h). A file larger than MaxFileBytes is read failed with EFBIG. The owner rule
// is OpenRegularFile's.
std::optional<std::string> ReadWholeFile(const std::string& path, FileReadError* error = nullptr,
                                         FileOwner owner = FileOwner::Anyone);

}  // namespace tavrok
