#pragma once
// Why a file could not be used, as a code: the system's I/O error code (errno), or one of the
// suite's own codes below for what the system does not count as an error.
#include <string>

namespace tavrok {

// A FIFO, a device or a directory where a file is expected. Outside the system's error codes,
// and small enough that LoadLevel's "code plus one" still fits its result byte.
constexpr int NotRegularFileError = 200;

// The reason in words, for the line of a message that names the file: "No such file or
// directory", "not a regular file"; "I/O error" for 0 (a failure the system gave no code for).
std::string FileErrorText(int code);

}  // namespace tavrok
