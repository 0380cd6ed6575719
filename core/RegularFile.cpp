#include "core/RegularFile.h"

// The open that never waits and the look at the opened descriptor need the POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/FileError.h"

namespace tavrok {

namespace {
int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

// 0 for a regular file (of this user, when only own files are taken), else the code that says
// what it is.
int KindError(const struct stat& status, FileOwner owner) {
    if (owner == FileOwner::OwnOnly && S_ISLNK(status.st_mode)) return LinkInPlaceError;
    if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : NotRegularFileError;
    if (owner == FileOwner::OwnOnly && status.st_uid != geteuid()) return ForeignFileError;
    return 0;
}
}  // namespace

OpenedFile OpenRegularFile(const std::string& path, FileOwner owner) {
    if (path.find('\0') != std::string::npos) return {nullptr, EINVAL, 0};
    const bool ownOnly = owner == FileOwner::OwnOnly;
    errno = 0;
    struct stat named {};
    if ((ownOnly ? lstat(path.c_str(), &named) : stat(path.c_str(), &named)) != 0)
        return {nullptr, ErrnoOr(ENOENT), 0};
    if (const int kind = KindError(named, owner)) return {nullptr, kind, 0};
    errno = 0;
    const int fd =
        open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (ownOnly ? O_NOFOLLOW : 0));
    if (fd < 0) return {nullptr, errno == ELOOP && ownOnly ? LinkInPlaceError : ErrnoOr(EIO), 0};
    struct stat opened {};
    int error = fstat(fd, &opened) != 0 ? ErrnoOr(EIO) : KindError(opened, owner);
    // A regular file reads the same with or without O_NONBLOCK; it is cleared all the same, so
    // the stream behaves as any other.
    if (error == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = ErrnoOr(EIO);
    std::FILE* file = error == 0 ? fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
        if (error == 0) error = ErrnoOr(EIO);
        close(fd);
        return {nullptr, error, 0};
    }
    return {FileHandle(file), 0, static_cast<std::uintmax_t>(opened.st_size)};
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return false;
    if (geteuid() == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool IsReadableRegularFile(const std::string& path) {
    return OpenRegularFile(path).File != nullptr;
}

}  // namespace tavrok
