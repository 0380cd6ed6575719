/*
 * Picks a random base name in the temporary directory and reserves it by creating its level file.
 * MakeTempName tries numbers until neither a run's other files nor the level file exist under that
 * base, and gives up after a fixed count of attempts. The empty level file stays on disk as the
 * reservation, whatever extension the returned path carries.
 */
#include "editor/chain/TempName.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/Text.h"

namespace tavrok {

namespace {

constexpr int TempNumbers = 4000;
constexpr int Attempts = 200;

// What a test run makes beside its name (the level file is created to reserve it).
constexpr std::array<std::string_view, 9> RunFileExtensions = {
    ".map", ".bsp", ".prt", ".pts", ".h1", ".h2", ".log", ".lit", ".tools"};

// A file, a directory or a link (even one pointing nowhere) of that name.
bool AnythingAt(const std::string& path) {
    // A path that cannot be examined yields another type than not_found, so it counts as taken.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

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
    if (!error) directory = absolute.string();
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    // Only the root still ends in '/' here; "/var/tmp//" has been cut to "/var/tmp" and gets one
    // slash back.
    if (directory.back() != '/') directory += '/';
    return directory;
}

std::string TempDirectory() {
    return TempDirectoryFrom(std::getenv("TEMP"), std::getenv("TMPDIR"));
}

TempName MakeTempName(Random& random, std::string_view extension, const std::string& directory) {
    // Reported when every attempt met a name in use.
    int error = EEXIST;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::string base = directory + "TAVZ" + NumberToText(random.Next(TempNumbers));
        bool taken = false;
        for (std::string_view runFile : RunFileExtensions) {
            taken = taken || AnythingAt(base + std::string(runFile));
        }
        if (taken) continue;
        // "x" creates exclusively: a name that appeared meanwhile is passed over.
        errno = 0;
        std::FILE* reserved = std::fopen((base + ".lev").c_str(), "wbx");
        if (reserved == nullptr) {
            error = errno != 0 ? errno : EIO;
            // Another number helps only against a name in use; other errors, such as a missing
            // directory, end the search at once.
            if (error == EEXIST) continue;
            return {"", error};
        }
        std::fclose(reserved);
        return {base + std::string(extension), 0};
    }
    return {"", error};
}

TempName MakeTempName(Random& random, std::string_view extension) {
    return MakeTempName(random, extension, TempDirectory());
}

}  // namespace tavrok
