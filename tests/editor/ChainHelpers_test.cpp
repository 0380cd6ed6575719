/*
 * Checks the helpers behind a test run one at a time: naming the run's directory, reading a leak's
 * point file, finding programs and copying files. Apart from the check of a relative path against
 * the working directory, the file tests work inside a TempDir of their own and pass it, or a
 * search path built from it, to the helper. The leak tests need no files, since text and points go
 * straight in and a grid spot comes out. Within a test the steps build on each other, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "converter/MapWriter.h"
#include "core/Level.h"
#include "editor/chain/CopyFile.h"
#include "editor/chain/LeakPoints.h"
#include "editor/chain/ProgramLookup.h"
#include "editor/chain/TempName.h"

namespace tavrok::test {
namespace {

namespace fs = std::filesystem;

TEST(TempName, TheDirectoryIsTempThenTmpdirThenTmpWithOneSlash) {
    EXPECT_EQ(TempDirectoryFrom(nullptr, nullptr), "/tmp/");
    EXPECT_EQ(TempDirectoryFrom("", "/var/tmp"), "/var/tmp/");
    EXPECT_EQ(TempDirectoryFrom("/data/temp", "/var/tmp"), "/data/temp/");
    EXPECT_EQ(TempDirectoryFrom("/data/temp//", nullptr), "/data/temp/");
    // A relative directory is resolved against the working directory, so the result is absolute.
    EXPECT_EQ(TempDirectoryFrom("rel", nullptr), (fs::current_path() / "rel").string() + "/");
}

// Each run gets an owner-only directory of its own in the temporary directory, with the level
// file made empty to hold the name; removing it removes all, a planted link without following.
TEST(TempName, EachRunHasAPrivateDirectory) {
    const TempDir dir;
    Random first(7);
    const TempName made = MakeTempName(first, ".map", dir.Dir());
    ASSERT_EQ(made.Error, 0);
    const fs::path runDir = fs::path(made.Path).parent_path();
    EXPECT_EQ(fs::canonical(runDir.parent_path()), fs::canonical(dir.Dir()));
    // The mask keeps just the nine rwx bits, so a set-group-ID bit inherited from the parent
    // directory cannot upset the comparison.
    EXPECT_EQ(fs::status(runDir).permissions() & fs::perms::all, fs::perms::owner_all);
    const std::string name = fs::path(made.Path).filename().string();
    EXPECT_EQ(name.substr(0, 4), "TAVZ");
    EXPECT_LT(std::stoi(name.substr(4)), 4000);
    EXPECT_EQ(fs::path(made.Path).extension(), ".map");
    EXPECT_TRUE(fs::is_regular_file(fs::path(made.Path).replace_extension(".lev")))
        << "the level file is made empty to hold the name";

    // Seeding with 7 again repeats the first draw, so the two paths can differ only by their
    // directory.
    Random again(7);
    const TempName second = MakeTempName(again, ".map", dir.Dir());
    EXPECT_NE(second.Directory, made.Directory) << "the same number, another directory";

    dir.Write("kept", "the user's file");
    // The link takes the .map path itself, which must still be free here: create_symlink throws if
    // the name exists.
    fs::create_symlink(dir.File("kept"), fs::path(made.Path));
    RemoveRunDirectory(made);
    EXPECT_FALSE(fs::exists(runDir));
    EXPECT_EQ(dir.Read("kept"), "the user's file");

    EXPECT_EQ(MakeTempName(first, ".lev", dir.Dir() + "none/").Error, ENOENT);
}

TEST(LeakPoints, ReadsLinesOfThreeNumbersUntilOneIsNot) {
    // 6e1 reads as 60, and leading blanks, tabs and CRLF are accepted. The line starting with x
    // ends the reading, so the well-formed 11 12 13 after it is dropped.
    EXPECT_EQ(ParseLeakPoints("1 2 3\n-4.5 6e1 7\r\n  8\t9 10\nx 1 2\n11 12 13\n"),
              (std::vector<LeakPoint>{{1, 2, 3}, {-4.5, 60, 7}, {8, 9, 10}}));
    EXPECT_TRUE(ParseLeakPoints("").empty());
    EXPECT_TRUE(ParseLeakPoints("1 2\n").empty());
}

TEST(LeakPoints, TheSpotIsTheLastBlockBeforeThePathLeavesTheLevel) {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    // Opens a corridor in row 5 from column 3 to 12; the rest of the cleared grid has no blocks.
    for (int x = 3; x <= 12; ++x) SetBlockField(level, BlockField::Shape, 16, x, 5);
    const auto at = [](int column, int row) {
        return LeakPoint{double(BlockCentre(column)), double(BlockCentre(row)), 40};
    };
    // Column 3 still has a block and column 2 has none, so the answer is (3, 5), although the path
    // goes on to column 1.
    EXPECT_EQ(FindLeakSpot({at(8, 5), at(5, 5), at(3, 5), at(2, 5), at(1, 5)}, level),
              (GridSpot{3, 5}));
    EXPECT_EQ(FindLeakSpot({at(8, 5), {-9000, 0, 0}}, level), (GridSpot{8, 5})) << "off the grid";
    EXPECT_EQ(FindLeakSpot({at(20, 20), at(21, 20)}, level), (GridSpot{20, 20}))
        << "an entity placed in the solid outside leaks where it stands";
    EXPECT_EQ(FindLeakSpot({{-9000, 0, 0}}, level), std::nullopt);
    EXPECT_EQ(FindLeakSpot({}, level), std::nullopt);
}

// The temporary stream closes at the end of its statement, so the script is complete before it is
// made executable.
void MakeProgram(const fs::path& path) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

// Programs pile up from the lowest rank to the highest, so each lookup must prefer the newcomer
// over those already found.
TEST(ProgramLookup, TheGameInQuakeDirFirstThenTheEnginesInTheirOrder) {
    const TempDir dir;
    for (const char* sub : {"quake", "a", "b"}) fs::create_directory(dir.Path(sub));
    const std::string path = dir.File("a") + ":" + dir.File("b");
    MakeProgram(dir.Path("b") / "darkplaces");
    EXPECT_EQ(FindQuakeEngineIn(dir.Dir() + "quake/", path), dir.File("b") + "/darkplaces");
    MakeProgram(dir.Path("b") / "vkquake");
    MakeProgram(dir.Path("a") / "ironwail");
    EXPECT_EQ(FindQuakeEngineIn(dir.Dir() + "quake/", path), dir.File("a") + "/ironwail");
    // quakespasm lies in b, the later directory on the path, yet beats ironwail in a: the engine's
    // rank counts before the directory's.
    MakeProgram(dir.Path("b") / "quakespasm");
    EXPECT_EQ(FindQuakeEngineIn(dir.Dir() + "quake/", path), dir.File("b") + "/quakespasm");
    MakeProgram(dir.Path("quake") / "quake");
    EXPECT_EQ(FindQuakeEngineIn(dir.Dir() + "quake/", path), dir.Dir() + "quake/quake");
}

// Beside tavrok under either name, the installed one first; on PATH only as tavrok-setup,
// since a bare "setup" there belongs to some other program.
TEST(ProgramLookup, TheSettingsProgramBesideTheEditorUnderEitherNameThenOnPathAsInstalled) {
    const TempDir dir;
    for (const char* sub : {"bin", "a", "b"}) fs::create_directory(dir.Path(sub));
    const std::string bin = dir.File("bin");
    const std::string path = dir.File("a") + ":" + dir.File("b");
    MakeProgram(dir.Path("a") / "setup");
    EXPECT_EQ(FindSetupProgramIn(bin, path), std::nullopt) << "a bare setup on PATH";
    MakeProgram(dir.Path("b") / "tavrok-setup");
    EXPECT_EQ(FindSetupProgramIn(bin, path), dir.File("b") + "/tavrok-setup");
    MakeProgram(dir.Path("bin") / "setup");
    EXPECT_EQ(FindSetupProgramIn(bin, path), bin + "/setup") << "beside tavrok wins";
    MakeProgram(dir.Path("bin") / "tavrok-setup");
    EXPECT_EQ(FindSetupProgramIn(bin, path), bin + "/tavrok-setup");
    // Only a is searched, and it holds just the bare setup; the tavrok-setup in b is out of reach.
    EXPECT_EQ(FindSetupProgramIn("", dir.File("a")), std::nullopt);
}

TEST(CopyFile, CopiesWholeAndReportsAMissingSource) {
    const TempDir dir;
    const std::string bytes(5000, '\xAB');
    dir.Write("a.bsp", bytes);
    EXPECT_EQ(CopyFile(dir.File("a.bsp"), dir.File("b.bsp")), 0);
    EXPECT_EQ(dir.Read("b.bsp"), bytes);
    EXPECT_EQ(CopyFile(dir.File("none"), dir.File("c")), ENOENT);
    EXPECT_EQ(CopyFile(dir.Dir(), dir.File("c")), EISDIR);
    // The source exists here, so ENOENT comes from the destination's missing directory.
    EXPECT_EQ(CopyFile(dir.File("a.bsp"), dir.File("no/c")), ENOENT);
    // The listing also shows that the failed copies left no c behind.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.bsp", "b.bsp"}));
}

}  // namespace
}  // namespace tavrok::test
