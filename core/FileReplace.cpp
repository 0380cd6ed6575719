#include "core/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tavrok {

namespace fs = std::filesystem;

namespace {
int ErrnoOr(int fallback) { return errno ? errno : fallback; }

// A symbolic link is kept: the file it points at is the one replaced.
fs::path TargetOf(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) return target;
    }
    return fs::path(path);
}

// Creates a file of a fresh name in the target's directory; "x" opens exclusively, so a name
// that exists is never reused or followed.
std::FILE* CreateBeside(const fs::path& target, fs::path& created, int& error) {
    std::random_device entropy;
    std::mt19937 pick(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name.append(target.filename().string()).append(".");
        name.append(std::to_string(pick() % 1000000)).append(".new");
        created = target;
        created.replace_filename(name);
        errno = 0;
        if (std::FILE* file = std::fopen(created.c_str(), "wbx")) return file;
        error = ErrnoOr(EIO);
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

bool WriteAll(std::FILE* file, std::string_view content, int& error) {
    errno = 0;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    if (!written) error = ErrnoOr(EIO);
    errno = 0;
    if (std::fflush(file) != 0 && written) error = ErrnoOr(EIO);
    const bool flushed = error == 0;
    errno = 0;
    if (std::fclose(file) != 0 && flushed) error = ErrnoOr(EIO);
    return error == 0;
}

// The new file gets the permissions of the one it replaces.
void KeepPermissions(const fs::path& target, const fs::path& created) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (!ec && fs::exists(status)) fs::permissions(created, status.permissions(), ec);
}
}  // namespace

ReplaceResult ReplaceFileContents(const std::string& path, std::string_view content) {
    const fs::path target = TargetOf(path);
    fs::path created;
    int error = 0;
    std::FILE* file = CreateBeside(target, created, error);
    if (!file) return {ReplaceStage::Create, error ? error : EEXIST};
    std::error_code ec;
    if (!WriteAll(file, content, error)) {
        fs::remove(created, ec);
        return {ReplaceStage::Write, error};
    }
    KeepPermissions(target, created);
    fs::rename(created, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(created, ignored);
        return {ReplaceStage::Rename, ec.value() ? ec.value() : EIO};
    }
    return {};
}

}  // namespace tavrok
