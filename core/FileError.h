#pragma once
// Why a file could not be used, as a code: the system's I/O error code (errno), or one of the
// suite's own codes below for what the system does not count as an error.
#include <string>
#include <string_view>

namespace tavrok {

// A FIFO, a device or a directory where a file is expected. Outside the system's error codes,
// and small enough that LoadLevel's "code plus one" still fits its result byte.
constexpr int NotRegularFileError = 200;
// A symbolic link where the suite keeps a private file of its own (the autosave's recovery
// files, their directory): such a name is never followed.
constexpr int LinkInPlaceError = 205;
// A private file or directory of the suite that belongs to another user.
constexpr int ForeignFileError = 206;

// The reason in words, for the line of a message that names the file: "No such file or
// directory", "not a regular file"; "I/O error" for 0 (a failure the system gave no code for).
std::string FileErrorText(int code);

// The line that a message about a file gains under its own text: the file's name, a colon and
// the reason ("SETTINGS.INF: not a regular file"). Control characters of the name and the
// reason are shown escaped, so a message never prints a raw byte.
std::string FileReasonLine(std::string_view path, std::string_view reason);
std::string FileReasonLine(std::string_view path, int code);

// Where a file of that path is looked for: "looked for in " and the directory that holds it,
// made absolute ("looked for in /home/you/levels" for "SETTINGS.INF"), control characters
// escaped.
std::string LookedForText(std::string_view path);

// The text with every control character (bytes 0..31 and 127) written as \xNN.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace tavrok
