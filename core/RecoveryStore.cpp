/*
 * Names the recovery files of a level, picks the one worth offering back, and turns down or
 * removes it. BaseNameOf builds the common part of both names, so a waiting and a declined
 * recovery differ in the extension alone, and finding, declining and removing all rely on that.
 * Nothing is kept in memory between calls: a recovery's state is its extension and its
 * modification time on disk.
 */
#include "core/RecoveryStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tavrok {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NameBytes = 64;
constexpr std::string_view RecoveryExtension = ".recovery";
constexpr std::string_view DeclinedExtension = ".declined";

// FNV-1a, 64 bits: the same path gives the same name in every run.
uint64_t PathHash(std::string_view path) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : path) {
        // Without the cast, a byte such as 0xC3 would be sign-extended where char is signed, and
        // the xor would flip the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string BaseNameOf(const std::string& dir, const std::string& levelPath) {
    const std::string absolute = AbsoluteLevelPath(levelPath);
    std::string name = fs::path(absolute).filename().string().substr(0, NameBytes);
    // ".lev" becomes "level.lev", so the recovery file is not a hidden one. The longest result is
    // 64 + 5 bytes, a dot, 16 digits and a 9-byte extension: 95 bytes.
    if (name.empty() || name[0] == '.') name.insert(0, "level");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hash(16, '0');
    uint64_t value = PathHash(absolute);
    // Filled from the last digit back, so leading zeros stay: 0x1f gives fourteen zeros and "1f".
    for (std::size_t i = 16; i-- > 0; value >>= 4) hash[i] = Hex[value & 15];
    return (fs::path(dir) / (name + "." + hash)).string();
}

bool NewerThanItsLevel(const fs::path& recoveryPath, const std::string& levelPath) {
    std::error_code error;
    const auto recoveryTime = fs::last_write_time(recoveryPath, error);
    if (error) return false;
    const auto levelTime = fs::last_write_time(levelPath, error);
    // A level time that cannot be read counts as a level that is gone; equal times do not count as
    // newer.
    return error || recoveryTime > levelTime;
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
    std::error_code error;
    const fs::path absolute = fs::absolute(levelPath, error);
    // Normalised as text: "/maps/old/../a.lev" and "/maps/a.lev" share one recovery file, while a
    // symbolic link and its target get one each.
    return error ? levelPath : absolute.lexically_normal().string();
}

std::string RecoveryPathOf(const std::string& dir, const std::string& levelPath) {
    return BaseNameOf(dir, levelPath) + std::string(RecoveryExtension);
}

std::string DeclinedPathOf(const std::string& dir, const std::string& levelPath) {
    return BaseNameOf(dir, levelPath) + std::string(DeclinedExtension);
}

bool MakeStateDirectory(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code error;
    if (fs::is_directory(dir, error)) return true;
    if (!fs::create_directories(dir, error)) return false;
    // Parents created on the way keep their default permissions, and so does a directory that
    // already existed.
    fs::permissions(dir, fs::perms::owner_all, error);
    return true;
}

std::optional<FoundRecovery> FindRecovery(const std::string& dir, const PluginList& plugins,
                                          const Level& blank,
                                          const std::optional<std::string>& levelPath) {
    std::optional<FoundRecovery> newest;
    fs::file_time_type newestTime{};
    std::error_code error;
    // A missing directory sets error at once, which gives nullopt; an error while stepping ends
    // the scan with what was found so far.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const bool declined = path.extension() == DeclinedExtension;
        if (!declined && path.extension() != RecoveryExtension) continue;
        if (levelPath && path.string() != RecoveryPathOf(dir, *levelPath) &&
            path.string() != DeclinedPathOf(dir, *levelPath))
            continue;
        std::error_code timeError;
        const auto time = fs::last_write_time(path, timeError);
        // Checked before the read, so a file that cannot win is not loaded; on equal times the
        // first one listed stays.
        if (timeError || (newest && time <= newestTime)) continue;
        std::optional<Recovery> recovery = ReadRecoveryFile(path.string(), plugins, blank);
        if (!recovery || !NewerThanItsLevel(path, recovery->LevelPath)) continue;
        // Set only after every check has passed, so a newer damaged file does not hide an older
        // whole one.
        newest = FoundRecovery{path.string(), declined, std::move(*recovery)};
        newestTime = time;
    }
    return newest;
}

void DeclineRecovery(const FoundRecovery& found) {
    std::error_code error;
    if (found.Declined) {
        fs::remove(found.Path, error);
        return;
    }
    fs::path declined = found.Path;
    declined.replace_extension(DeclinedExtension);
    // The rename keeps the modification time, so FindRecovery can still judge the file against its
    // level. It replaces a declined file already there for that level.
    fs::rename(found.Path, declined, error);
}

void RemoveRecovery(const std::string& dir, const std::string& levelPath) {
    std::error_code error;
    fs::remove(RecoveryPathOf(dir, levelPath), error);
    fs::remove(DeclinedPathOf(dir, levelPath), error);
}

}  // namespace tavrok
