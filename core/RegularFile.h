#pragma once
// Every reader of the suite opens its files through here. Only a regular file is opened: a
// FIFO's open would wait for a writer for ever, and a device or a directory is no file of the
// suite. The name is looked at before it is opened, the open itself never waits, and the
// opened descriptor is looked at again, since the name may have changed in between.
#include <cstddef>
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

// A whole regular file, opened by the same rules as OpenRegularFile and read with plain reads
// into memory: in one read where its size holds, so a file costs no more to read than its open
// and its bytes.
struct FileContents {
    std::unique_ptr<uint8_t[]> Bytes;  // null on failure
    std::size_t Size = 0;
    // On failure OpenRegularFile's error code, EFBIG for a file larger than the limit, or the
    // read's errno.
    int Error = 0;
    bool Opened = false;  // false when it failed before a byte could be read
};

FileContents ReadRegularFile(const std::string& path, std::size_t maxBytes,
                             FileOwner owner = FileOwner::Anyone);

// True when the path names a file (through a link, the file it points at) that the user may
// not write: without write permission for the user, and for the superuser, who may write
// anything, without any write permission bit at all. A save does not replace such a file.
bool IsReadOnlyFile(const std::string& path);

// True when the path names a regular file that can be opened for reading.
bool IsReadableRegularFile(const std::string& path);

}  // namespace tavrok
