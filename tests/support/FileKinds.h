#pragma once
// Puts something that is not a regular file where a reader expects one: a FIFO (whose open
// would wait for a writer for ever; the tests open its other end nowhere), a directory, or a
// device (a symbolic link to /dev/null, which needs no privilege to make).
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tavrok::test {

enum class FileKind { Fifo, Directory, Device };
constexpr FileKind NonRegularKinds[] = {FileKind::Fifo, FileKind::Directory, FileKind::Device};

inline const char* NameOf(FileKind kind) {
    switch (kind) {
        case FileKind::Fifo:
            return "FIFO";
        case FileKind::Directory:
            return "directory";
        case FileKind::Device:
            break;
    }
    return "device";
}
inline std::ostream& operator<<(std::ostream& os, FileKind kind) { return os << NameOf(kind); }

// Replaces whatever is at path by a thing of that kind.
inline void MakeNonRegular(const std::filesystem::path& path, FileKind kind) {
    std::filesystem::remove_all(path);
    bool made = false;
    switch (kind) {
        case FileKind::Fifo:
            made = mkfifo(path.c_str(), 0600) == 0;
            break;
        case FileKind::Directory:
            made = std::filesystem::create_directory(path);
            break;
        case FileKind::Device:
            std::filesystem::create_symlink("/dev/null", path);
            made = true;
            break;
    }
    if (!made)
        throw std::runtime_error("cannot make a " + std::string(NameOf(kind)) + " at " +
                                 path.string());
}

// The reason a reader gives for it.
inline std::string ReasonFor(FileKind kind) {
    return kind == FileKind::Directory ? "Is a directory" : "not a regular file";
}

}  // namespace tavrok::test
