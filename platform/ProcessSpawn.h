#pragma once
// Starting other programs: an argument vector handed straight to the program (no shell, so a
// name with spaces or shell characters stays one argument), waited for, with a distinct
// result when the program could not be started at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace tavrok {

// Runs argv[0] (looked up on PATH when it has no '/') with argv and waits for it, in
// workingDirectory when it is not empty (a directory that cannot be entered is a program that
// could not start, with its errno). The exit status of a program ended by a signal is 128 +
// the signal number, as shells report it, and Signal holds the number.
SpawnResult SpawnProgram(const std::vector<std::string>& argv,
                         const std::string& workingDirectory = {});

// The errno a forked child wrote down its report pipe (a pipe closed on exec) when its change
// of directory or its exec failed; 0 when the exec succeeded and the pipe closed empty.
int ReadChildError(int fd);

// True when standard input and standard output are both a terminal.
bool StandardStreamsAreATerminal();

// The running executable (/proc/self/exe), or "" when it cannot be read.
std::string RunningExecutablePath();
// The directory holding it, or "" when it cannot be read.
std::string RunningExecutableDirectory();
// The PATH environment variable, or the usual system directories when it is not set.
std::string ProgramSearchPath();

// Where a program called name is: a name containing '/' is taken as it is; otherwise the
// directory of exeDir first, then each directory of pathList (':'-separated, an empty entry
// meaning the current directory). Only executable regular files count.
std::optional<std::string> FindProgramIn(std::string_view name, const std::string& exeDir,
                                         std::string_view pathList);

// FindProgramIn with the running executable's directory and the PATH environment variable,
// so that gridbake and setup next to tavrok win over others on PATH.
std::optional<std::string> FindProgram(std::string_view name);

}  // namespace tavrok
