#pragma once
// Where the editor's autosaves live and how they are found again: in the user's state directory
// by the XDG base directory rules ($XDG_STATE_HOME/tavrok when that is an absolute path, else
// ~/.local/state/tavrok), owner-only (0700), each recovery file owner-only (0600) and written
// and read only as a regular file of the user's own, never through a link.
//
// Every running editor writes recovery files of its own, named for the level file and the
// editor's process, and holds a lock for as long as it runs, so two editors on one level keep
// both works and a running editor's file is never offered to another. A recovery file is never
// put in the place of a level file: it is offered back at the next start and the user saves it.
#include <optional>
#include <string>
#include <vector>

#include "RecoveryFile.h"

namespace tavrok {

// The tavrok state directory from the two variables (either may be null); empty when neither
// gives an absolute directory.
std::string StateDirectoryOf(const char* xdgStateHome, const char* home);
// The same from the environment.
std::string StateDirectory();

// The absolute form of a level path, as a recovery file records it; empty stays empty (a level
// that belongs to no file).
std::string AbsoluteLevelPath(const std::string& levelPath);

// The recovery file an editor process writes for a level file in dir: the level's file name
// (its first 64 bytes; "untitled" for a level without a file), a dot, a hash of its absolute
// path in 16 hex digits, a dot, the process id, ".recovery". Declined once, it is kept under
// ".declined" in place of ".recovery" for one more start.
std::string RecoveryPathOf(const std::string& dir, const std::string& levelPath, long processId);
// The same for this process.
std::string OwnRecoveryPathOf(const std::string& dir, const std::string& levelPath);

// Creates the directory owner-only when it is missing and makes it owner-only when it is not.
// 0 when it is ready; otherwise why not: LinkInPlaceError for a link, ForeignFileError for
// another user's directory, ENOTDIR for something else, or the system's code.
int MakeStateDirectory(const std::string& dir);

// The lock a running editor holds on its recovery files ("editor.<pid>.lock" in dir), from its
// first autosave until it ends.
class RecoveryLock {
  public:
    RecoveryLock() = default;
    ~RecoveryLock();
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;

    // Takes the lock in dir when it is not held yet; 0 when held, else why not.
    int Hold(const std::string& dir);
    // Lets go of the lock and removes its file: the editor ends.
    void Release();

  private:
    int fd_ = -1;
    std::string path_;
};

struct FoundRecovery {
    std::string Path;  // the recovery file
    bool Declined = false;
    bool InUse = false;  // its editor still runs: left alone
    Recovery recovery;
    // The level file it is kept for, as its name's hash confirms: the level argument, or the
    // path the file records when that path gives the name's hash, fits a file name of the
    // editor and holds no control character. Empty for a level without a file, and when the
    // recorded path is refused (Refused says why).
    std::string LevelFile;
    std::string Refused;
};
// The whole recovery files in dir that are newer than their level file (or whose level file is
// gone), newest first; with levelPath, only that level's (by the hash in their names). Damaged
// files, links, files of other users and whatever is not a recovery file are passed over.
std::vector<FoundRecovery> FindRecoveries(const std::string& dir, const PluginList& plugins,
                                          const Level& blank,
                                          const std::optional<std::string>& levelPath);
// Declined once, a recovery file waits for one more start; declined again, it goes.
void DeclineRecovery(const FoundRecovery& found);
// A restored recovery file becomes this editor's own, under the name of its level file.
// The path it has now (the old one when the rename failed).
std::string AdoptRecovery(const std::string& dir, const FoundRecovery& found);
// Removes the lock files of editors that no longer run and left no recovery file.
void RemoveStaleLocks(const std::string& dir);

}  // namespace tavrok
