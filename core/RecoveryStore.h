#pragma once
// Where the editor's autosaves live and how they are found again: one recovery file per level
// file, in the user's state directory by the XDG base directory rules ($XDG_STATE_HOME/tavrok
// when that is an absolute path, else ~/.local/state/tavrok). A recovery file is never put in
// the place of a level file: it is offered back at the next start and the user saves it.
#include <optional>
#include <string>

#include "RecoveryFile.h"

namespace tavrok {

// The tavrok state directory from the two variables (either may be null); empty when neither
// gives an absolute directory.
std::string StateDirectoryOf(const char* xdgStateHome, const char* home);
// The same from the environment.
std::string StateDirectory();

// The recovery file of a level file in dir: the level's file name (its first 64 bytes), a dot,
// a hash of its absolute path in 16 hex digits, ".recovery". Declined once, it is kept under
// ".declined" in place of ".recovery" for one more start.
std::string RecoveryPathOf(const std::string& dir, const std::string& levelPath);
std::string DeclinedPathOf(const std::string& dir, const std::string& levelPath);
// The absolute form of a level path, as a recovery file records it.
std::string AbsoluteLevelPath(const std::string& levelPath);

// Creates the directory (owner only) when it is missing; false when it cannot.
bool MakeStateDirectory(const std::string& dir);

struct FoundRecovery {
    std::string Path;  // the recovery file
    bool Declined = false;
    Recovery recovery;
};
// The newest whole recovery file in dir that is newer than its level file (or whose level file
// is gone); with levelPath, only that level's. Damaged files are passed over.
std::optional<FoundRecovery> FindRecovery(const std::string& dir, const PluginList& plugins,
                                          const Level& blank,
                                          const std::optional<std::string>& levelPath);
// Declined once, a recovery file waits for one more start; declined again, it goes.
void DeclineRecovery(const FoundRecovery& found);
// Removes both recovery files of the level file.
void RemoveRecovery(const std::string& dir, const std::string& levelPath);

}  // namespace tavrok
