#include "core/SafeFileWrite.h"

// The exclusive create, the lock that tells a running save from a killed one and the names
// relative to an open directory need the POSIX file calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "core/FileError.h"

namespace tavrok {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NamePrefixBytes = 16;  // of the target's name, so a user sees whose it is
constexpr std::size_t RandomChars = 6;
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr int CreateTries = 100;

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

// FNV-1a over the whole name: two targets whose names share their first 16 bytes still get
// temporary names of their own.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The part every temporary name of one target starts with: ".castle.lev~1a2b3c4d.". The prefix
// is cut at a character boundary, so a UTF-8 name stays readable.
std::string TemporaryStem(std::string_view targetName) {
    std::size_t length = std::min(targetName.size(), NamePrefixBytes);
    if (length < targetName.size()) {
        while (length > 0 && (static_cast<unsigned char>(targetName[length]) & 0xC0) == 0x80)
            --length;
    }
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(NameHash(targetName)));
    std::string stem = ".";
    stem.append(targetName.substr(0, length)).append("~").append(hash).append(".");
    return stem;
}

bool IsRandomChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool IsTemporaryNameOf(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + RandomChars + TemporarySuffix.size()) return false;
    if (!name.starts_with(stem) || !name.ends_with(TemporarySuffix)) return false;
    const std::string_view random = name.substr(stem.size(), RandomChars);
    return std::all_of(random.begin(), random.end(), IsRandomChar);
}

std::string RandomPart() {
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 pick(entropy());
    std::string part;
    for (std::size_t i = 0; i < RandomChars; ++i)
        part.push_back(Alphabet[pick() % Alphabet.size()]);
    return part;
}

// True when name in directory is still the file open as fd (no one removed or replaced it).
bool StillNamed(int directory, const std::string& name, int fd) {
    struct stat named {
    }, opened{};
    return fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// A temporary file whose lock can be taken belongs to a save that no longer runs: a running
// save holds its lock from the create to the rename.
void RemoveIfAbandoned(int directory, const std::string& name) {
    const int fd = openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(directory, name, fd))
        unlinkat(directory, name.c_str(), 0);
    close(fd);
}

void RemoveLeftovers(int directory, const std::string& stem) {
    const int scan = dup(directory);
    if (scan < 0) return;
    DIR* listing = fdopendir(scan);
    if (listing == nullptr) {
        close(scan);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(listing)) {
        if (IsTemporaryNameOf(entry->d_name, stem)) leftovers.emplace_back(entry->d_name);
    }
    closedir(listing);
    for (const std::string& name : leftovers) RemoveIfAbandoned(directory, name);
}

// A symbolic link is kept: the file it points at is the one replaced.
fs::path TargetOf(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) return target;
    }
    return fs::path(path);
}

}  // namespace

SafeFileWrite::SafeFileWrite(const std::string& path, SafeWriteMode mode) : mode_(mode) {
    Open(path);
}

int SafeFileWrite::PlaceError() const {
    const bool isPrivate = mode_ == SafeWriteMode::Private;
    struct stat existing {};
    if (fstatat(directory_, targetName_.c_str(), &existing, isPrivate ? AT_SYMLINK_NOFOLLOW : 0) !=
        0)
        return 0;
    if (isPrivate && S_ISLNK(existing.st_mode)) return LinkInPlaceError;
    if (!S_ISREG(existing.st_mode)) return S_ISDIR(existing.st_mode) ? EISDIR : NotRegularFileError;
    if (isPrivate && existing.st_uid != geteuid()) return ForeignFileError;
    return 0;
}

void SafeFileWrite::Open(const std::string& path) {
    const fs::path target = mode_ == SafeWriteMode::Private ? fs::path(path) : TargetOf(path);
    targetName_ = target.filename().string();
    if (targetName_.empty()) return Fail(SafeWriteStage::Create, path.empty() ? ENOENT : EISDIR);
    const fs::path parent = target.parent_path();
    const std::string directoryPath = parent.empty() ? "." : parent.string();
    directory_ = open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0) return Fail(SafeWriteStage::Create, ErrnoOr(EIO));

    if (const int error = PlaceError()) return Fail(SafeWriteStage::Rename, error);

    const std::string stem = TemporaryStem(targetName_);
    RemoveLeftovers(directory_, stem);
    for (int attempt = 0; attempt < CreateTries; ++attempt) {
        std::string name = stem + RandomPart() + std::string(TemporarySuffix);
        errno = 0;
        const int fd = openat(directory_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              mode_ == SafeWriteMode::Private ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            return Fail(SafeWriteStage::Create, ErrnoOr(EIO));
        }
        // Another save's clean-up may have taken the name away between the create and the
        // lock; then this file is not ours to fill.
        if (flock(fd, LOCK_EX) != 0 || !StillNamed(directory_, name, fd)) {
            close(fd);
            continue;
        }
        file_ = fd;
        temporaryName_ = std::move(name);
        temporaryPath_ = (parent.empty() ? fs::path(temporaryName_) : parent / temporaryName_);
        return;
    }
    Fail(SafeWriteStage::Create, EEXIST);
}

SafeFileWrite::~SafeFileWrite() {
    Discard();
    if (directory_ >= 0) close(directory_);
}

void SafeFileWrite::Fail(SafeWriteStage stage, int error) {
    if (result_.Ok()) result_ = {stage, error};
    Discard();
}

void SafeFileWrite::Discard() {
    if (file_ < 0) return;
    unlinkat(directory_, temporaryName_.c_str(), 0);
    close(file_);
    file_ = -1;
    temporaryPath_.clear();
}

bool SafeFileWrite::Write(std::string_view bytes) {
    if (!Ok()) return false;
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t written = write(file_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Fail(SafeWriteStage::Write, ErrnoOr(EIO));
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

SafeWriteResult SafeFileWrite::Commit() {
    if (!Ok()) return result_;
    errno = 0;
    if (fsync(file_) != 0) {
        Fail(SafeWriteStage::Write, ErrnoOr(EIO));
        return result_;
    }
    if (mode_ == SafeWriteMode::Private) {
        if (const int error = PlaceError()) {
            Fail(SafeWriteStage::Rename, error);
            return result_;
        }
        fchmod(file_, 0600);
    } else {
        struct stat old {};
        if (fstatat(directory_, targetName_.c_str(), &old, 0) == 0)
            fchmod(file_, old.st_mode & 07777);
    }
    errno = 0;
    if (renameat(directory_, temporaryName_.c_str(), directory_, targetName_.c_str()) != 0) {
        Fail(SafeWriteStage::Rename, ErrnoOr(EIO));
        return result_;
    }
    // The name now belongs to the target: closing the file releases the lock, nothing is removed.
    close(file_);
    file_ = -1;
    temporaryPath_.clear();
    return result_;
}

SafeWriteResult SafeWriteFile(const std::string& path, std::string_view content,
                              SafeWriteMode mode) {
    SafeFileWrite file(path, mode);
    file.Write(content);
    return file.Commit();
}

}  // namespace tavrok
