#include "core/SafeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "Files.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "core/FileError.h"
#include "core/Level.h"
#include "core/LevelFile.h"
#include "core/Settings.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using Names = std::vector<std::string>;

// Runs body in a child process and gives back how it ended (the waitpid status).
template <typename Body>
int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(SafeWriteFile, CreatesOrReplacesAndLeavesNoOtherFile) {
    TempDir dir;
    const std::string path = dir.File("file.txt");
    EXPECT_TRUE(SafeWriteFile(path, "first").Ok());
    EXPECT_EQ(ReadText(path), "first");
    EXPECT_TRUE(SafeWriteFile(path, "second, longer").Ok());
    EXPECT_EQ(ReadText(path), "second, longer");
    EXPECT_TRUE(SafeWriteFile(path, "").Ok());
    EXPECT_EQ(ReadText(path), "");
    EXPECT_EQ(dir.Names(), Names{"file.txt"});
}

TEST(SafeWriteFile, KeepsThePermissionsOfTheOldFile) {
    TempDir dir;
    const std::string path = dir.Write("script", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    ASSERT_TRUE(SafeWriteFile(path, "new").Ok());
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
}

TEST(SafeWriteFile, ReplacesTheFileBehindASymbolicLink) {
    TempDir dir;
    const std::string target = dir.Write("real.inf", "old");
    fs::create_symlink(target, dir.File("link.inf"));
    ASSERT_TRUE(SafeWriteFile(dir.File("link.inf"), "new").Ok());
    EXPECT_TRUE(fs::is_symlink(dir.File("link.inf")));
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(dir.Names(), (Names{"link.inf", "real.inf"}));
}

TEST(SafeWriteFile, MissingDirectoryFailsToCreate) {
    TempDir dir;
    const SafeWriteResult result = SafeWriteFile(dir.File("none/file.txt"), "x");
    EXPECT_EQ(result, (SafeWriteResult{SafeWriteStage::Create, ENOENT}));
    EXPECT_EQ(dir.Names(), Names{});
}

// A directory or a FIFO in the target's place is left as it is (the FIFO is never opened, so
// the save cannot block on it) and nothing is created beside it.
TEST(SafeWriteFile, NeverReplacesWhatIsNotARegularFile) {
    TempDir dir;
    fs::create_directory(dir.Path("taken"));
    fs::create_directory(dir.Path("taken") / "inside");
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    EXPECT_EQ(SafeWriteFile(dir.File("taken"), "x"),
              (SafeWriteResult{SafeWriteStage::Rename, EISDIR}));
    EXPECT_EQ(SafeWriteFile(dir.File("pipe"), "x"),
              (SafeWriteResult{SafeWriteStage::Rename, NotRegularFileError}));
    EXPECT_EQ(dir.Names(), (Names{"pipe", "taken"}));
    EXPECT_TRUE(fs::is_fifo(dir.Path("pipe")));
    EXPECT_TRUE(fs::is_directory(dir.Path("taken") / "inside"));
    EXPECT_EQ(FileErrorText(NotRegularFileError), "not a regular file");
}

// Names at the file system's limits: a 255-byte name, and a path one byte short of the longest
// a path may be, whose directory leaves no room for a longer temporary name.
TEST(SafeWriteFile, AValidNameIsNeverMadeTooLong) {
    TempDir dir;
    const std::string longName(255, 'n');
    EXPECT_TRUE(SafeWriteFile(dir.File(longName), "long").Ok());
    EXPECT_EQ(dir.Read(longName), "long");

    fs::path deep = dir.Path();
    while (deep.string().size() < 3900) deep /= std::string(200, 'd');
    fs::create_directories(deep);
    const std::string path =
        (deep / "a").string() + std::string(4095 - 3 - deep.string().size(), 'a');
    ASSERT_EQ(path.size(), 4094u);
    EXPECT_TRUE(SafeWriteFile(path, "deep").Ok());
    EXPECT_EQ(ReadText(path), "deep");
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), fs::directory_iterator()), 1);
}

TEST(SafeFileWrite, TheTemporaryNameIsShortHiddenAndBesideTheTarget) {
    TempDir dir;
    SafeFileWrite file(dir.File(std::string(200, 'x') + ".map"));
    ASSERT_TRUE(file.Ok());
    const fs::path temporary = file.TemporaryPath();
    EXPECT_EQ(temporary.parent_path(), dir.Path());
    EXPECT_LE(temporary.filename().string().size(), 37u);
    EXPECT_EQ(temporary.filename().string().rfind(".xxxxxxxxxxxxxxxx~", 0), 0u);
}

// A save killed while it writes leaves its temporary file and the old content; the next save
// of the same file removes the leftover, and nothing that belongs to another file.
TEST(SafeFileWrite, ASaveKilledWhileWritingIsCleanedUpByTheNextSave) {
    TempDir dir;
    const std::string path = dir.Write("castle.lev", "old level");
    dir.Write("castle.lev.tmp1", "the user's own file");
    const int status = InChild([&] {
        SafeFileWrite file(path);
        file.Write("half a lev");
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    InChild([&] {
        SafeFileWrite other(dir.File("other.lev"));
        kill(getpid(), SIGKILL);
    });
    ASSERT_EQ(dir.Names().size(), 4u);  // castle.lev, castle.lev.tmp1, two leftovers
    EXPECT_EQ(dir.Read("castle.lev"), "old level");

    ASSERT_TRUE(SafeWriteFile(path, "new level").Ok());
    EXPECT_EQ(dir.Read("castle.lev"), "new level");
    const Names names = dir.Names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].rfind(".other.lev~", 0), 0u);  // another file's leftover stays
    EXPECT_EQ(names[1], "castle.lev");
    EXPECT_EQ(names[2], "castle.lev.tmp1");
}

// Two saves of one file at once: the second does not take the first one's temporary file for
// a leftover, and the later rename wins.
TEST(SafeFileWrite, ASaveStillWritingIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.File("settings.inf");
    SafeFileWrite first(path);
    ASSERT_TRUE(first.Write("first"));
    EXPECT_TRUE(SafeWriteFile(path, "second").Ok());
    EXPECT_EQ(ReadText(path), "second");
    EXPECT_TRUE(first.Commit().Ok());
    EXPECT_EQ(ReadText(path), "first");
    EXPECT_EQ(dir.Names(), Names{"settings.inf"});
}

// A file-size limit stops the write (with SIGXFSZ ignored, the write fails with EFBIG): the
// save reports it, removes its temporary file and leaves the old content.
TEST(SafeFileWrite, AFileSizeLimitFailsTheWriteAndRemovesTheTemporaryFile) {
    TempDir dir;
    const std::string path = dir.Write("big.map", "old map");
    const int status = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const SafeWriteResult result = SafeWriteFile(path, std::string(100000, 'x'));
        _exit(result == SafeWriteResult{SafeWriteStage::Write, EFBIG} ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.Read("big.map"), "old map");
    EXPECT_EQ(dir.Names(), Names{"big.map"});
}

TEST(FullDisk, SaveLevelReportsTheErrorAndKeepsTheOldFile) {
    test::SmallDisk disk;
    TAVROK_NEED_SMALL_DISK(disk);
    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    const std::string path = disk.Dir().File("map.lev");
    ASSERT_EQ(SaveLevel(level, {}, path), 0);  // 35,024 bytes fit once, but not twice
    const std::string before = ReadText(path);
    level.LevelName = "Changed";
    EXPECT_EQ(SaveLevel(level, {}, path), ENOSPC);
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(disk.Dir().Names(), Names{"map.lev"});
    EXPECT_EQ(level.LevelName, "Changed");
}

TEST(FullDisk, SaveSettingsReportsAWriteFailure) {
    test::SmallDisk disk;
    TAVROK_NEED_SMALL_DISK(disk);
    const std::string path = disk.Dir().File("SETTINGS.INF");
    Settings settings;
    settings.WadFile = "old.wad";
    ASSERT_EQ(SaveSettings(settings, path), SaveSettingsResult::Saved);
    const std::string before = ReadText(path);
    disk.Fill();
    settings.WadFile = "new.wad";
    EXPECT_EQ(SaveSettings(settings, path), SaveSettingsResult::WriteFailed);
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(disk.Dir().Names(), (Names{"SETTINGS.INF", "filler"}));
}

}  // namespace
}  // namespace tavrok
