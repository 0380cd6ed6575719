#pragma once
// Some of the editor's own failures (an icon or pointer file that cannot be opened) end it at
// once with exactly one line on the text screen and exit code 1, unlike FatalError, which
// adds an empty line. Thrown so that the editor's main can leave graphics mode first.
#include <exception>
#include <string>

namespace tavrok {

class HaltSignal : public std::exception {
  public:
    explicit HaltSignal(std::string line) : line_(std::move(line)) {}
    const char* what() const noexcept override { return line_.c_str(); }
    const std::string& Line() const { return line_; }

  private:
    std::string line_;
};

}  // namespace tavrok
