#include "platform/ChildProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/ProcessSpawn.h"
#include "platform/StopSignals.h"

namespace tavrok {

namespace {

constexpr auto KillAfter = std::chrono::seconds(2);

// In the child: its own process group, standard input empty, standard output and error into
// the pipe, then the program. A failed change of directory or exec goes to the parent down
// the report pipe, which a successful exec closes.
[[noreturn]] void RunChild(const std::vector<char*>& args, const char* workingDirectory,
                           int outputFd, int reportFd) {
    setpgid(0, 0);
    std::signal(SIGPIPE, SIG_DFL);
    ResetSignalsForChild();
    const int empty = open("/dev/null", O_RDONLY);
    if (empty >= 0) dup2(empty, STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    dup2(outputFd, STDERR_FILENO);
    if (workingDirectory == nullptr || chdir(workingDirectory) == 0) execvp(args[0], args.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(reportFd, &error, sizeof error);
    _exit(127);
}

}  // namespace

std::unique_ptr<ChildProgram> ChildProgram::Ended(const SpawnResult& result) {
    std::unique_ptr<ChildProgram> child(new ChildProgram());
    child->result_ = result;
    return child;
}

std::unique_ptr<ChildProgram> ChildProgram::Start(const std::vector<std::string>& argv,
                                                  const std::string& workingDirectory) {
    if (argv.empty() || argv[0].empty()) return Ended({SpawnOutcome::CouldNotStart, 0, 0, ENOENT});
    // Everything the child needs is built before fork: after it only async-signal-safe calls.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const char* directory = workingDirectory.empty() ? nullptr : workingDirectory.c_str();

    int output[2] = {-1, -1};
    int report[2] = {-1, -1};
    if (pipe2(output, O_CLOEXEC) != 0) return Ended({SpawnOutcome::CouldNotStart, 0, 0, errno});
    if (pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        close(output[0]);
        close(output[1]);
        return Ended({SpawnOutcome::CouldNotStart, 0, 0, error});
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(output[0]);
        close(report[0]);
        RunChild(args, directory, output[1], report[1]);
    }
    const int forkError = errno;
    close(output[1]);
    close(report[1]);
    if (pid < 0) {
        close(output[0]);
        close(report[0]);
        return Ended({SpawnOutcome::CouldNotStart, 0, 0, forkError});
    }
    // Set from both sides, so that the group exists before the parent may signal it.
    setpgid(pid, pid);
    const int childError = ReadChildError(report[0]);
    close(report[0]);
    std::unique_ptr<ChildProgram> child(new ChildProgram());
    child->pid_ = pid;
    child->output_ = output[0];
    child->ended_ = false;
    fcntl(child->output_, F_SETFL, fcntl(child->output_, F_GETFL) | O_NONBLOCK);
    if (childError != 0) {
        child->Reap(true);
        close(child->output_);
        child->output_ = -1;
        child->result_ = {SpawnOutcome::CouldNotStart, 0, 0, childError};
    }
    return child;
}

ChildProgram::~ChildProgram() {
    if (!ended_) {
        // Nothing outlives the editor's wait: a child still running is ended.
        kill(-pid_, SIGKILL);
        Reap(true);
    }
    if (output_ >= 0) close(output_);
}

void ChildProgram::Reap(bool wait) {
    if (ended_) return;
    int status = 0;
    pid_t got = 0;
    do {
        got = waitpid(pid_, &status, wait ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return;
    ended_ = true;
    if (got < 0) {
        result_ = {SpawnOutcome::Ran, 128 + SIGKILL, SIGKILL, errno};
    } else if (WIFSIGNALED(status)) {
        result_ = {SpawnOutcome::Ran, 128 + WTERMSIG(status), WTERMSIG(status), 0};
    } else {
        result_ = {SpawnOutcome::Ran, WEXITSTATUS(status), 0, 0};
    }
}

std::string ChildProgram::TakeOutput(int timeout_ms, std::size_t maxBytes) {
    if (stopped_ && !killed_ && !ended_ && std::chrono::steady_clock::now() >= stopAt_) {
        kill(-pid_, SIGKILL);
        killed_ = true;
    }
    std::string output;
    if (output_ >= 0) {
        pollfd ready{output_, POLLIN, 0};
        const int polled = poll(&ready, 1, timeout_ms);
        if (polled == 0 && ended_) {
            // The program has ended and nothing more comes: what it left running in the
            // background may hold the pipe, but is not waited for.
            close(output_);
            output_ = -1;
        } else if (polled > 0) {
            output.resize(maxBytes);
            const ssize_t got = read(output_, output.data(), output.size());
            output.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                // Every writer closed the pipe: the program (and what it started) is done.
                close(output_);
                output_ = -1;
            }
        }
    } else if (!ended_ && timeout_ms > 0) {
        // Output closed but the program still runs: wait a little, as for output.
        poll(nullptr, 0, timeout_ms);
    }
    Reap(false);
    return output;
}

bool ChildProgram::Finished() {
    Reap(false);
    return ended_ && output_ < 0;
}

void ChildProgram::Stop() {
    if (ended_ || stopped_) return;
    stopped_ = true;
    stopAt_ = std::chrono::steady_clock::now() + KillAfter;
    kill(-pid_, SIGTERM);
}

}  // namespace tavrok
