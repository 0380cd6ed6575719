/*
 * Runs a program with fork and exec, waits for it and tells a program that ran from one that never
 * started; it also works out where a program is. SpawnProgram reads a close-on-exec pipe to learn
 * whether the exec worked, and only then waits for the exit status. The lookup functions feed
 * FindProgramIn, which tests candidates in order and stops at the first executable file.
 */
#include "platform/ProcessSpawn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/StopSignals.h"

namespace tavrok {

namespace {

// Reports a failed change of directory or exec of the child to the parent: the errno goes
// down a pipe that is closed on a successful exec, so the parent reads either nothing or the
// error.
[[noreturn]] void RunChild(const std::vector<char*>& args, const char* workingDirectory,
                           int reportFd) {
    // An ignored signal stays ignored across exec, so the default is put back here for the new
    // program.
    std::signal(SIGPIPE, SIG_DFL);
    ResetSignalsForChild();
    // A failed chdir skips the exec, and execvp returns only on failure, so either way errno below
    // holds the cause.
    if (workingDirectory == nullptr || chdir(workingDirectory) == 0) {
        execvp(args[0], args.data());
    }
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(reportFd, &error, sizeof error);
    // _exit leaves out the exit handlers and the flushing of stdio buffers, which are copies of
    // the parent's.
    _exit(127);
}

// The result of a child that ran: its exit status, or 128 + the signal that ended it.
std::optional<SpawnResult> WaitFor(pid_t pid) {
    int status = 0;
    // A signal handled by the parent can interrupt the wait; giving up then would lose the status
    // and leave the child unreaped.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    if (WIFEXITED(status)) {
        return SpawnResult{SpawnOutcome::Ran, WEXITSTATUS(status)};
    }
    if (WIFSIGNALED(status)) {
        // A child ended by SIGKILL (9) gives status 137 and signal 9.
        return SpawnResult{SpawnOutcome::Ran, 128 + WTERMSIG(status), WTERMSIG(status)};
    }
    return std::nullopt;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    // Directories usually carry the execute bit too, so access alone would accept them.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

}  // namespace

int ReadChildError(int fd) {
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(fd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    // A report that holds 0 becomes EIO, so that a non-empty pipe is not mistaken for a successful
    // exec.
    return got > 0 ? (error != 0 ? error : EIO) : 0;
}

SpawnResult SpawnProgram(const std::vector<std::string>& argv,
                         const std::string& workingDirectory) {
    if (argv.empty() || argv[0].empty()) {
        return {SpawnOutcome::CouldNotStart, 0, 0, ENOENT};
    }
    // Everything the child needs is built before fork: after it only exec and _exit run.
    std::vector<char*> args;
    // The extra slot is for the null pointer that ends the list for execvp; the others borrow
    // argv's strings.
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    const char* directory = workingDirectory.empty() ? nullptr : workingDirectory.c_str();

    // Ctrl-C in the terminal while the child runs is the child's.
    const InterruptsToChild interrupts;
    int report[2] = {-1, -1};
    if (pipe2(report, O_CLOEXEC) != 0) {
        return {SpawnOutcome::CouldNotStart, 0, 0, errno};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {SpawnOutcome::CouldNotStart, 0, 0, error};
    }
    if (pid == 0) {
        close(report[0]);
        RunChild(args, directory, report[1]);
    }
    // The parent's copy of the write end has to go before the read, or the pipe would never reach
    // its end and the read would block forever after a successful exec.
    close(report[1]);
    const int childError = ReadChildError(report[0]);
    close(report[0]);
    // Waited for even after a reported error, so the failed child does not stay behind as a
    // zombie.
    const std::optional<SpawnResult> ran = WaitFor(pid);
    if (childError != 0 || !ran) {
        return {SpawnOutcome::CouldNotStart, 0, 0, childError != 0 ? childError : ECHILD};
    }
    return *ran;
}

bool StandardStreamsAreATerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

std::string RunningExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::optional<std::string> FindProgramIn(std::string_view name, const std::string& exeDir,
                                         std::string_view pathList) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
        const std::string path(name);
        return IsExecutableFile(path) ? std::optional<std::string>(path) : std::nullopt;
    }
    if (!exeDir.empty()) {
        const std::string beside = (std::filesystem::path(exeDir) / name).string();
        if (IsExecutableFile(beside)) {
            return beside;
        }
    }
    std::size_t start = 0;
    // The <= lets an empty last entry count: with "/usr/bin:" (size 9) the second pass starts at
    // 9, finds an empty directory and tries the current one, then start becomes 10 and the loop
    // ends.
    while (start <= pathList.size()) {
        const std::size_t end = std::min(pathList.find(':', start), pathList.size());
        const std::string_view dir = pathList.substr(start, end - start);
        // The "./" keeps a slash in the result, so execvp would take it as a path instead of
        // searching PATH again.
        const std::string candidate =
            dir.empty() ? "./" + std::string(name) : (std::filesystem::path(dir) / name).string();
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string RunningExecutableDirectory() {
    const std::string exe = RunningExecutablePath();
    return exe.empty() ? std::string() : std::filesystem::path(exe).parent_path().string();
}

std::string ProgramSearchPath() {
    const char* path = std::getenv("PATH");
    // A PATH that is set but empty is returned as it is, and FindProgramIn reads it as the current
    // directory.
    return path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::optional<std::string> FindProgram(std::string_view name) {
    return FindProgramIn(name, RunningExecutableDirectory(), ProgramSearchPath());
}

}  // namespace tavrok
