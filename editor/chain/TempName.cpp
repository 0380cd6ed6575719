/*
 * Gives each run a directory of its own and takes it away again. MakeTempName creates the
 * directory first, then the level file in it, and undoes the first step when the second fails, so
 * a caller gets either a complete name or just an error.
 */
#include "editor/chain/TempName.h"

// mkdtemp and the exclusive create that follows no link need the POSIX calls.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/Text.h"

namespace tavrok {

namespace {

constexpr int TempNumbers = 4000;
constexpr std::string_view RunDirectoryPattern = "tavrok-XXXXXX";

}  // namespace

std::string TempDirectoryFrom(const char* temp, const char* tmpdir) {
    std::string directory = "/tmp/";
    if (temp != nullptr && *temp != '\0') {
        directory = temp;
    } else if (tmpdir != nullptr && *tmpdir != '\0') {
        directory = tmpdir;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    // If no absolute path can be made, the directory is used as it was given.
    if (!error) directory = absolute.string();
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    // The loop above spares a lone "/", so the root stays "/" and "/var/tmp//" becomes
    // "/var/tmp/".
    if (directory.back() != '/') directory += '/';
    return directory;
}

std::string TempDirectory() {
    return TempDirectoryFrom(std::getenv("TEMP"), std::getenv("TMPDIR"));
}

TempName MakeTempName(Random& random, std::string_view extension, const std::string& directory) {
    std::string pattern = directory + std::string(RunDirectoryPattern);
    // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in a zero byte.
    std::vector<char> writable(pattern.begin(), pattern.end());
    writable.push_back('\0');
    errno = 0;
    if (mkdtemp(writable.data()) == nullptr) return {"", "", errno != 0 ? errno : EIO};
    TempName name;
    name.Directory = std::string(writable.data()) + "/";
    const std::string base = name.Directory + "TAVZ" + NumberToText(random.Next(TempNumbers));
    errno = 0;
    const int reserved =
        open((base + ".lev").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (reserved < 0) {
        // Kept before the clean-up, whose own calls may change errno.
        name.Error = errno != 0 ? errno : EIO;
        RemoveRunDirectory(name);
        return {"", "", name.Error};
    }
    close(reserved);
    // With ".map" asked for, only the .lev file exists so far; Path is just a name.
    name.Path = base + std::string(extension);
    return name;
}

TempName MakeTempName(Random& random, std::string_view extension) {
    return MakeTempName(random, extension, TempDirectory());
}

void RemoveRunDirectory(const TempName& name) {
    // A failed MakeTempName leaves Directory empty, so removing its result does nothing.
    if (name.Directory.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(name.Directory, ignored);
}

}  // namespace tavrok
