#pragma once
// A program the editor watches while it runs: started directly with an argument vector (no
// shell), its standard output and error going into one pipe that the editor reads without
// waiting, its standard input empty, in a process group of its own, so that the editor keeps
// its window alive meanwhile and can stop it with whatever it started.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace tavrok {

class ChildProgram {
  public:
    // Starts argv[0] (looked up on PATH when it has no '/') in workingDirectory when that is
    // not empty. A program that cannot start gives a child already ended with the outcome
    // CouldNotStart and its errno.
    static std::unique_ptr<ChildProgram> Start(const std::vector<std::string>& argv,
                                               const std::string& workingDirectory);
    // A child that has already ended with the result, having printed nothing: what a stand-in
    // platform gives for a program it did not really start.
    static std::unique_ptr<ChildProgram> Ended(const SpawnResult& result);

    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Waits up to timeout_ms for output or the end, then takes what the program printed since
    // the last call (at most maxBytes of it; the rest waits for the next call).
    std::string TakeOutput(int timeout_ms, std::size_t maxBytes = 1 << 16);
    // True once the program has ended and everything it printed has been taken.
    bool Finished();
    // The program's end; meaningful once Finished.
    const SpawnResult& Result() const { return result_; }

    // Asks the program and every process of its group to end (SIGTERM); when they have not
    // ended 2 seconds later, TakeOutput kills them (SIGKILL).
    void Stop();
    bool Stopped() const { return stopped_; }

  private:
    ChildProgram() = default;
    void Reap(bool wait);

    int pid_ = -1;
    int output_ = -1;  // the pipe's read end; -1 once it reached its end
    bool ended_ = true;
    bool stopped_ = false;
    bool killed_ = false;
    std::chrono::steady_clock::time_point stopAt_{};
    SpawnResult result_;
};

}  // namespace tavrok
