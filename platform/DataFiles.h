#pragma once
// Where the editor finds its own data files (palette, icons, pointers, font): the current
// directory first, as on DOS, then the suite's data directory, share/tavrok beside the bin/
// directory of the running program. The build tree has the same layout as an install, so one
// rule serves a program run from the build tree, from any prefix, and from a moved install.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrok {

// The suite's data directory for a program at executablePath: PREFIX/share/tavrok for
// PREFIX/bin/program; "" for an empty path.
std::string SuiteDataDirectoryOf(const std::string& executablePath);
// The same for the running program ("" when its location cannot be read).
std::string SuiteDataDirectory();

// The directories searched, in order: "" (the current directory), SuiteDataDirectory().
std::vector<std::string> DataSearchDirectories();

// The first of dirs holding a readable regular file called name ("" is the current
// directory); nullopt when none does.
std::optional<std::string> FindFileIn(std::string_view name, const std::vector<std::string>& dirs);

// The path of the data file name: the first hit of DataSearchDirectories(), or name itself
// when there is none (so that opening it fails as a missing file in the current directory).
std::string FindDataFile(std::string_view name);

// Where a file was looked for in dirs, for a message: "looked for in /home/you/levels, then
// /opt/tavrok/share/tavrok" ("" is the current directory, shown as its absolute path).
std::string LookedForTextIn(const std::vector<std::string>& dirs);

// The line of a message about a data file at path (an answer of FindDataFile) that cannot be
// used: the file, the reason, and where it was looked for; a bare name, which FindDataFile
// gives when no directory holds the file, was looked for in every DataSearchDirectories().
std::string DataFileReasonLine(std::string_view path, std::string_view reason);
// What to do about such a file, the line under it.
constexpr std::string_view DataFileHint =
    "Tavrok's data files are built and installed with it, in share/tavrok beside its bin/: "
    "rebuild or reinstall it.";

}  // namespace tavrok
