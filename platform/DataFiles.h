#pragma once
// Where the editor finds its own data files (palette, icons, pointers, font): the current
// directory first, as on DOS, then the suite's installed data directory, then the data
// directory of the build tree, so that an editor started from the build tree finds its data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrok {

// The directories searched, in order: "" (the current directory), the installed data
// directory, the build tree's data directory.
std::vector<std::string> DataSearchDirectories();

// The first of dirs holding a readable regular file called name ("" is the current
// directory); nullopt when none does.
std::optional<std::string> FindFileIn(std::string_view name, const std::vector<std::string>& dirs);

// The path of the data file name: the first hit of DataSearchDirectories(), or name itself
// when there is none (so that opening it fails as a missing file in the current directory).
std::string FindDataFile(std::string_view name);

}  // namespace tavrok
