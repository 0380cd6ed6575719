#pragma once
// Every reader of the suite opens its files through here. Only a regular file is opened: a
// FIFO's open would wait for a writer for ever, and a device or a directory is no file of the
// suite. The name is looked at before it is opened, the open itself never waits, and the
// opened descriptor is looked at again, since the name may have changed in between.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tavrok {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct OpenedFile {
    FileHandle File;  // open for reading in binary mode; null on failure
    // On failure the I/O error code (errno), EISDIR for a directory, NotRegularFileError
    // (core/FileError.h) for a FIFO, a device or a socket, EINVAL for a name holding a NUL byte
    // (the system would read it cut at that byte, which names another file).
    int Error = 0;
    std::uintmax_t Size = 0;  // the file's size when it was opened
};

// Which regular files a reader takes. A private file of the suite (a recovery file) is taken
// only when the name itself is a regular file of the user running the program: a symbolic link
// in its place fails with LinkInPlaceError, another user's file with ForeignFileError.
enum class FileOwner { Anyone, OwnOnly };

OpenedFile OpenRegularFile(const std::string& path, FileOwner owner = FileOwner::Anyone);

// True when the path names a file (through a link, the file it points at) that the user may
// not write: without write permission for the user, and for the superuser, who may write
// anything, without any write permission bit at all. A save does not replace such a file.
bool IsReadOnlyFile(const std::string& path);

// True when the path names a regular file that can be opened for reading.
bool IsReadableRegularFile(const std::string& path);

}  // namespace tavrok
