#pragma once
// Names of the temporary files of a build or a test run: TAVZ, a number below 4000 and an
// extension, in the temporary directory. A name is reserved by creating its level file
// exclusively, so no existing file (or a link planted under that name) is ever reused.
#include <optional>
#include <string>
#include <string_view>

#include "core/Random.h"

namespace tavrok {

// TEMP when set and not empty, else TMPDIR, else /tmp/; made absolute (the map tools run in a
// directory of their own) and ending in exactly one '/'.
std::string TempDirectory();
std::string TempDirectoryFrom(const char* temp, const char* tmpdir);

struct TempName {
    std::string Path;  // directory, TAVZnnnn and the extension asked for
    int Error = 0;     // errno when no name could be reserved
};

// A name whose level file (directory + TAVZnnnn + ".lev", the file both the build and the
// test write first) has just been created empty and exclusively, and beside which none of the
// files a test run makes exists yet. Error set, Path empty, when the directory refuses.
TempName MakeTempName(Random& random, std::string_view extension, const std::string& directory);
TempName MakeTempName(Random& random, std::string_view extension);

}  // namespace tavrok
