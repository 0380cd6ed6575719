#include "core/RegularFile.h"

// The open that never waits and the look at the opened descriptor need the POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// The descriptor of the regular file at the path, opened for reading without waiting, and its
// status; -1 and the error code when it is not one.
int OpenRegularDescriptor(const std::string& path, FileOwner owner, struct stat& opened,
                          int& error) {
    if (path.find('\0') != std::string::npos) {
        error = EINVAL;
        return -1;
    }
    const bool ownOnly = owner == FileOwner::OwnOnly;
    errno = 0;
    struct stat named {};
    if ((ownOnly ? lstat(path.c_str(), &named) : stat(path.c_str(), &named)) != 0) {
        error = ErrnoOr(ENOENT);
        return -1;
    }
    if ((error = KindError(named, owner)) != 0) return -1;
    errno = 0;
    const int fd =
        open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (ownOnly ? O_NOFOLLOW : 0));
    if (fd < 0) {
        error = errno == ELOOP && ownOnly ? LinkInPlaceError : ErrnoOr(EIO);
        return -1;
    }
    error = fstat(fd, &opened) != 0 ? ErrnoOr(EIO) : KindError(opened, owner);
    if (error != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

OpenedFile OpenRegularFile(const std::string& path, FileOwner owner) {
    struct stat opened {};
    int error = 0;
    const int fd = OpenRegularDescriptor(path, owner, opened, error);
    if (fd < 0) return {nullptr, error, 0};
    // A regular file reads the same with or without O_NONBLOCK; it is cleared all the same, so
    // the stream behaves as any other.
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = ErrnoOr(EIO);
    std::FILE* file = error == 0 ? fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
        if (error == 0) error = ErrnoOr(EIO);
        close(fd);
        return {nullptr, error, 0};
    }
    return {FileHandle(file), 0, static_cast<std::uintmax_t>(opened.st_size)};
}

FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes, FileOwner owner) {
    struct stat opened {};
    FileContents contents;
    const int fd = OpenRegularDescriptor(path, owner, opened, contents.Error);
    if (fd < 0) return contents;
    contents.Opened = true;
    // Room for the whole file and one byte more: a read that gives exactly the size the file
    // had when it was opened has read it all. A file that grows meanwhile is read on to its end,
    // up to the limit; one that shrinks, to the read that finds its end. A size of 0 may say
    // nothing of what the file holds (the system's status files), so it gets a page to start.
    const auto fileSize = static_cast<std::uintmax_t>(std::max<off_t>(opened.st_size, 0));
    std::size_t capacity =
        fileSize == 0 ? std::min<std::size_t>(4096, maxBytes + 1)
                      : static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, maxBytes)) + 1;
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    std::size_t size = 0;
    for (;;) {
        errno = 0;
        const ssize_t got = read(fd, bytes.get() + size, capacity - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            contents.Error = ErrnoOr(EIO);
            break;
        }
        size += static_cast<std::size_t>(got);
        if (size > maxBytes) {
            contents.Error = EFBIG;
            break;
        }
        if (got == 0 || size == fileSize) {
            contents.Bytes = std::move(bytes);
            contents.Size = size;
            break;
        }
        if (size == capacity) {
            const std::size_t larger = std::min(capacity * 2, maxBytes + 1);
            auto grown = std::make_unique_for_overwrite<uint8_t[]>(larger);
            std::memcpy(grown.get(), bytes.get(), size);
            bytes = std::move(grown);
            capacity = larger;
        }
    }
    close(fd);
    return contents;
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
