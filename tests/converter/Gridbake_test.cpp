/*
 * Exercises the gridbake converter from its command line to the map it leaves on disk. The fixture
 * gives each of its tests a temporary directory, makes that the current one and calls GridbakeMain
 * in this process, with string streams for output and a recorder in place of real pauses. A test
 * writes its inputs, calls Run, then compares exit status, both streams and the directory listing.
 * Streams and pauses accumulate over runs, so a test that runs twice clears the stream it will
 * compare again. Two tests start the built program through a shell instead, because they need a
 * process under its own limits.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CommandLine.h"
#include "ConverterTestSupport.h"
#include "CurrentDirectory.h"
#include "FileKinds.h"
#include "GridPasses.h"
#include "GridbakeMain.h"
#include "LevelPicture.h"
#include "MapOutputFile.h"
#include "MapReader.h"
#include "core/FileError.h"
#include "core/LevelFile.h"
#include "core/SafeFileWrite.h"
#include "core/Styles.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;

// The level always ends in .lev and the map in .map, whatever extension was given: a.txt becomes
// a.lev and b.bsp becomes b.map. The dot in dir.d/a belongs to the directory and is no extension.
// An empty second argument counts as none, so the map takes the level's name, and a third argument
// is ignored.
TEST(CommandLine, ExtensionsOfBothArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string level, map;
    };
    const Case cases[] = {
        {{"maps/e1"}, "maps/e1.lev", "maps/e1.map"},
        {{"maps\\e1"}, "maps\\e1.lev", "maps\\e1.map"},
        {{"a.lev", "b"}, "a.lev", "b.map"},
        {{"a.txt", "b.bsp"}, "a.lev", "b.map"},
        {{"a", ""}, "a.lev", "a.map"},
        {{"dir.d/a", "out/b.map", "ignored"}, "dir.d/a.lev", "out/b.map"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCommandLine(c.args), (MapPaths{c.level, c.map})) << c.args[0];
    }
    // No argument and an empty first argument both yield no paths at all, which the caller must
    // check before using the result.
    EXPECT_EQ(ParseCommandLine({}), std::nullopt);
    EXPECT_EQ(ParseCommandLine({""}), std::nullopt);
}

// Runs gridbake in a directory of its own with SETTINGS.INF (and styles.inf when given).
struct GridbakeTest : ::testing::Test {
    test::TempDir dir;
    std::ostringstream out, err;
    std::vector<int> pauses;
    // Declared after dir and therefore destroyed before it, so this object is gone by the time the
    // directory object is torn down.
    std::optional<test::CurrentDirectory> inside;

    // The settings must exist before a run, since a missing SETTINGS.INF is fatal, while
    // styles.inf is left to the tests that need it. Changing directory comes last; from then on
    // the relative names passed to Run resolve inside the temporary directory.
    void SetUp() override {
        dir.Write("SETTINGS.INF",
                  "[Directories]\r\nid1/quake101.wad\r\nbsp/\r\nquake/\r\nplugins/\r\nx.lev\r\n");
        fs::create_directory(dir.Path() / "plugins");
        inside.emplace(dir.Path());
    }

    // The 1 is the seed, fixed so that a test can repeat the conversion in memory and compare
    // bytes. Pauses are only noted in the vector, so no test waits for them.
    int Run(const std::vector<std::string>& args, bool tone = true) {
        GridbakeEnvironment env{out, err, [this](int ms) { pauses.push_back(ms); }, 1, tone};
        return GridbakeMain(args, env);
    }
    // Turns the picture text into the binary .lev format that gridbake reads, so a run also covers
    // loading the level.
    void WriteLevel(const std::string& name, const std::string& text) {
        const Level level = LevelFromText(text, ConverterMessageSlots);
        dir.Write(name, LevelToBytes(level, PluginList{}));
    }
    std::vector<std::string> Files() const { return dir.Names(); }
};

// Builds a one-style table around the given plug-in line. The leading 3 is the format number, and
// a table starting with 2 is refused at start-up. With *noplug no plug-in file is needed; the
// other names used here are looked up under plugins/.
std::string StylesInf(const std::string& plugin) {
    return "3\r\nTest\r\nfloor1\r\nceil1\r\nwall1\r\nwall2\r\ndoor1\r\n200\r\n2\r\nA test style\r\n"
           "button1\r\n" +
           plugin + "\r\n*noxtra\r\n-----\r\n";
}

// The picture starts at column 1, row 1, so the B stands at (3,2), the position the button message
// reports later. The quotes in the name are there to test how they are written into the map.
const char* const DemoLevel = "name Test \"quoted\" level\npicture 1 1\n###\n#PB\nend\n";

TEST_F(GridbakeTest, NoArgumentBeepsWaitsAndFails) {
    EXPECT_EQ(Run({}), 1);
    EXPECT_EQ(out.str(), "Error: no .lev file given !\n\a");
    // Checked before the second run, which could add further pauses to the same vector.
    EXPECT_EQ(pauses, (std::vector<int>{500, 1500}));
    out.str("");
    // With the tone off, the same message comes without the bell character, and the status is
    // still 1.
    EXPECT_EQ(Run({}, false), 1);
    EXPECT_EQ(out.str(), "Error: no .lev file given !\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"SETTINGS.INF", "plugins"}));
}

TEST_F(GridbakeTest, ConvertsTheLevelIntoTheMapOfTheSameName) {
    WriteLevel("demo.lev", DemoLevel);
    dir.Write("styles.inf", StylesInf("*noplug"));
    EXPECT_EQ(Run({"demo"}), 0);
    EXPECT_EQ(out.str(), "Tavrok ** Building Map...\nWrote demo.map\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(pauses, (std::vector<int>{150}));
    // Names are listed in byte order, which puts upper-case SETTINGS.INF first; the other expected
    // lists follow the same order.
    EXPECT_EQ(Files(), (std::vector<std::string>{"SETTINGS.INF", "demo.lev", "demo.map", "plugins",
                                                 "styles.inf"}));

    // The same conversion in memory, with the same seed, gives the same bytes.
    test::TestConversion t(1);
    // Built straight from the text and not from demo.lev, so equal bytes also show that writing
    // and reading the level file lost nothing that matters to the map.
    t.level = LevelFromText(DemoLevel, ConverterMessageSlots);
    LoadStylesFromText(t.styles, StylesInf("*noplug"));
    // Repeats the first entry of SETTINGS.INF, because the in-memory conversion does not read that
    // file.
    t.settings.WadFile = "id1/quake101.wad";
    WriteMap(t.run);
    const std::string expected = t.Take();
    EXPECT_EQ(dir.Read("demo.map"), expected);
    const auto map = test::ReadMap(expected);
    // A double quote inside a value would end it early in the map format, so the level name must
    // arrive with single quotes.
    EXPECT_EQ(map.entities.at(0).Value("message"), "Test 'quoted' level");
    EXPECT_EQ(map.entities.at(0).Value("light"), "185");
    EXPECT_EQ(map.entities.at(0).brushes.at(0).faces.at(0).texture, "floor1");
}

// Reads a.lev and writes out/b.map. The out directory is created first because gridbake does not
// create it: a missing directory ends the run with error 2. No styles.inf exists here, and the run
// still succeeds.
TEST_F(GridbakeTest, SecondArgumentNamesTheMap) {
    WriteLevel("a.lev", DemoLevel);
    fs::create_directory(dir.Path() / "out");
    EXPECT_EQ(Run({"a.txt", "out/b.bsp"}), 0);
    EXPECT_TRUE(fs::exists(dir.Path() / "out" / "b.map"));
    EXPECT_FALSE(fs::exists(dir.Path() / "a.map"));
}

// Start-up failures go to standard output with status 1, unlike conversion failures, which go to
// standard error with their own error number. The level is valid, so only the start-up files can
// be the cause.
TEST_F(GridbakeTest, StartUpFailuresAreFatal) {
    WriteLevel("demo.lev", DemoLevel);
    dir.Write("styles.inf", "2\r\n");
    EXPECT_EQ(Run({"demo"}), 1);
    // Taken from the process and not from dir, so the text matches the current directory as the
    // system spells it, even if the temporary path runs through a symbolic link.
    const std::string in = " (looked for in " + fs::current_path().string() + ")";
    EXPECT_EQ(out.str(),
              "Fatal Error: Styles Version Error, was 2 should be 3\nstyles.inf: a style "
              "table of another format" +
                  in + "\n" + std::string(StylesVersionHint) + "\n\n");
    // The bad style table is removed as well, so that the second run can fail only on the missing
    // SETTINGS.INF.
    fs::remove(dir.Path() / "styles.inf");
    fs::remove(dir.Path() / "SETTINGS.INF");
    out.str("");
    EXPECT_EQ(Run({"demo"}), 1);
    EXPECT_EQ(out.str(), "Error Openin SETTINGS.INF !\nSETTINGS.INF: No such file or directory" +
                             in +
                             "\nTo create it, run tavrok-setup in this directory, or copy "
                             "examples/SETTINGS.INF here.\n\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "demo.map"));
}

TEST_F(GridbakeTest, UnreadableLevelIsReportedAndAnOlderMapSurvives) {
    std::string good = LevelToBytes(LevelFromText(DemoLevel, ConverterMessageSlots), {});
    // Both damaged files are copies, and good stays intact because the truncated case is cut from
    // it below.
    std::string wrongVersion = good, tooLarge = good;
    wrongVersion[0] = 9;
    // The inner find gives the first FA byte and the outer one, starting just after it, the
    // second; the size byte lies two further on. 51 is the smallest value above the limit of 50.
    tooLarge[good.find('\xFA', good.find('\xFA') + 1) + 2] = 51;  // the grid size byte
    // Status 2 is the system's error number for a missing file, while 202 to 204 are gridbake's
    // own codes for bad level content. Empty bytes mean that the loop writes no level file.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"missing", "", 2, "Error: cannot read missing.lev: No such file or directory (error 2)"},
        {"version", wrongVersion, 202,
         "Error: cannot read version.lev: not a level file of version 10 (error 202)"},
        {"truncated", good.substr(0, 500), 204,
         "Error: cannot read truncated.lev: the file ends before the level (error 204)"},
        {"large", tooLarge, 203,
         "Error: cannot read large.lev: the grid is larger than 50 x 50 (error 203)"},
    };
    for (const auto& [name, bytes, status, line] : cases) {
        if (!bytes.empty()) dir.Write(name + ".lev", bytes);
        // The older map is planted before each run, so its unchanged text proves that a failed
        // read never touches the output.
        dir.Write(name + ".map", "old map\r\n");
        out.str(""), err.str("");
        EXPECT_EQ(Run({name}), status) << name;
        // The dots show how far a run got: one when reading the level fails, two when a plug-in
        // cannot be opened, three on success.
        EXPECT_EQ(out.str(), "Tavrok ** Building Map.\n");
        EXPECT_EQ(err.str(), line + "\n");
        EXPECT_EQ(dir.Read(name + ".map"), "old map\r\n");
    }
    for (const std::string& file : Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos);
}

TEST_F(GridbakeTest, MapThatCannotBeCreatedOrReplaced) {
    WriteLevel("demo.lev", DemoLevel);
    // The directory nowhere does not exist, so the output cannot even be created. The second run
    // fails differently: taken.map is a directory, which a file cannot replace.
    EXPECT_EQ(Run({"demo", "nowhere/demo"}), 2);
    EXPECT_EQ(err.str(),
              "Error: cannot create nowhere/demo.map: No such file or directory (error 2)\n");
    fs::create_directory(dir.Path() / "taken.map");
    err.str("");
    EXPECT_EQ(Run({"demo", "taken"}), 21);
    EXPECT_EQ(err.str(), "Error: cannot replace taken.map: Is a directory (error 21)\n");
    // Neither a stray temporary file nor demo.map appears, since both runs were given another map
    // name.
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"SETTINGS.INF", "demo.lev", "plugins", "taken.map"}));
}

// A FIFO (never opened: the run would wait for ever), a directory or a device in each place
// gridbake reads or writes: the run ends with the message of that place, naming the file and
// the reason, and leaves nothing behind.
TEST_F(GridbakeTest, WhatIsNotARegularFileEndsTheRunWithItsReason) {
    struct Place {
        std::string file;
        std::string message;  // with %s for the reason, %d for the exit status
        bool settings = false;
    };
    const Place places[] = {
        {"demo.lev", "Error: cannot read demo.lev: %s (error %d)\n"},
        {"demo.map", "Error: cannot replace demo.map: %s (error %d)\n"},
        {"plugins/STYLE.PLG", "Error: cannot read plug-in file plugins/STYLE.PLG: %s (error %d)\n"},
        {"SETTINGS.INF",
         "Error in loading Settings from File !\nSETTINGS.INF: %s (" +
             LookedForText("SETTINGS.INF") + ")\n\n",
         true},
    };
    // Kept because the rounds that replace SETTINGS.INF destroy the original, and every round
    // needs it back.
    const std::string settings = dir.Read("SETTINGS.INF");
    for (const Place& place : places) {
        for (const test::FileKind kind : test::NonRegularKinds) {
            SCOPED_TRACE(place.file + " as a " + test::NameOf(kind));
            // All inputs are written anew in each round, since the round before removed one of
            // them. The special file is put in place only afterwards, as writing to a FIFO with no
            // reader would block.
            WriteLevel("demo.lev", DemoLevel);
            dir.Write("SETTINGS.INF", settings);
            dir.Write("styles.inf", StylesInf("STYLE.PLG"));
            dir.Write("plugins/STYLE.PLG", "2\r\nstyle\r\n");
            test::MakeNonRegular(dir.Path(place.file), kind);
            out.str("");
            err.str("");
            // A directory has its own system error number; the other kinds share one code.
            const int code = kind == test::FileKind::Directory ? EISDIR : NotRegularFileError;
            // Settings are read at start-up, so that failure has the fixed status 1. Its message
            // carries no number, which is why the %d below is replaced only if found.
            const int status = place.settings ? 1 : code;
            std::string expected = place.message;
            expected.replace(expected.find("%s"), 2, test::ReasonFor(kind));
            if (const auto at = expected.find("%d"); at != std::string::npos)
                expected.replace(at, 2, std::to_string(code));
            EXPECT_EQ(Run({"demo"}), status);
            EXPECT_EQ(place.settings ? out.str() : err.str(), expected);
            std::vector<std::string> left{"SETTINGS.INF", "demo.lev", "plugins", "styles.inf"};
            // demo.map is listed only when it is itself the planted object; in the other places
            // the run must stop without a map. Position 2, after demo.lev, keeps the list in
            // order.
            if (place.file == "demo.map") left.insert(left.begin() + 2, "demo.map");
            EXPECT_EQ(Files(), left);
            // Needed above all for demo.map, which no later round rewrites: left behind, it would
            // appear in the listings of the next places. remove_all also copes with directories.
            fs::remove_all(dir.Path(place.file));
        }
    }
}

// A NUL byte in the plug-in line of styles.inf would cut the path to another file: the name
// is refused as it stands, and the message shows the byte escaped.
TEST_F(GridbakeTest, APluginNameHoldingANulByteIsRefusedAndShownEscaped) {
    WriteLevel("demo.lev", DemoLevel);
    // A readable plug-in under the shortened name. If the path were cut at the NUL, this file
    // would be opened and the refusal would not happen.
    dir.Write("plugins/CUT", "2\r\ncut\r\n");
    // The explicit length 9 carries the NUL and the five characters after it into the string;
    // without it the string would end at CUT.
    dir.Write("styles.inf", StylesInf(std::string("CUT\0X.PLG", 9)));
    EXPECT_EQ(Run({"demo"}), EINVAL);
    EXPECT_EQ(
        err.str(),
        "Error: cannot open plug-in file plugins/CUT\\x00X.PLG: Invalid argument (error 22)\n");
}

// An output name at the file system's limit (255 bytes with ".map") is written; the temporary
// file beside it never makes the name too long, and nothing else is left.
TEST_F(GridbakeTest, AnOutputNameAtTheFileSystemLimitIsWritten) {
    WriteLevel("demo.lev", DemoLevel);
    // 251 letters and the four of ".map" make exactly 255, so a temporary name formed by adding a
    // suffix to the full name would not fit.
    const std::string name(251, 'm');
    EXPECT_EQ(Run({"demo", name}), 0) << err.str();
    EXPECT_NO_THROW(test::ReadMap(dir.Read(name + ".map")));
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"SETTINGS.INF", "demo.lev", name + ".map", "plugins"}));
}

// The real program under a file-size limit: the write fails with "File too large", the older
// map stays and no temporary file is left.
TEST_F(GridbakeTest, AFileSizeLimitFailsTheRunCleanly) {
    std::string picture = "picture 1 1\n";
    // 20 x 20 = 400 wall blocks give a map larger than the limit set below, so the write is sure
    // to reach it.
    for (int row = 0; row < 20; ++row) picture += std::string(20, '#') + "\n";
    WriteLevel("big.lev", picture + "end\n");
    dir.Write("big.map", "old map\r\n");
    // The limit is set in the child shell and leaves the test process alone. Because exec replaces
    // the shell, the status is gridbake's own: if the SIGXFSZ signal sent at the limit killed it,
    // WIFEXITED below would be false.
    const std::string command =
        "ulimit -f 16 && exec \"" TAVROK_GRIDBAKE "\" big > /dev/null 2> stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(dir.Read("stderr.txt"), "Error: cannot write big.map: File too large (error 27)\n");
    EXPECT_EQ(dir.Read("big.map"), "old map\r\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"SETTINGS.INF", "big.lev", "big.map", "plugins",
                                                 "stderr.txt"}));
}

// A run killed while it writes leaves its temporary file; the next run of the same map removes
// it and leaves one map.
TEST_F(GridbakeTest, TheNextRunRemovesWhatAKilledRunLeft) {
    WriteLevel("demo.lev", DemoLevel);
    const pid_t child = fork();
    if (child == 0) {
        // The child writes part of a map and then kills itself. SIGKILL cannot be caught and runs
        // no destructors, so the temporary file stays. Should the kill fail, _exit keeps the child
        // from running on into the rest of the test.
        SafeFileWrite file("demo.map");
        file.Write("{\n\"classname\" \"worldspawn\"\n");
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // SETTINGS.INF, demo.lev and plugins make three, so the fourth is the leftover. Without this
    // check the test could pass with nothing to clean up.
    ASSERT_EQ(Files().size(), 4u);  // the killed run's temporary file is there
    EXPECT_EQ(Run({"demo"}), 0);
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"SETTINGS.INF", "demo.lev", "demo.map", "plugins"}));
}

// The clean-up shown in the test before must not reach too far: demo.map.tmp0 resembles a
// temporary name, yet the run neither removes it nor writes into it.
TEST_F(GridbakeTest, EarlierTemporaryNamesAreNeverReused) {
    WriteLevel("demo.lev", DemoLevel);
    dir.Write("demo.map.tmp0", "someone else's");
    EXPECT_EQ(Run({"demo"}), 0);
    EXPECT_EQ(dir.Read("demo.map.tmp0"), "someone else's");
    EXPECT_NO_THROW(test::ReadMap(dir.Read("demo.map")));
}

TEST_F(GridbakeTest, PluginFileThatCannotBeOpenedStopsTheConversion) {
    WriteLevel("demo.lev", DemoLevel);
    dir.Write("styles.inf", StylesInf("MISSING.PLG"));
    EXPECT_EQ(Run({"demo"}), 2);
    EXPECT_EQ(out.str(), "Tavrok ** Building Map..\n");
    const std::string error = err.str();
    EXPECT_TRUE(error.starts_with("Error: ")) << error;
    EXPECT_TRUE(error.ends_with(" (error 2)\n")) << error;
    // One newline, together with the checked start and end, means the error is a single line; the
    // wording between them is left open.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(dir.Path() / "demo.map"));
    for (const std::string& file : Files()) EXPECT_EQ(file.find(".tmp"), std::string::npos);
}

TEST_F(GridbakeTest, ButtonsThroughAPluginAreAnnounced) {
    WriteLevel("demo.lev", DemoLevel);
    dir.Write("styles.inf", StylesInf("DOORS.PLG"));
    dir.Write("plugins/DOORS.PLG",
              "2\r\ndoors\r\n\r\n\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
              "brushes\r\n0\r\n\r\n0\r\n\r\n");
    EXPECT_EQ(Run({"demo"}), 0);
    // The announcement falls between the second and third dots, while the map is being built, and
    // ends its own line, so the last dot starts a new one.
    EXPECT_EQ(out.str(), "Tavrok ** Building Map..Set Button at 3,2\n.\nWrote demo.map\n");
    EXPECT_NE(dir.Read("demo.map").find("func_button"), std::string::npos);
}

// --help and --version come before anything else: no file is read or written, whatever else
// the command line holds; a bad option is one line on standard error and status 2.
TEST_F(GridbakeTest, HelpVersionAndBadOptions) {
    WriteLevel("demo.lev", DemoLevel);
    const std::vector<std::string> before = Files();
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(out.str().starts_with("Usage: gridbake [OPTION]... LEVEL [MAP]\n")) << out.str();
    EXPECT_NE(out.str().find("--check"), std::string::npos);
    out.str("");
    // A request for the version wins even over the unknown option after it and the valid level
    // before it.
    EXPECT_EQ(Run({"demo", "--version", "--bogus"}), 0);
    EXPECT_EQ(out.str(), "gridbake (Tavrok) " TAVROK_VERSION "\n");
    // Covers both spellings, --seed N and --seed=N. The -1 after --seed is taken as its value and
    // not as another option. 4294967295 is 2^32 - 1, so 4294967296 is the first number too large.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--bogus", "demo"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"demo", "--seed"}, "option '--seed' needs a value"},
        {{"--seed", "-1", "demo"}, "the seed '-1' is not a whole number 0..4294967295"},
        {{"--seed=4294967296", "demo"},
         "the seed '4294967296' is not a whole number 0..4294967295"},
        {{"--check=yes", "demo"}, "option '--check' takes no value"},
    };
    for (const auto& [args, line] : bad) {
        out.str(""), err.str("");
        EXPECT_EQ(Run(args), 2) << args[0];
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "gridbake: " + line + " (gridbake --help lists the options)\n");
    }
    EXPECT_EQ(Files(), before);
    // Written only after the listing was compared, since it adds a file.
    WriteLevel("--help.lev", DemoLevel);
    out.str("");
    EXPECT_EQ(Run({"--", "--help"}), 0) << "after --, a level named --help";
    EXPECT_EQ(out.str(), "Tavrok ** Building Map...\nWrote --help.map\n");
}

// The same level, settings and seed give the same bytes; the seed changes the random choices.
TEST_F(GridbakeTest, SeedMakesTheMapRepeatable) {
    std::string picture = "picture 1 1\n";
    // A level of several blocks gives the seed many texture choices; with very few, two seeds
    // could agree by chance and the last check would fail.
    for (int row = 0; row < 6; ++row) picture += "######\n";
    WriteLevel("room.lev", picture + "end\n");
    dir.Write("styles.inf", StylesInf("*noplug"));
    EXPECT_EQ(Run({"--seed", "77", "room", "a"}), 0);
    // The option stands after the level and in its other spelling, which must make no difference.
    // Equal bytes for a.map and b.map also show that the output name does not enter the map.
    EXPECT_EQ(Run({"room", "b", "--seed=77"}), 0);
    EXPECT_EQ(Run({"--seed", "78", "room", "c"}), 0);
    EXPECT_EQ(dir.Read("a.map"), dir.Read("b.map"));
    EXPECT_NE(dir.Read("a.map"), dir.Read("c.map")) << "24 walls drawn from two textures";
}

// --check lists each planted fault on its own line, block by block in the order of the grid
// walk, then the level-wide ones, ends with status 3 and writes no map.
TEST_F(GridbakeTest, CheckFindsThePlantedFaults) {
    // The picture starts at (2,2), so its first row puts the door at (2,2) and the button at
    // (5,2), and the T of the third row lands at (3,4). The target line links (3,3) to the empty
    // block (9,9).
    std::string text = "picture 2 2\n-##B\n####\n.T..\nend\ntarget 3 3 9 9\n";
    // Fills every editor slot, each message on a block of its own: i = 49 goes to (50,20) and i =
    // 50 wraps to (1,21).
    for (int i = 0; i < EditorMessageSlots; ++i) {
        text += "message " + std::to_string(i % 50 + 1) + " " + std::to_string(20 + i / 50) +
                " 1 note\n";
    }
    WriteLevel("faults.lev", text);
    const std::vector<std::string> before = Files();
    EXPECT_EQ(Run({"--check", "faults"}), 3);
    EXPECT_EQ(out.str(),
              "(2,2) the door opens onto solid rock on its west side\n"
              "(5,2) the button has no target: it opens nothing\n"
              "(3,3) the target link points to (9,9), where there is no block\n"
              "(3,4) the teleporter has no target: it sends the player out of the level\n"
              "(3,4) the teleporter has no room on either side (west and east)\n"
              "(level) no player start: the level cannot be played\n"
              "(level) the message table is full (70 messages): the editor takes no more\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Files(), before);
}

// The counts are those of the map the converter would write: a full grid of monsters is far
// past both limits.
TEST_F(GridbakeTest, CheckCountsEntitiesAndBrushesOfTheMap) {
    std::string picture = "picture 1 1\n";
    // One monster on each of the 50 x 50 blocks gives 2500 entities, and the world itself makes
    // 2501.
    for (int row = 0; row < GridSize; ++row) picture += std::string(GridSize, 'M') + "\n";
    WriteLevel("crowd.lev", picture + "end\n");
    EXPECT_EQ(Run({"crowd", "--check"}), 3);
    EXPECT_EQ(out.str(),
              "(level) no player start: the level cannot be played\n"
              "(level) the map has 2501 entities; Quake loads at most 1024\n"
              "(level) the map has 5200 brushes; above 4096 the map compilers switch to a larger "
              "format\n");

    // A closed level with a player start, a door and a teleporter linked from (2,4) to the
    // existing block (1,1). It must give status 0 and no output, which shows that the check does
    // not report sound levels.
    WriteLevel("fine.lev", "picture 1 1\n###\n#P#\n#-#\n#t#\n###\nend\ntarget 2 4 1 1\n");
    out.str("");
    EXPECT_EQ(Run({"--check", "fine.lev"}), 0);
    EXPECT_EQ(out.str(), "");
}

// A map too large for a tiny file system: the conversion fails with "No space left on device",
// the older map stays and no temporary file is left. Runs the real program in a mount
// namespace of its own with a 64 KiB tmpfs.
TEST_F(GridbakeTest, FullDiskLeavesTheOlderMapAlone) {
    // Tries out whether an ordinary user may create the namespaces. Where the system forbids it
    // the test is skipped, as that says nothing about gridbake.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no user and mount namespaces here";
    }
    std::string picture = "picture 1 1\n";
    for (int row = 0; row < 20; ++row) picture += std::string(20, '#') + "\n";
    WriteLevel("big.lev", picture + "end\n");
    fs::create_directory(dir.Path() / "small");
    // The older map is written after the mount, which hides whatever the directory held before.
    // The results go to files outside small, because the tmpfs vanishes with the namespace when
    // the script ends. $? is saved straight after gridbake, before another command replaces it.
    dir.Write("full.sh",
              "mount -t tmpfs -o size=64k tmpfs small || exit 1\n"
              "printf 'old map\\r\\n' > small/big.map\n"
              "\"" TAVROK_GRIDBAKE
              "\" big small/big > stdout.txt 2> stderr.txt\n"
              "echo $? > status.txt\n"
              "ls small > files.txt\n"
              "cat small/big.map > kept.txt\n");
    // A failed mount ends the script with status 1 before status.txt is written, and leads to a
    // skip as well.
    if (std::system("unshare -rm sh full.sh") != 0 || !fs::exists(dir.Path() / "status.txt")) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    EXPECT_EQ(dir.Read("status.txt"), "28\n");
    EXPECT_EQ(dir.Read("stderr.txt"),
              "Error: cannot write small/big.map: No space left on device (error 28)\n");
    // Listed while the tmpfs was still mounted, so a temporary file left beside the map would show
    // here.
    EXPECT_EQ(dir.Read("files.txt"), "big.map\n");
    EXPECT_EQ(dir.Read("kept.txt"), "old map\r\n");
}

}  // namespace
}  // namespace tavrok
