#pragma once
// A fatal error ends the program at once with its message and exit code 1. It is thrown so
// that each program's main can leave graphics mode first and then report it.
#include <exception>
#include <ostream>
#include <string>

namespace tavrok {

class FatalErrorSignal : public std::exception {
  public:
    explicit FatalErrorSignal(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

[[noreturn]] void FatalError(const std::string& message);

// Writes the message followed by one empty line and gives the exit code 1.
int ReportFatalError(const FatalErrorSignal& error, std::ostream& out);

}  // namespace tavrok
