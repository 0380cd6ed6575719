/*
 * Checks that replacing a file either succeeds completely or leaves the old file as it was, with
 * no extra file beside it. The first tests call ReplaceFileContents directly in a temporary
 * directory, the last two go through SaveLevel and SaveSettings on a disk too small for the write.
 * Listing the directory afterwards is what reveals leftovers.
 */
#include "core/FileReplace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "Files.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "core/Level.h"
#include "core/LevelFile.h"
#include "core/Settings.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using Names = std::vector<std::string>;

TEST(ReplaceFileContents, CreatesOrReplacesAndLeavesNoOtherFile) {
    TempDir dir;
    const std::string path = dir.File("file.txt");
    EXPECT_TRUE(ReplaceFileContents(path, "first").Ok());
    EXPECT_EQ(ReadText(path), "first");
    EXPECT_TRUE(ReplaceFileContents(path, "second, longer").Ok());
    EXPECT_EQ(ReadText(path), "second, longer");
    // Empty contents are valid and give an empty file, not a missing one.
    EXPECT_TRUE(ReplaceFileContents(path, "").Ok());
    EXPECT_EQ(ReadText(path), "");
    EXPECT_EQ(dir.Names(), Names{"file.txt"});
}

TEST(ReplaceFileContents, KeepsThePermissionsOfTheOldFile) {
    TempDir dir;
    const std::string path = dir.Write("script", "old");
    // The execute bit is one that a newly created file doesn't normally have, so it must have been
    // carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    ASSERT_TRUE(ReplaceFileContents(path, "new").Ok());
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
}

TEST(ReplaceFileContents, ReplacesTheFileBehindASymbolicLink) {
    TempDir dir;
    const std::string target = dir.Write("real.inf", "old");
    fs::create_symlink(target, dir.File("link.inf"));
    ASSERT_TRUE(ReplaceFileContents(dir.File("link.inf"), "new").Ok());
    // The link must still be a link. Renaming a new file onto the link's own path would replace it
    // and leave the target old.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.inf")));
    EXPECT_EQ(ReadText(target), "new");
}

TEST(ReplaceFileContents, MissingDirectoryFailsToCreate) {
    TempDir dir;
    const ReplaceResult result = ReplaceFileContents(dir.File("none/file.txt"), "x");
    // The stage tells which step failed, and the error is the errno value of that step.
    EXPECT_EQ(result, (ReplaceResult{ReplaceStage::Create, ENOENT}));
    EXPECT_EQ(dir.Names(), Names{});
}

TEST(ReplaceFileContents, DirectoryInTheWayFailsToRenameAndCleansUp) {
    TempDir dir;
    fs::create_directory(dir.Path() / "taken");
    // The directory is not empty, and its content must survive the failed rename.
    fs::create_directory(dir.Path() / "taken" / "inside");
    const ReplaceResult result = ReplaceFileContents(dir.File("taken"), "x");
    EXPECT_EQ(result.Stage, ReplaceStage::Rename);
    // The error code for this rename can differ between systems, so it only has to be nonzero.
    EXPECT_NE(result.Error, 0);
    EXPECT_EQ(dir.Names(), Names{"taken"});
    EXPECT_TRUE(fs::is_directory(dir.Path() / "taken" / "inside"));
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
    // The old file has to stay until the new one is complete, so the second save needs room for
    // both.
    EXPECT_EQ(SaveLevel(level, {}, path), ENOSPC);
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(disk.Dir().Names(), Names{"map.lev"});
    // A failed save must not take back the edit in memory.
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
    // A settings file is small, so the remaining space has to be used up first. The "filler" in
    // the listing below comes from this call.
    disk.Fill();
    settings.WadFile = "new.wad";
    EXPECT_EQ(SaveSettings(settings, path), SaveSettingsResult::WriteFailed);
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(disk.Dir().Names(), (Names{"SETTINGS.INF", "filler"}));
}

}  // namespace
}  // namespace tavrok
