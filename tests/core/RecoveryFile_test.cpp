#include "core/RecoveryFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "core/FileError.h"
#include "core/RecoveryStore.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Also serves as the level argument of the reading functions, so what they return is compared
// against levels grown from the same blank state.
Level BlankLevel() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    return level;
}

// A level that is easy to tell apart by its number n.
Level NumberedLevel(int n) {
    Level level = BlankLevel();
    level.LevelName = "Work number " + std::to_string(n);
    // Fills 1 to GridSize cells, so the row stays inside the grid for any n from 0 up: n = 0 sets
    // cell 1 alone. Numbers that differ by GridSize get the same row, but their names and messages
    // still differ.
    for (int x = 1; x <= 1 + n % GridSize; ++x) SetBlockField(level, BlockField::Shape, 16, x, 3);
    AddMessage(level, 2, 3, 2, "message of work " + std::to_string(n));
    return level;
}

// Explicit times keep the order of files independent of how fast the test runs and how fine the
// file system's clock is. A negative value lies in the past.
void SetFileTime(const std::string& path, int secondsFromNow) {
    fs::last_write_time(path,
                        fs::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
}

TEST(RecoveryFile, ReadsBackTheLevelAndTheFileItBelongsTo) {
    const PluginList plugins;
    const Level level = NumberedLevel(12);
    const std::string bytes = RecoveryToBytes("/home/me/levels/castle.lev", level, plugins);
    const auto recovery = RecoveryFromBytes(bytes, plugins, BlankLevel());
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->LevelPath, "/home/me/levels/castle.lev");
    EXPECT_EQ(recovery->level, level);
}

// Only a whole file is a recovery file: every shorter piece of one, one with a byte more, and
// damaged counts and headers are refused.
TEST(RecoveryFile, RefusesEveryCutAndDamagedFile) {
    const PluginList plugins;
    const std::string bytes = RecoveryToBytes("/levels/a.lev", NumberedLevel(3), plugins);
    // Starts at the empty file and stops one byte short of the whole one.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ASSERT_FALSE(RecoveryFromBytes(bytes.substr(0, size), plugins, BlankLevel())) << size;
    }
    EXPECT_FALSE(RecoveryFromBytes(bytes + "x", plugins, BlankLevel()));
    const std::string header = std::string(RecoveryMagicLine) + "\n";
    // In turn: another version in the magic line, a correct path length (13) with nothing after
    // the path, a negative length, an empty path, and a length far beyond the end of the data.
    for (const std::string& damaged :
         {"TAVROK RECOVERY 2\n" + bytes.substr(header.size()), header + "13\n/levels/a.lev\n",
          header + "-5\n/levels/a.lev\n", header + "0\n\n10\n", header + "99999999999\n"}) {
        EXPECT_FALSE(RecoveryFromBytes(damaged, plugins, BlankLevel())) << damaged;
    }
}

TEST(RecoveryStore, StateDirectoryFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        std::string expected;
    };
    // An empty or relative XDG_STATE_HOME counts as unset, and the path is then built from HOME.
    // If HOME is missing or relative too, the result is the empty string.
    for (const Case& c : {Case{"/var/state", "/home/me", "/var/state/tavrok"},
                          Case{nullptr, "/home/me", "/home/me/.local/state/tavrok"},
                          Case{"", "/home/me", "/home/me/.local/state/tavrok"},
                          Case{"relative/state", "/home/me", "/home/me/.local/state/tavrok"},
                          Case{nullptr, nullptr, ""}, Case{nullptr, "not/absolute", ""}}) {
        EXPECT_EQ(StateDirectoryOf(c.xdgStateHome, c.home), c.expected)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
    }
}

TEST(RecoveryStore, NamesTellLevelsAndEditorsApart) {
    const std::string a = RecoveryPathOf("/state", "/levels/one/castle.lev", 41);
    EXPECT_NE(a, RecoveryPathOf("/state", "/levels/two/castle.lev", 41));
    EXPECT_NE(a, RecoveryPathOf("/state", "/levels/one/castle.lev", 42));
    EXPECT_EQ(a, RecoveryPathOf("/state", "/levels/one/castle.lev", 41));
    EXPECT_EQ(a.rfind("/state/castle.lev.", 0), 0u);
    EXPECT_TRUE(a.ends_with(".41.recovery")) << a;
    EXPECT_TRUE(RecoveryPathOf("/state", "", 7).starts_with("/state/untitled.")) << "no file";
    EXPECT_TRUE(OwnRecoveryPathOf("/state", "/levels/one/castle.lev")
                    .ends_with("." + std::to_string(getpid()) + ".recovery"));
}

std::string Written(const std::string& state, const std::string& level, int number, long processId,
                    int age_s) {
    const std::string path = RecoveryPathOf(state, level, processId);
    EXPECT_TRUE(WriteRecoveryFile(path, level, NumberedLevel(number), PluginList{}).Ok());
    SetFileTime(path, -age_s);
    return path;
}

// Offered only when newer than its level file (or when that is gone), newest first; with a
// level, only that level's; declined, it waits one more start; declined again, it goes. A
// damaged file is passed over.
TEST(RecoveryStore, FindsTheRecoveriesNewerThanTheirLevelNewestFirst) {
    TempDir dir;
    const PluginList plugins;
    const std::string state = dir.File("state");
    ASSERT_EQ(MakeStateDirectory(state), 0);
    const std::string castle = dir.File("castle.lev");
    const std::string keep = dir.File("keep.lev");
    dir.Write("castle.lev", "a level file");
    SetFileTime(castle, -100);
    Written(state, castle, 1, 1001, 50);
    Written(state, castle, 3, 1003, 20);
    Written(state, keep, 2, 1002, 10);
    Written(state, castle, 4, 1004, 200);  // older than its level
    std::ofstream(RecoveryPathOf(state, dir.File("broken.lev"), 1005)) << "TAVROK RECOVERY 1\n5\n";

    auto found = FindRecoveries(state, plugins, BlankLevel(), std::nullopt);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].LevelFile, keep);  // its level file is gone
    EXPECT_EQ(found[1].recovery.level, NumberedLevel(3));
    EXPECT_EQ(found[2].recovery.level, NumberedLevel(1));
    EXPECT_FALSE(found[0].InUse);
    found = FindRecoveries(state, plugins, BlankLevel(), castle);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].LevelFile, castle);

    DeclineRecovery(found[0]);
    DeclineRecovery(found[1]);
    found = FindRecoveries(state, plugins, BlankLevel(), castle);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].Declined && found[1].Declined);
    DeclineRecovery(found[0]);
    DeclineRecovery(found[1]);
    EXPECT_TRUE(FindRecoveries(state, plugins, BlankLevel(), castle).empty());

    // A level saved after the autosave is newer: nothing to offer.
    Written(state, castle, 1, 1001, 0);
    SetFileTime(castle, +5);
    EXPECT_TRUE(FindRecoveries(state, plugins, BlankLevel(), castle).empty());
}

// The path a recovery records is taken as its level file only when it gives the hash of the
// recovery's name and fits a level file name; otherwise the work is offered without a file.
TEST(RecoveryStore, TheRecordedPathIsTakenOnlyWhenItIsTheOneTheNameIsKeptFor) {
    TempDir dir;
    const std::string state = dir.File("state");
    ASSERT_EQ(MakeStateDirectory(state), 0);
    const std::string castle = dir.File("castle.lev");
    const std::string longPath = dir.File(std::string(300 - dir.Dir().size(), 'a') + ".lev");
    struct Case {
        std::string nameFor;   // the level file the recovery's name is made for
        std::string recorded;  // what the file records
        std::string levelFile;
        std::string refused;
    };
    for (const Case& c :
         {Case{castle, castle, castle, ""}, Case{castle, "/home/u/notes.txt", "", "another file"},
          Case{longPath, longPath, "", "name too long"}, Case{"", "", "", ""}}) {
        SCOPED_TRACE(c.recorded);
        fs::remove_all(state);
        ASSERT_EQ(MakeStateDirectory(state), 0);
        ASSERT_TRUE(WriteRecoveryFile(RecoveryPathOf(state, c.nameFor, 1), c.recorded,
                                      NumberedLevel(1), PluginList{})
                        .Ok());
        const auto found = FindRecoveries(state, PluginList{}, BlankLevel(), std::nullopt);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].LevelFile, c.levelFile);
        EXPECT_EQ(found[0].recovery.LevelPath, c.recorded) << "shown as it is";
        if (c.refused.empty()) {
            EXPECT_EQ(found[0].Refused, "");
        } else {
            EXPECT_NE(found[0].Refused.find(c.refused), std::string::npos) << found[0].Refused;
        }
    }
    // Asked for by the level argument, it is that level's, whatever it records.
    EXPECT_TRUE(FindRecoveries(state, PluginList{}, BlankLevel(), castle).empty());
    ASSERT_TRUE(WriteRecoveryFile(RecoveryPathOf(state, castle, 1), "/home/u/notes.txt",
                                  NumberedLevel(1), PluginList{})
                    .Ok());
    const auto found = FindRecoveries(state, PluginList{}, BlankLevel(), castle);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].LevelFile, castle);
}

// The directory and the files are the user's alone, and a link or another user's file in
// their place is neither followed, replaced nor read.
TEST(RecoveryStore, PrivateFilesThatNoLinkCanRedirect) {
    TempDir dir;
    const std::string state = dir.File("state");
    fs::create_directory(state);
    fs::permissions(state, fs::perms::all);
    ASSERT_EQ(MakeStateDirectory(state), 0);
    EXPECT_EQ(fs::status(state).permissions() & fs::perms::all, fs::perms::owner_all);

    const std::string castle = dir.File("castle.lev");
    const std::string own = Written(state, castle, 1, 7, 0);
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A link planted at the recovery path: the write is refused, the linked file untouched.
    dir.Write("victim", "precious");
    fs::remove(own);
    fs::create_symlink(dir.File("victim"), own);
    const SafeWriteResult result = WriteRecoveryFile(own, castle, NumberedLevel(2), PluginList{});
    EXPECT_EQ(result.Error, LinkInPlaceError);
    EXPECT_EQ(dir.Read("victim"), "precious");
    EXPECT_TRUE(fs::is_symlink(own));

    // A link to a whole recovery file is not read.
    const std::string real = Written(state, dir.File("real.lev"), 1, 8, 0);
    fs::rename(real, dir.File("elsewhere"));
    fs::create_symlink(dir.File("elsewhere"), real);
    EXPECT_TRUE(FindRecoveries(state, PluginList{}, BlankLevel(), std::nullopt).empty());
    EXPECT_FALSE(ReadRecoveryFile(real, PluginList{}, BlankLevel()));

    // The directory itself as a link is refused.
    const std::string linked = dir.File("linked");
    fs::create_symlink(state, linked);
    EXPECT_EQ(MakeStateDirectory(linked), LinkInPlaceError);
    dir.Write("plain", "x");
    EXPECT_EQ(MakeStateDirectory(dir.File("plain")), ENOTDIR);

    if (geteuid() == 0) {  // another user's file, made by the superuser
        const std::string foreign = Written(state, dir.File("foreign.lev"), 3, 9, 0);
        ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(ReadRecoveryFile(foreign, PluginList{}, BlankLevel()));
        EXPECT_EQ(WriteRecoveryFile(foreign, "x", NumberedLevel(1), PluginList{}).Error,
                  ForeignFileError);
    }
}

// A running editor's recovery files are marked in use by its lock; once it is gone they are
// offered, and its lock file goes when it left no recovery file.
TEST(RecoveryStore, ARunningEditorsWorkIsInUse) {
    TempDir dir;
    const std::string state = dir.File("state");
    ASSERT_EQ(MakeStateDirectory(state), 0);
    const std::string castle = dir.File("castle.lev");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        RecoveryLock lock;
        if (lock.Hold(state) == 0 && WriteRecoveryFile(OwnRecoveryPathOf(state, castle), castle,
                                                       NumberedLevel(5), PluginList{})
                                         .Ok()) {
            [[maybe_unused]] const ssize_t written = write(ready[1], "r", 1);
        }
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    auto found = FindRecoveries(state, PluginList{}, BlankLevel(), castle);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].InUse);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    found = FindRecoveries(state, PluginList{}, BlankLevel(), castle);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].InUse);

    const std::string lockFile = state + "/editor." + std::to_string(child) + ".lock";
    ASSERT_TRUE(fs::exists(lockFile));
    RemoveStaleLocks(state);
    EXPECT_TRUE(fs::exists(lockFile)) << "its recovery file is still there";
    fs::remove(found[0].Path);
    RemoveStaleLocks(state);
    EXPECT_FALSE(fs::exists(lockFile));
    close(ready[0]);
    close(ready[1]);
}

// A child process writes autosaves of one level after another and is killed (SIGKILL) at
// random moments, many of them in the middle of a write: every time, the recovery file left
// behind is one whole autosave, never a damaged file.
TEST(RecoveryFile, AKillDuringAnAutosaveLeavesTheLastWholeOne) {
    TempDir dir;
    const PluginList plugins;
    const std::string path = OwnRecoveryPathOf(dir.Dir(), dir.File("castle.lev"));
    ASSERT_TRUE(WriteRecoveryFile(path, "castle.lev", NumberedLevel(0), plugins).Ok());
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int n = 1;; ++n) WriteRecoveryFile(path, "castle.lev", NumberedLevel(n), plugins);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 731 * round % 5000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const auto recovery = ReadRecoveryFile(path, plugins, BlankLevel());
        ASSERT_TRUE(recovery) << "round " << round;
        const std::string name = recovery->level.LevelName.str();
        ASSERT_EQ(name.rfind("Work number ", 0), 0u);
        const int n = std::stoi(name.substr(12));
        EXPECT_EQ(recovery->level, NumberedLevel(n)) << "round " << round;
    }
}

}  // namespace
}  // namespace tavrok
