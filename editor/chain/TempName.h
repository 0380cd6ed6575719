#pragma once
// The temporary files of a build or a test run: a directory of the run's own inside the
// temporary directory (made by mkdtemp, owner-only), holding TAVZ, a number below 4000 and an
// extension. No other user can put a file or a link there, so no name of the run is ever
// another's, and removing the directory removes what the run and its tools made.
#include <string>
#include <string_view>

#include "core/Random.h"

namespace tavrok {

// TEMP when set and not empty, else TMPDIR, else /tmp/; made absolute (the map tools run in a
// directory of their own) and ending in exactly one '/'.
std::string TempDirectory();
std::string TempDirectoryFrom(const char* temp, const char* tmpdir);

struct TempName {
    std::string Directory;  // the run's own directory, ending in '/'
    std::string Path;       // the directory, TAVZnnnn and the extension asked for
    int Error = 0;          // errno when the directory or the level file could not be made
};

// A run directory in `directory` with the run's level file (TAVZnnnn.lev, the file both the
// build and the test write first) created empty and exclusively. Error set, Path empty, when
// the temporary directory refuses.
TempName MakeTempName(Random& random, std::string_view extension, const std::string& directory);
TempName MakeTempName(Random& random, std::string_view extension);

// Removes the run's directory and everything in it; a link in it is removed, never followed.
void RemoveRunDirectory(const TempName& name);

// Removes the run's directory when the run ends, however it ends: a stop signal unwinds a
// build or a test run as well as its last notice does.
class RunDirectoryRemoval {
  public:
    explicit RunDirectoryRemoval(const TempName& name) : name_(name) {}
    ~RunDirectoryRemoval() { RemoveRunDirectory(name_); }
    RunDirectoryRemoval(const RunDirectoryRemoval&) = delete;
    RunDirectoryRemoval& operator=(const RunDirectoryRemoval&) = delete;

  private:
    const TempName& name_;
};

}  // namespace tavrok
