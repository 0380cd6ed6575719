#pragma once
// The .map file being written. The text goes to a new file created beside the target (never
// an existing name), which replaces the target only when every write succeeded, so that a
// half-written map never looks complete and an older good map survives a failed run.
#include <array>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace tavrok {

// A stream buffer over a C file that remembers the I/O error code of the first failure.
class FileOutputBuffer : public std::streambuf {
  public:
    FileOutputBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;
    ~FileOutputBuffer() override { Close(); }

    void Attach(std::FILE* file) { file_ = file; }
    // Writes what is buffered and closes the file; false (with ErrorCode set) on failure.
    bool Close();
    int ErrorCode() const { return errorCode_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool Drain();

    std::FILE* file_ = nullptr;
    int errorCode_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

class MapOutputFile {
  public:
    // Creates the new file beside targetPath; throws ConversionFailure when it cannot.
    explicit MapOutputFile(std::string targetPath);
    MapOutputFile(const MapOutputFile&) = delete;
    MapOutputFile& operator=(const MapOutputFile&) = delete;
    // Removes the new file unless Commit succeeded.
    ~MapOutputFile();

    std::ostream& Stream() { return stream_; }
    // The I/O error code of a failed write (0 when the system gave none).
    int ErrorCode() const { return buffer_.ErrorCode(); }
    const std::string& TemporaryPath() const { return temporaryPath_; }
    // Closes the new file and renames it over the target; throws ConversionFailure.
    void Commit();

  private:
    std::string targetPath_;
    std::string temporaryPath_;
    FileOutputBuffer buffer_;
    std::ostream stream_{&buffer_};
    bool committed_ = false;
};

}  // namespace tavrok
