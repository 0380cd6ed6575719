/*
 * Names, locks, finds and retires the recovery files that editors keep in one directory. A file's
 * name carries a hash of its level path and a process id: the hash ties it to a level before the
 * file is read, and the id leads to the lock file that shows whether its editor still runs.
 * FindRecoveries puts these together, and its results are what DeclineRecovery and AdoptRecovery
 * take. The directory has to exist before a lock can be held in it, so MakeStateDirectory comes
 * before Hold.
 */
#include "core/RecoveryStore.h"

// The owner-only directory, the lock of a running editor and the looks at what a name is need
// the POSIX file calls.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/FileError.h"
#include "core/Settings.h"
#include "core/Text.h"

namespace tavrok {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NameBytes = 64;
constexpr std::size_t HashDigits = 16;
constexpr std::string_view RecoveryExtension = ".recovery";
constexpr std::string_view DeclinedExtension = ".declined";
constexpr std::string_view LockPrefix = "editor.";
constexpr std::string_view LockExtension = ".lock";

// Keeps a failure from being returned as 0, which means success to the callers, when errno was not
// set.
int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

std::string HashText(std::string_view absolutePath) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hash(HashDigits, '0');
    uint64_t value = StableHash(absolutePath);  // the same path, the same name
    // Fills in the digits from the last to the first, four bits at a time, so leading zeros stay:
    // the value 0x2f gives fourteen '0' and then "2f".
    for (std::size_t i = HashDigits; i-- > 0; value >>= 4) hash[i] = Hex[value & 15];
    return hash;
}

std::string LockPathOf(const std::string& dir, long processId) {
    return (fs::path(dir) /
            (std::string(LockPrefix) + std::to_string(processId) + std::string(LockExtension)))
        .string();
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// from_chars accepts a leading minus sign, so callers test AllDigits first. What is left to catch
// here is a number too large for a long.
std::optional<long> ProcessIdOf(std::string_view digits) {
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The parts of a recovery file's name: "<name>.<hash>.<pid>.recovery" (or ".declined").
struct RecoveryName {
    std::string Hash;
    long ProcessId = 0;
    bool Declined = false;
};
// Works from the right, because the level's own file name may hold dots.
// "my.lev.0123456789abcdef.42.recovery" loses its extension, then gives process id 42, then the
// 16-character hash; the remaining "my.lev" is not looked at.
std::optional<RecoveryName> ParseRecoveryName(std::string_view name) {
    RecoveryName parsed;
    if (name.ends_with(DeclinedExtension)) {
        parsed.Declined = true;
        name.remove_suffix(DeclinedExtension.size());
    } else if (name.ends_with(RecoveryExtension)) {
        name.remove_suffix(RecoveryExtension.size());
    } else {
        return std::nullopt;
    }
    const std::size_t pidDot = name.rfind('.');
    if (pidDot == std::string_view::npos || !AllDigits(name.substr(pidDot + 1)))
        return std::nullopt;
    const auto processId = ProcessIdOf(name.substr(pidDot + 1));
    if (!processId) return std::nullopt;
    parsed.ProcessId = *processId;
    name = name.substr(0, pidDot);
    const std::size_t hashDot = name.rfind('.');
    if (hashDot == std::string_view::npos || name.size() - hashDot - 1 != HashDigits)
        return std::nullopt;
    parsed.Hash = std::string(name.substr(hashDot + 1));
    return parsed;
}

// True when the editor of that process still runs: it holds the lock of its lock file. This
// process's own id, at a search, is that of an editor that ran before with the same id.
bool EditorRuns(const std::string& dir, long processId) {
    // flock belongs to the open file, not to the process, so a second open of this process's own
    // lock file would be refused by the lock it holds itself. The own id is therefore answered
    // without a try.
    if (processId == static_cast<long>(getpid())) return false;
    const std::string path = LockPathOf(dir, processId);
    // O_NOFOLLOW refuses a link in place of the lock file, and O_NONBLOCK keeps the open from
    // waiting on a FIFO.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Tries for a shared lock without waiting; EWOULDBLOCK means that another open file holds the
    // exclusive one. A lock granted here goes again with the close.
    const bool locked = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return locked;
}

// A recovery without a level file counts as newer. Equal times do not, and a recovery whose own
// time cannot be read is passed over.
bool NewerThanItsLevel(const fs::path& recoveryPath, const std::string& levelPath) {
    if (levelPath.empty()) return true;
    std::error_code error;
    const auto recoveryTime = fs::last_write_time(recoveryPath, error);
    if (error) return false;
    const auto levelTime = fs::last_write_time(levelPath, error);
    // The level file's time cannot be read when that file is gone, and the recovery then counts as
    // newer.
    return error || recoveryTime > levelTime;
}

// The level file the recovery is kept for, judged by the hash in its name; what it records is
// taken only when it gives that hash and can be a level file of the editor.
void JudgeLevelFile(FoundRecovery& found, const std::string& nameHash,
                    const std::optional<std::string>& levelPath) {
    // The caller has already matched the name's hash against this argument, so the recorded path
    // is not needed.
    if (levelPath) {
        found.LevelFile = *levelPath;
        return;
    }
    const std::string& recorded = found.recovery.LevelPath;
    // Both LevelFile and Refused stay empty: the level belongs to no file, which is not a refusal.
    if (recorded.empty()) return;
    // The name was made from the hash of the absolute path, so the recorded path has to be in that
    // same form to give it.
    if (HashText(recorded) != nameHash) {
        found.Refused = "it names another file than the one it is kept for";
    } else if (const std::string problem = LastFileProblem(recorded); !problem.empty()) {
        found.Refused = "its level file's " + problem;
    } else {
        found.LevelFile = recorded;
    }
}

}  // namespace

std::string StateDirectoryOf(const char* xdgStateHome, const char* home) {
    // The rules ignore a relative $XDG_STATE_HOME.
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/')
        return (fs::path(xdgStateHome) / "tavrok").string();
    if (home != nullptr && home[0] == '/')
        return (fs::path(home) / ".local" / "state" / "tavrok").string();
    return "";
}

std::string StateDirectory() {
    return StateDirectoryOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string AbsoluteLevelPath(const std::string& levelPath) {
    if (levelPath.empty()) return "";
    std::error_code error;
    const fs::path absolute = fs::absolute(levelPath, error);
    // Normalizing works on the text alone: "a/../b.lev" under /home/u becomes "/home/u/b.lev". The
    // file need not exist, and different spellings of one path get the same hash.
    return error ? levelPath : absolute.lexically_normal().string();
}

std::string RecoveryPathOf(const std::string& dir, const std::string& levelPath, long processId) {
    const std::string absolute = AbsoluteLevelPath(levelPath);
    std::string name = absolute.empty()
                           ? std::string("untitled")
                           : fs::path(absolute).filename().string().substr(0, NameBytes);
    // Keeps the name from starting with a dot: ".x.lev" becomes "level.x.lev". The name is empty
    // when the path ends in '/'.
    if (name.empty() || name[0] == '.') name.insert(0, "level");
    return (fs::path(dir) / (name + "." + HashText(absolute) + "." + std::to_string(processId) +
                             std::string(RecoveryExtension)))
        .string();
}

std::string OwnRecoveryPathOf(const std::string& dir, const std::string& levelPath) {
    return RecoveryPathOf(dir, levelPath, static_cast<long>(getpid()));
}

int MakeStateDirectory(const std::string& dir) {
    if (dir.empty()) return ENOENT;
    std::error_code error;
    // Only the parents are made here, with the usual permissions. A failure is not looked at,
    // since the mkdir that follows then fails with a code of its own.
    fs::create_directories(fs::path(dir).parent_path(), error);
    errno = 0;
    // EEXIST is no failure yet: whatever has the name is checked through the descriptor below.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return ErrnoOr(EIO);
    errno = 0;
    // The checks and the fchmod go through one descriptor, so they concern the same object even if
    // the name changes hands in between.
    const int fd = open(dir.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return LinkInPlaceError;
        return ErrnoOr(EIO);
    }
    struct stat status {};
    int result = fstat(fd, &status) != 0 ? ErrnoOr(EIO) : 0;
    if (result == 0 && !S_ISDIR(status.st_mode)) result = ENOTDIR;
    if (result == 0 && status.st_uid != geteuid()) result = ForeignFileError;
    // The mask takes in the setuid, setgid and sticky bits, so 02700 is set back to 0700 too.
    if (result == 0 && (status.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0)
        result = ErrnoOr(EIO);
    close(fd);
    return result;
}

// Closing gives up the lock but leaves its file in place; in this class only Release removes it.
RecoveryLock::~RecoveryLock() {
    if (fd_ >= 0) close(fd_);
}

int RecoveryLock::Hold(const std::string& dir) {
    if (fd_ >= 0) return 0;
    const std::string path = LockPathOf(dir, static_cast<long>(getpid()));
    errno = 0;
    // A file left by an earlier process with the same id is opened and used again. O_CLOEXEC keeps
    // the descriptor out of programs started from here, which could otherwise hold the lock after
    // the editor has ended.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ELOOP ? LinkInPlaceError : ErrnoOr(EIO);
    struct stat status {};
    int result = fstat(fd, &status) != 0 ? ErrnoOr(EIO) : 0;
    if (result == 0 && !S_ISREG(status.st_mode)) result = NotRegularFileError;
    if (result == 0 && status.st_uid != geteuid()) result = ForeignFileError;
    if (result == 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) result = ErrnoOr(EIO);
    if (result != 0) {
        close(fd);
        return result;
    }
    // The members are set only after every check has passed, so fd_ >= 0 means that the lock is
    // held.
    fd_ = fd;
    path_ = path;
    return 0;
}

void RecoveryLock::Release() {
    if (fd_ < 0) return;
    // The name goes while the lock is still held, so no other process finds the file there
    // unlocked.
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
    path_.clear();
}

std::vector<FoundRecovery> FindRecoveries(const std::string& dir, const PluginList& plugins,
                                          const Level& blank,
                                          const std::optional<std::string>& levelPath) {
    const std::string wantedHash =
        levelPath ? HashText(AbsoluteLevelPath(*levelPath)) : std::string();
    std::vector<std::pair<fs::file_time_type, FoundRecovery>> found;
    std::error_code error;
    // Errors end the loop instead of throwing, so a directory that is missing gives an empty list.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::optional<RecoveryName> name = ParseRecoveryName(path.filename().string());
        if (!name || (levelPath && name->Hash != wantedHash)) continue;
        // Has an error code of its own, because the loop stops on the other one: a file that
        // vanishes in between costs only its own entry.
        std::error_code timeError;
        const auto time = fs::last_write_time(path, timeError);
        if (timeError) continue;
        std::optional<Recovery> recovery = ReadRecoveryFile(path.string(), plugins, blank);
        if (!recovery) continue;
        // The values go by position and must follow the order of the fields in FoundRecovery.
        FoundRecovery entry{path.string(),
                            name->Declined,
                            EditorRuns(dir, name->ProcessId),
                            std::move(*recovery),
                            "",
                            ""};
        // Has to run before the time check, which reads LevelFile. A refused path leaves that
        // empty, so the recovery counts as newer and is still listed, with its reason.
        JudgeLevelFile(entry, name->Hash, levelPath);
        if (!NewerThanItsLevel(path, entry.LevelFile)) continue;
        found.emplace_back(time, std::move(entry));
    }
    // Uses the times read in the loop, so the order cannot shift during the sort; files of equal
    // time stay in directory order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<FoundRecovery> newestFirst;
    for (auto& [time, entry] : found) newestFirst.push_back(std::move(entry));
    return newestFirst;
}

void DeclineRecovery(const FoundRecovery& found) {
    std::error_code error;
    if (found.Declined) {
        fs::remove(found.Path, error);
        return;
    }
    fs::path declined = found.Path;
    // Only the part from the last dot changes: "a.lev.<hash>.42.recovery" becomes
    // "a.lev.<hash>.42.declined", so ParseRecoveryName still finds the hash and the process id.
    declined.replace_extension(DeclinedExtension);
    fs::rename(found.Path, declined, error);
}

std::string AdoptRecovery(const std::string& dir, const FoundRecovery& found) {
    const std::string own = OwnRecoveryPathOf(dir, found.LevelFile);
    // The names are equal when the earlier editor had the process id that this one has now.
    if (own == found.Path) return own;
    struct stat existing {};
    // rename would silently replace a file of that name. lstat looks at a link itself, so a link
    // that leads nowhere also counts as taken.
    if (lstat(own.c_str(), &existing) == 0) return found.Path;  // a name never replaced
    return rename(found.Path.c_str(), own.c_str()) == 0 ? own : found.Path;
}

// Goes through the directory once to collect process ids and removes files only afterwards, since
// a recovery file may be listed after the lock file of its editor.
void RemoveStaleLocks(const std::string& dir) {
    std::vector<long> locks;
    std::vector<long> withRecovery;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (const auto recovery = ParseRecoveryName(name)) {
            withRecovery.push_back(recovery->ProcessId);
        } else if (name.starts_with(LockPrefix) && name.ends_with(LockExtension)) {
            // "editor.123.lock" leaves "123". In "editor.lock" the two parts share a dot, so the
            // unsigned length wraps round and substr gives "lock", which fails the digit test.
            const std::string_view digits = std::string_view(name).substr(
                LockPrefix.size(), name.size() - LockPrefix.size() - LockExtension.size());
            if (const auto processId = AllDigits(digits) ? ProcessIdOf(digits) : std::nullopt)
                locks.push_back(*processId);
        }
    }
    for (const long processId : locks) {
        // The own id needs its own test: EditorRuns answers false for it, and the lock this
        // process may hold would lose its file.
        if (processId == static_cast<long>(getpid()) || EditorRuns(dir, processId) ||
            std::find(withRecovery.begin(), withRecovery.end(), processId) != withRecovery.end())
            continue;
        const std::string path = LockPathOf(dir, processId);
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid())
            unlink(path.c_str());
    }
}

}  // namespace tavrok
