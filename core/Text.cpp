#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/RegularFile.h"

namespace tavrok {

std::string NumberToText(long number) { return std::to_string(number); }

bool FileExists(const std::string& path) { return IsReadableRegularFile(path); }

int CountWords(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

std::string GetWord(std::string_view text, int n) {
    if (n < 1) return {};
    std::size_t start = 0;
    for (int word = 1; word < n; ++word) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) return {};
        start = space + 1;
    }
    const std::size_t end = text.find(' ', start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

uint64_t StableHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Upper(x) == Upper(y); });
}

// Like Pascal's Val after skipping the leading blanks: the whole rest must be the number.
long TextToNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    std::string_view rest = text.substr(start);
    if (rest.size() > 1 && rest.front() == '+' && rest[1] != '-') rest.remove_prefix(1);
    long number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return number;
}

// DOS paths split at '\' or ':'; ours at '/', and the DOS separators are still honoured.
// The DOS limits (directory 67, name 8, extension 4 characters) are not applied: a DOS name
// never exceeded them, and cutting a Linux name would aim at another file. For the same
// reason the extension starts at the last dot of the name, which for an 8.3 name is its only
// dot.
PathParts SplitPath(std::string_view path) {
    PathParts parts;
    const std::size_t separator = path.find_last_of("/\\:");
    std::string_view file = path;
    if (separator != std::string_view::npos) {
        parts.Directory = std::string(path.substr(0, separator + 1));
        file = path.substr(separator + 1);
    }
    const std::size_t dot = file.rfind('.');
    parts.Name = std::string(file.substr(0, dot));
    if (dot != std::string_view::npos) parts.Extension = std::string(file.substr(dot));
    return parts;
}

std::string BasePathOf(std::string_view path, bool withExtension) {
    PathParts parts = SplitPath(path);
    return parts.Directory + parts.Name + (withExtension ? parts.Extension : std::string());
}

std::string FileNameOf(std::string_view path, bool withExtension) {
    PathParts parts = SplitPath(path);
    return parts.Name + (withExtension ? parts.Extension : std::string());
}

}  // namespace tavrok
