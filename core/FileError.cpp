/*
 * Builds the wording of file error messages: a code becomes words, which are joined to the path
 * once control characters in both are escaped.
 */
#include "core/FileError.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrok {

std::string FileErrorText(int code) {
    if (code == NotRegularFileError) return "not a regular file";
    if (code == LinkInPlaceError) return "a symbolic link is in its place";
    if (code == ForeignFileError) return "it belongs to another user";
    // To the category 0 means no error, so its text would not describe a failure.
    return std::generic_category().message(code == 0 ? EIO : code);
}

std::string FileReasonLine(std::string_view path, std::string_view reason) {
    return EscapeControlCharacters(path) + ": " + EscapeControlCharacters(reason);
}

std::string FileReasonLine(std::string_view path, int code) {
    return FileReasonLine(path, FileErrorText(code));
}

std::string LookedForText(std::string_view path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
    // Without an absolute form the path stays as given; a bare name then has no parent, hence the
    // "." below.
    if (error) absolute = std::filesystem::path(path);
    std::string directory = absolute.lexically_normal().parent_path().string();
    if (directory.empty()) directory = ".";
    return "looked for in " + EscapeControlCharacters(directory);
}

std::string EscapeControlCharacters(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 128 up would be negative and fail the >= 32 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127) {
            escaped.push_back(c);
            continue;
        }
        // High four bits first: byte 27 gives \x1B.
        escaped.append("\\x").push_back(Hex[byte >> 4]);
        escaped.push_back(Hex[byte & 15]);
    }
    return escaped;
}

}  // namespace tavrok
