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

}  // namespace tavrok
