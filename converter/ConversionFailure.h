#pragma once
// An input or output failure after start-up: it stops the conversion at once. The driver
// writes one error line naming the code and ends with the code as its exit status.
#include <stdexcept>
#include <string>

namespace tavrok {

// Exit statuses of our own, above every I/O error code the system gives.
constexpr int FailureNoNumber = 201;        // a line where a number is expected holds none
constexpr int FailureLevelVersion = 202;    // the .lev file is of another version
constexpr int FailureLevelMalformed = 203;  // the .lev file holds an impossible grid
constexpr int FailureLevelTruncated = 204;  // the .lev file ends before the level does
constexpr int FailureIo = 5;                // an I/O failure the system gave no code for (EIO)

class ConversionFailure : public std::runtime_error {
  public:
    // code: the exit status (errno for file failures, or one of the codes above); message: what
    // failed, for example "cannot open plug-in file plugs/ROOF.PLG: No such file or directory".
    ConversionFailure(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

  private:
    int code_ = 0;
};

// A failure of a file operation: the message names the path and the system's text for the
// code; a code of 0 (the system gave none) becomes FailureIo.
ConversionFailure FileFailure(const std::string& what, const std::string& path, int code);

}  // namespace tavrok
