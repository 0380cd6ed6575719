/*
 * Checks how the name of a data file is turned into a path, using temporary directories and, in
 * two tests, a changed current directory. A search takes the first directory in the list that
 * holds the file. FindFileIn reports a miss as nullopt, while FindDataFile falls back to the bare
 * name it was given.
 */
#include "platform/DataFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "CurrentDirectory.h"
#include "TempDir.h"

namespace tavrok {
namespace {

TEST(DataFiles, TheFirstDirectoryHoldingTheFileWins) {
    const test::TempDir dir;
    const auto first = dir.Path() / "first";
    const auto second = dir.Path() / "second";
    std::filesystem::create_directory(first);
    std::filesystem::create_directory(second);
    std::ofstream(second / "tavrok.plt") << "x";
    std::ofstream(first / "arrow.cur") << "x";
    // With arrow.cur in both directories, the result depends on their order in the list.
    std::ofstream(second / "arrow.cur") << "x";
    std::filesystem::create_directory(first / "hand.cur");  // a directory is not a data file
    std::ofstream(second / "hand.cur") << "x";
    const std::vector<std::string> dirs = {first.string(), second.string()};

    EXPECT_EQ(FindFileIn("tavrok.plt", dirs), (second / "tavrok.plt").string());
    EXPECT_EQ(FindFileIn("arrow.cur", dirs), (first / "arrow.cur").string());
    EXPECT_EQ(FindFileIn("hand.cur", dirs), (second / "hand.cur").string());
    EXPECT_EQ(FindFileIn("FreeTav.IIN", dirs), std::nullopt);
    EXPECT_EQ(FindFileIn("", dirs), std::nullopt);
}

TEST(DataFiles, TheCurrentDirectoryComesFirst) {
    const std::vector<std::string> dirs = DataSearchDirectories();
    ASSERT_GE(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], "");
    const test::TempDir dir;
    std::ofstream(dir.Path() / "futural.jhf") << "x";
    // Declared after dir and so destroyed before it, which ends the use of the directory before
    // dir's own clean-up.
    const test::CurrentDirectory here(dir.Path());
    EXPECT_EQ(FindDataFile("futural.jhf"), "futural.jhf");
    EXPECT_EQ(FindDataFile("tavrok-missing.plt"), "tavrok-missing.plt") << "missing: the bare name";
}

TEST(DataFiles, TheSuiteDataLiesBesideTheProgramsDirectory) {
    EXPECT_EQ(SuiteDataDirectoryOf("/opt/tv/bin/tavrok"), "/opt/tv/share/tavrok");
    // The ".." is resolved on the way: /home/a/x/../tv/bin is /home/a/tv/bin, whose parent holds
    // share/tavrok.
    EXPECT_EQ(SuiteDataDirectoryOf("/home/a/x/../tv/bin/gridbake"), "/home/a/tv/share/tavrok");
    EXPECT_EQ(SuiteDataDirectoryOf(""), "");
}

TEST(DataFiles, TheBuildTreeDataIsFoundFromAnyDirectory) {
    const test::TempDir dir;
    const test::CurrentDirectory here(dir.Path());
    const std::string found = FindDataFile("futural.jhf");
    // A missing file would also yield the bare name, so a different result shows that a search
    // directory held the font.
    EXPECT_NE(found, "futural.jhf") << "the build copies the font into its data directory";
    EXPECT_TRUE(std::filesystem::exists(found));
}

}  // namespace
}  // namespace tavrok
