#pragma once
// The .map file being written. The text goes through the suite's safe save (a temporary file
// beside the target that replaces it only when every write succeeded), so that a half-written
// map never looks complete and an older good map survives a failed run.
#include <array>
#include <ostream>
#include <streambuf>
#include <string>

#include "core/SafeFileWrite.h"

namespace tavrok {

// A stream buffer that hands its text to the safe save in large pieces.
class FileOutputBuffer : public std::streambuf {
  public:
    explicit FileOutputBuffer(SafeFileWrite& file) : file_(file) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;

  protected:
    int_type overflow(int_type c) override;
    // A piece as large as the buffer goes to the file as it is, after what the buffer holds:
    // the map writer hands on its text in such pieces, which a copy would only delay.
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    bool Drain();

    SafeFileWrite& file_;
    std::array<char, 1 << 16> buffer_{};
};

class MapOutputFile {
  public:
    // Creates the temporary file beside targetPath; throws ConversionFailure when it cannot.
    explicit MapOutputFile(std::string targetPath);
    MapOutputFile(const MapOutputFile&) = delete;
    MapOutputFile& operator=(const MapOutputFile&) = delete;

    std::ostream& Stream() { return stream_; }
    // The I/O error code of a failed write (0 while none failed).
    int ErrorCode() const { return file_.Result().Error; }
    const std::string& TemporaryPath() const { return file_.TemporaryPath(); }
    // Puts the written map in the target's place; throws ConversionFailure. Without it the
    // temporary file is removed when the object goes.
    void Commit();

  private:
    std::string targetPath_;
    SafeFileWrite file_;
    FileOutputBuffer buffer_{file_};
    std::ostream stream_{&buffer_};
};

}  // namespace tavrok
