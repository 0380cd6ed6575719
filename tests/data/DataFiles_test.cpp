/*
 * Checks the generated data files both as the bytes EditorDataFiles returns and as the files
 * DatagenMain writes. The list in memory is the reference that files on disk are compared with.
 * DatagenMain is called directly with its arguments and an error stream, so its result and
 * messages can be checked without starting a process.
 */
#include "tools/datagen/DataFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Files.h"
#include "TempDir.h"

namespace tavrok::datagen {
namespace {

using test::ReadBytes;
using test::TempDir;

TEST(DataFiles, TheFiveFilesTheEditorLoads) {
    const std::vector<DataFile> files = EditorDataFiles();
    const struct {
        const char* Name;
        size_t Size;
    } expected[] = {{"tavrok.plt", 768},
                    {"FreeTav.IIN", 400},
                    {"ShutTav.IIN", 400},
                    {"arrow.cur", 400},
                    {"hand.cur", 400}};
    // Files are compared by position, so their order matters too. A wrong count stops here, before
    // the loop could index past the shorter list.
    ASSERT_EQ(files.size(), std::size(expected));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].Name, expected[i].Name);
        EXPECT_EQ(files[i].Bytes.size(), expected[i].Size) << expected[i].Name;
    }
}

// The build runs the generator into its data directory; what lies there is what the editor
// started from the build tree will load.
TEST(DataFiles, BuildTreeHoldsTheGeneratedFiles) {
    // The generator has to have run into this directory before the test, or the comparison fails.
    const std::filesystem::path built = TAVROK_BUILD_DATA_DIR;
    for (const DataFile& file : EditorDataFiles()) {
        EXPECT_EQ(ReadBytes(built / file.Name), file.Bytes) << (built / file.Name).string();
    }
}

TEST(DatagenMain, WritesEveryFileIntoANewDirectory) {
    TempDir temp;
    // Neither of the two levels exists yet, so both have to be created.
    const std::filesystem::path out = temp.Path() / "share" / "tavrok";
    std::ostringstream err;
    EXPECT_EQ(DatagenMain({"tavrok_datagen", out.string()}, err), 0);
    EXPECT_EQ(err.str(), "");
    for (const DataFile& file : EditorDataFiles()) {
        EXPECT_EQ(ReadBytes(out / file.Name), file.Bytes) << file.Name;
    }
}

TEST(DatagenMain, ReplacesOlderFilesWhole) {
    TempDir temp;
    {
        // The inner scope closes the stream, so the old content is on disk before the generator
        // runs.
        std::ofstream old(temp.Path() / "tavrok.plt", std::ios::binary);
        old << std::string(2000, 'x');
    }
    std::ostringstream err;
    ASSERT_EQ(DatagenMain({"tavrok_datagen", temp.Path().string()}, err), 0);
    // Overwriting without truncating would leave the file at 2000 bytes.
    EXPECT_EQ(std::filesystem::file_size(temp.Path() / "tavrok.plt"), 768u);
}

TEST(DatagenMain, BadUseAndUnwritableDirectoryFail) {
    std::ostringstream err;
    EXPECT_EQ(DatagenMain({"tavrok_datagen"}, err), 1);
    EXPECT_EQ(err.str(), "usage: tavrok_datagen OUTPUT_DIRECTORY\n");
    EXPECT_EQ(DatagenMain({"tavrok_datagen", ""}, err), 1);

    TempDir temp;
    // A plain file in the parent's place makes creating the directory fail whatever rights the
    // test runs with.
    const std::filesystem::path blocker = temp.Path() / "plain-file";
    std::ofstream(blocker) << "not a directory";
    std::ostringstream failure;
    EXPECT_EQ(DatagenMain({"tavrok_datagen", (blocker / "data").string()}, failure), 1);
    EXPECT_NE(failure.str().find("cannot make"), std::string::npos) << failure.str();
}

}  // namespace
}  // namespace tavrok::datagen
