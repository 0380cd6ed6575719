/*
 * Exercises recovery files at three levels: the bytes of one file, the names and choice of files
 * in a state directory, and writes cut off by a kill. NumberedLevel supplies levels whose content
 * follows from a number, so a test can rebuild the expected level and compare it whole. The store
 * tests set file times by hand, because FindRecovery decides by comparing them. The kill test
 * forks a writer and reads the file only after that child has been reaped.
 */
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

TEST(RecoveryStore, NamesTellLevelsOfTheSameNameApart) {
    const std::string a = RecoveryPathOf("/state", "/levels/one/castle.lev");
    const std::string b = RecoveryPathOf("/state", "/levels/two/castle.lev");
    EXPECT_NE(a, b);
    // rfind with position 0 tests for a prefix: the level's own file name stays readable at the
    // front.
    EXPECT_EQ(a.rfind("/state/castle.lev.", 0), 0u);
    EXPECT_EQ(fs::path(a).extension(), ".recovery");
    // The name must come out the same for the same level path, or a later start could not find the
    // file again.
    EXPECT_EQ(RecoveryPathOf("/state", "/levels/one/castle.lev"), a);
    EXPECT_EQ(fs::path(DeclinedPathOf("/state", "/levels/one/castle.lev")).extension(),
              ".declined");
}

// Offered only when newer than its level file (or when that is gone); declined, it waits one
// more start; declined again, it goes. A damaged file is passed over.
TEST(RecoveryStore, FindsTheNewestRecoveryNewerThanItsLevel) {
    TempDir dir;
    const PluginList plugins;
    const std::string state = dir.File("state");
    ASSERT_TRUE(MakeStateDirectory(state));
    const std::string castle = dir.File("castle.lev");
    const std::string keep = dir.File("keep.lev");
    dir.Write("castle.lev", "a level file");
    SetFileTime(castle, -100);
    ASSERT_TRUE(
        WriteRecoveryFile(RecoveryPathOf(state, castle), castle, NumberedLevel(1), plugins).Ok());
    SetFileTime(RecoveryPathOf(state, castle), -50);
    ASSERT_TRUE(
        WriteRecoveryFile(RecoveryPathOf(state, keep), keep, NumberedLevel(2), plugins).Ok());
    SetFileTime(RecoveryPathOf(state, keep), -10);
    // Written last and left at the current time, this damaged file is newer than both good ones,
    // so a search that did not pass over it would stop here.
    std::ofstream(RecoveryPathOf(state, dir.File("broken.lev"))) << "TAVROK RECOVERY 1\n5\n";

    // With no level named, all recoveries compete and the newest wins: keep at -10 seconds beats
    // castle at -50. Naming castle below limits the search to its own file, which is still newer
    // than the level at -100.
    auto found = FindRecovery(state, plugins, BlankLevel(), std::nullopt);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->recovery.LevelPath, keep);  // its level file is gone
    found = FindRecovery(state, plugins, BlankLevel(), castle);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->recovery.level, NumberedLevel(1));
    EXPECT_FALSE(found->Declined);

    DeclineRecovery(*found);
    found = FindRecovery(state, plugins, BlankLevel(), castle);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->Declined);
    DeclineRecovery(*found);
    EXPECT_FALSE(FindRecovery(state, plugins, BlankLevel(), castle));

    // A level saved after the autosave is newer: nothing to offer.
    ASSERT_TRUE(
        WriteRecoveryFile(RecoveryPathOf(state, castle), castle, NumberedLevel(1), plugins).Ok());
    // The time counts from this call, so the level file lands about five seconds after the
    // autosave just written.
    SetFileTime(castle, +5);
    EXPECT_FALSE(FindRecovery(state, plugins, BlankLevel(), castle));
    // With both good recoveries gone, the damaged file must still not be offered.
    RemoveRecovery(state, castle);
    RemoveRecovery(state, keep);
    EXPECT_FALSE(FindRecovery(state, plugins, BlankLevel(), std::nullopt));
}

// A child process writes autosaves of one level after another and is killed (SIGKILL) at
// random moments, many of them in the middle of a write: every time, the recovery file left
// behind is one whole autosave, never a damaged file.
TEST(RecoveryFile, AKillDuringAnAutosaveLeavesTheLastWholeOne) {
    TempDir dir;
    const PluginList plugins;
    const std::string path = RecoveryPathOf(dir.Dir(), dir.File("castle.lev"));
    // Gives the first round a whole file to find even if the child dies before it finishes a
    // write; that round then reads back number 0.
    ASSERT_TRUE(WriteRecoveryFile(path, "castle.lev", NumberedLevel(0), plugins).Ok());
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The loop has no end, so the child cannot fall through into the rest of the test and
            // leaves only by a signal.
            for (int n = 1;; ++n) WriteRecoveryFile(path, "castle.lev", NumberedLevel(n), plugins);
        }
        // The delay lies between 500 and 5,499 microseconds and differs from round to round, to
        // hit different points of a write: round 1 waits 1,231, round 7 waits 617, since 5,117 mod
        // 5,000 is 117.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 731 * round % 5000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first means nothing writes to the path while it is read below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const auto recovery = ReadRecoveryFile(path, plugins, BlankLevel());
        ASSERT_TRUE(recovery) << "round " << round;
        const std::string name = recovery->level.LevelName.str();
        ASSERT_EQ(name.rfind("Work number ", 0), 0u);
        // "Work number " has 12 characters, so the rest is n. Rebuilding the level from n shows
        // that name, blocks and message all come from the same autosave.
        const int n = std::stoi(name.substr(12));
        EXPECT_EQ(recovery->level, NumberedLevel(n)) << "round " << round;
    }
}

}  // namespace
}  // namespace tavrok
