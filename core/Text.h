#pragma once
// Small text and path helpers shared by the programs.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrok {

std::string NumberToText(long number);
// True when the file can be opened for reading and is a regular file (a FIFO or a directory
// of that name is no file of the suite).
bool FileExists(const std::string& path);
// Number of space characters plus one; only the space (32) separates words.
int CountWords(std::string_view text);
// Word n (1-based) between spaces; empty when n is beyond CountWords.
std::string GetWord(std::string_view text, int n);
std::string UpperCase(std::string_view text);
// True when the texts are equal without regard to letter case (ASCII letters, as DOS compared).
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// FNV-1a, 64 bits: the same text gives the same number in every run and on every machine.
uint64_t StableHash(std::string_view text);
// Decimal text to a whole number: leading blanks skipped, 0 when the rest is not a number.
long TextToNumber(std::string_view text);

// Paths split at the last '/', '\' or ':'. The directory keeps its separator.
struct PathParts {
    std::string Directory;
    std::string Name;       // up to the last dot
    std::string Extension;  // the last dot and what follows
};
PathParts SplitPath(std::string_view path);
// Directory and name, with the extension when withExtension.
std::string BasePathOf(std::string_view path, bool withExtension);
// Name without directory, with the extension when withExtension.
std::string FileNameOf(std::string_view path, bool withExtension);

}  // namespace tavrok
