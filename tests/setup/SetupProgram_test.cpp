// The setup program run on the in-memory text screen with scripted keys: its screens against
// golden files, the SETTINGS.INF it writes, and its failures.
#include "setup/SetupProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "Files.h"
#include "ScriptedTerminal.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "TextScreenPicture.h"
#include "core/Utf8Text.h"
#include "setup/SetupLayout.h"

namespace tavrok::setup {
namespace {

namespace fs = std::filesystem;
using test::ScriptedTerminal;

// Home directory of the scripted runs. It has no "/" at its end, so the expected "/home/builder/"
// for a typed "~" shows the separator being added.
constexpr const char* Home = "/home/builder";

// Sets the two places the tests depend on and leaves ShippedPluginDir as constructed. A run
// without a settings file is then expected to save DefaultPluginDir as its plug-ins directory.
SetupPlaces PlacesAt(std::string settingsPath) {
    SetupPlaces places;
    places.SettingsPath = std::move(settingsPath);
    places.HomeDirectory = Home;
    return places;
}

// One run in a directory of its own. The member order matters: places is initialised from dir, so
// dir has to be declared before it.
struct SetupRun {
    test::TempDir dir;
    SetupPlaces places = PlacesAt(dir.File("SETTINGS.INF"));
    TextScreen screen;

    // Files and places are looked at when the program starts, so a test changes dir or places
    // before this call. The terminal stays with the caller, which reads its recorded screens
    // afterwards.
    SetupOutcome Run(ScriptedTerminal& terminal) {
        return RunSetupProgram(screen, terminal, places);
    }
    std::string Written() const { return dir.Read("SETTINGS.INF"); }
};

// The screen before the program's closing clear.
const TextScreen& LastScreenBeforeTheEnd(const ScriptedTerminal& terminal) {
    // The last recorded screen is the closing clear, so the one before it has index size - 2: with
    // 5 screens, index 3. With fewer than two the unsigned subtraction wraps and at() throws
    // instead of reading outside the vector. The reference points into the terminal and must not
    // outlive it.
    return terminal.shown.at(terminal.shown.size() - 2);
}

// One row as UTF-8. A character outside ASCII takes more than one byte, so a byte offset in the
// result is not a column; callers search it with find.
std::string RowText(const TextScreen& screen, int row) {
    std::string text;
    // Columns count from 1, so the last one is TextScreen::Columns itself.
    for (int column = 1; column <= TextScreen::Columns; ++column) {
        text += EncodeUtf8(std::u32string(1, screen.Cell(column, row).Character));
    }
    return text;
}

// Compares with the stored picture and, on a difference, leaves the picture it got beside it:
// "menu" is read from menu.screen and written to menu.screen.actual. The failure does not stop the
// test, so its later checks still run.
void ExpectGolden(const TextScreen& screen, const std::string& name) {
    const fs::path expected = fs::path(TAVROK_SETUP_FIXTURES) / (name + ".screen");
    const std::string actual = test::TextScreenPicture(screen);
    if (actual != test::ReadText(expected)) {
        // concat appends to the path it is called on, so it works on a copy and expected still
        // names the golden file in the message.
        const fs::path written = fs::path(expected).concat(".actual");
        std::ofstream(written, std::ios::binary) << actual;
        ADD_FAILURE() << "screen differs from " << expected << "; written " << written;
    }
}

// Ends each line with CR LF, the last one too, which is the form setup writes. An empty entry
// gives a bare CR LF, the way a missing directory is stored.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

const std::string DefaultPluginDir = std::string(TAVROK_DATA_DIR) + "/plug-ins/";

TEST(SetupScreens, MenuScreenMatchesTheGoldenOne) {
    SetupRun run;
    ScriptedTerminal terminal(U"\x1b");
    run.Run(terminal);
    ExpectGolden(terminal.shown.front(), "menu");
    EXPECT_EQ(terminal.shown.front().Focus(), MenuBox);
}

// A current value too long for the box is shown by its end; a typed line longer than the
// field shows its end with the cursor after it.
TEST(SetupScreens, DirectoryBoxMatchesTheGoldenOne) {
    // The keys stop inside the field, with no Enter, so the box is still open in the screen before
    // the closing clear. Key 1 edits the plug-ins directory, the fifth line of the file, which is
    // why the long path stands there.
    SetupRun run;
    const std::string longDir = "/srv/games/quake/tools/a-very-long-directory-name/plug-ins/";
    run.dir.Write("SETTINGS.INF", Lines({"[Directories]", "w", "b/", "q/", longDir, "l"}));
    ScriptedTerminal terminal(U"1/home/builder/levels/plug-ins-for-the-castle-series");
    run.Run(terminal);
    ExpectGolden(LastScreenBeforeTheEnd(terminal), "directory-box");
    EXPECT_EQ(LastScreenBeforeTheEnd(terminal).Focus(), AskBox);
}

TEST(SetupScreens, TheBoxIsErasedAndTheCursorGoesBackAfterAnAnswer) {
    SetupRun run;
    // No Esc follows the Enter: the keys run out back at the menu, and the screen before the
    // closing clear is the menu as the answer left it.
    ScriptedTerminal terminal(U"2/opt/quake\n");
    run.Run(terminal);
    const TextScreen& after = LastScreenBeforeTheEnd(terminal);
    EXPECT_EQ(test::TextScreenPicture(after), test::TextScreenPicture(terminal.shown.front()));
}

TEST(SetupScreens, EscClearsTheScreenInLightGreyOnBlack) {
    SetupRun run;
    ScriptedTerminal terminal(U"\x1b");
    run.Run(terminal);
    TextScreen cleared;
    cleared.Clear();
    EXPECT_EQ(test::TextScreenPicture(terminal.shown.back()), test::TextScreenPicture(cleared));
}

// One run of setup: the file before it, the keys and the exact bytes after it. In the keys, 1 asks
// for the plug-ins directory, 2 for the Quake directory and 3 for the BSP directory; Enter ends a
// field and Esc at the menu saves. The file holds them in another order: header, wad file, BSP,
// Quake, plug-ins, last level file.
struct SavedCase {
    const char* name;
    std::string existing;  // SETTINGS.INF before the run; empty: none
    std::u32string keys;
    std::string expected;
};

// A failed case is named by its name, not by its bytes.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

class SetupSaves : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SetupSaves, WritesTheSixLines) {
    const SavedCase& c = GetParam();
    SetupRun run;
    if (!c.existing.empty()) run.dir.Write("SETTINGS.INF", c.existing);
    ScriptedTerminal terminal(c.keys);
    // A default SetupOutcome is the successful one. With all keys read as well, the program is
    // known to have ended on the final Esc and not earlier.
    EXPECT_EQ(run.Run(terminal), SetupOutcome{});
    EXPECT_TRUE(terminal.AllKeysRead());
    EXPECT_EQ(run.Written(), c.expected);
    // The settings file must be the only name in the directory, so a save may leave no temporary
    // or backup file behind.
    EXPECT_EQ(run.dir.Names(), std::vector<std::string>{"SETTINGS.INF"});
}

// Differs from what setup writes in three ways: another header, LF line ends and "bsp" without its
// "/". A save replaces the first two, while "bsp" stays as read until item 3 is answered.
const std::string Existing = "[Any header]\nmaps/base.wad\nbsp\nquake/\nplug/\nlevels/castle.lev\n";

// In BackspaceAndEscInTheField, "abc", two backspaces and "X" leave "aX", stored as "aX/". Esc
// inside a field empties it without closing it, so "zzz", Esc, "q" stores "q/". In the last case
// the literal is split after \xa9 because the "a" of "atrice" is a hex digit and would be taken
// into the escape.
INSTANTIATE_TEST_SUITE_P(
    Runs, SetupSaves,
    ::testing::Values(
        SavedCase{"DefaultsWithoutAFile", "", U"\x1b",
                  Lines({"[Directories]", "/home/builder/qbsp/quake101.wad", "/home/builder/qbsp/",
                         "/home/builder/quake/", DefaultPluginDir, "mymap.lev"})},
        SavedCase{"EachItemSetsItsDirectory", "", U"1/p\n2/q/\n3/b//\n\x1b",
                  Lines({"[Directories]", "/home/builder/qbsp/quake101.wad", "/b/", "/q/", "/p/",
                         "mymap.lev"})},
        SavedCase{"WadFileAndLastFileKeptAsRead", Existing, U"2/games/quake\n\x1b",
                  Lines({"[Directories]", "maps/base.wad", "bsp", "/games/quake/", "plug/",
                         "levels/castle.lev"})},
        SavedCase{"EnterOnAnEmptyFieldKeepsTheValueWithItsSeparator", Existing, U"3\n1\n\x1b",
                  Lines({"[Directories]", "maps/base.wad", "bsp/", "quake/", "plug/",
                         "levels/castle.lev"})},
        SavedCase{"OtherKeysDoNothing", Existing, U"x4 0\t\b\n\x1b",
                  Lines({"[Directories]", "maps/base.wad", "bsp", "quake/", "plug/",
                         "levels/castle.lev"})},
        SavedCase{
            "BackspaceAndEscInTheField", Existing, U"1abc\b\bX\n2zzz\x1bq\n\x1b",
            Lines({"[Directories]", "maps/base.wad", "bsp", "q/", "aX/", "levels/castle.lev"})},
        SavedCase{"TildeIsTheHomeDirectory", Existing, U"2~/quake\n3~\n\x1b",
                  Lines({"[Directories]", "maps/base.wad", "/home/builder/", "/home/builder/quake/",
                         "plug/", "levels/castle.lev"})},
        SavedCase{"AnEmptyDirectoryBecomesTheCurrentOne", "[Directories]\nw\nb/\nq/\n\nl\n",
                  U"1\n\x1b", Lines({"[Directories]", "w", "b/", "q/", "./", "l"})},
        SavedCase{"AShortFileLeavesTheMissingLinesEmpty", "[Directories]\nw\nb/\n", U"\x1b",
                  Lines({"[Directories]", "w", "b/", "", "", ""})},
        SavedCase{"TypedCharactersAreStoredAsUtf8", "", U"2/home/b\u00e9atrice/qu\u00e4ke\n\x1b",
                  Lines({"[Directories]", "/home/builder/qbsp/quake101.wad", "/home/builder/qbsp/",
                         "/home/b\xc3\xa9"
                         "atrice/qu\xc3\xa4ke/",
                         DefaultPluginDir, "mymap.lev"})}),
    [](const auto& param) { return std::string(param.param.name); });

// Without a file, the plug-ins shipped beside the program are the default; a file's own
// plug-ins directory wins.
TEST(SetupSaves, TheShippedPlugInsAreTheDefault) {
    SetupRun run;
    run.places.ShippedPluginDir = "/opt/tavrok/share/tavrok/plug-ins/";
    ScriptedTerminal first(U"\x1b");
    run.Run(first);
    // The run has just written the file, so this reads the shipped directory back from it.
    // ShippedPluginDir stays set for the second check, where the file's "plug/" has to win over
    // it.
    EXPECT_EQ(ReadSettingsOrDefaults(run.places).PluginDir, "/opt/tavrok/share/tavrok/plug-ins/");
    run.dir.Write("SETTINGS.INF", Existing);
    EXPECT_EQ(ReadSettingsOrDefaults(run.places).PluginDir, "plug/");
}

TEST(SetupSaves, OtherKeysLeaveTheScreenAsItWas) {
    SetupRun run;
    ScriptedTerminal terminal(U"x4 0\t\b\n\x1b");
    run.Run(terminal);
    // Starts after the first screen, which is the reference, and stops before the closing clear.
    // Writing i + 1 < size keeps the bound from wrapping when nothing was recorded.
    for (std::size_t i = 1; i + 1 < terminal.shown.size(); ++i) {
        EXPECT_EQ(test::TextScreenPicture(terminal.shown[i]),
                  test::TextScreenPicture(terminal.shown.front()))
            << "screen " << i;
    }
}

// The field takes 255 bytes; the closing "/" still fits, in place of the last character.
TEST(SetupSaves, ALineOf300CharactersKeeps255) {
    SetupRun run;
    ScriptedTerminal terminal(U"1" + std::u32string(300, U'a') + U"\n\x1b");
    run.Run(terminal);
    const std::string dir = std::string(254, 'a') + "/";
    EXPECT_EQ(run.Written(),
              Lines({"[Directories]", "/home/builder/qbsp/quake101.wad", "/home/builder/qbsp/",
                     "/home/builder/quake/", dir, "mymap.lev"}));
}

// The editor and the converter read what setup wrote as the values it showed and took.
TEST(SetupSaves, TheSuiteReadsBackWhatWasTyped) {
    SetupRun run;
    ScriptedTerminal terminal(U"1/p\n2/games/quake\n3~/tools\n\x1b");
    ASSERT_EQ(run.Run(terminal), SetupOutcome{});
    Settings loaded;
    LoadSettings(loaded, run.places.SettingsPath);
    // Built from the same defaults the run started with, then given the three answers. Comparing
    // whole Settings also covers the values that were not asked for, and "~/tools" must come back
    // expanded.
    Settings expected;
    SetSettingsDefaults(expected, Home);
    expected.PluginDir = "/p/";
    expected.QuakeDir = "/games/quake/";
    expected.BspDir = "/home/builder/tools/";
    EXPECT_EQ(loaded, expected);
}

TEST(SetupFailures, KeysEndingBeforeEscWriteNothing) {
    SetupRun run;
    run.dir.Write("SETTINGS.INF", Existing);
    // The keys end at the menu, inside a field, and inside a second field after a first answer was
    // taken. The three runs share one directory, so each also relies on the one before having left
    // the file alone.
    for (std::u32string keys : {U"", U"1/new", U"2\n3"}) {
        ScriptedTerminal terminal(keys);
        const SetupOutcome outcome = run.Run(terminal);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_NE(outcome.Message.find("not written"), std::string::npos) << outcome.Message;
        EXPECT_EQ(run.Written(), Existing);
    }
}

// A way to make saving fail: prepare puts the obstacle into the test's directory and returns the
// settings path to use, and reason is the system's error text expected after it.
struct FailureCase {
    const char* name;
    std::function<std::string(const test::TempDir&)> prepare;  // gives the settings path
    std::string reason;
};

// The reason is on the screen until a key is pressed, then in the outcome for the terminal;
// the exit code is 1.
TEST(SetupFailures, ASaveThatFailsShowsTheReason) {
    const std::vector<FailureCase> cases = {
        {"DirectoryInTheWay",
         [](const test::TempDir& dir) {
             fs::create_directory(dir.Path("SETTINGS.INF"));
             return dir.File("SETTINGS.INF");
         },
         "Is a directory"},
        {"MissingDirectory", [](const test::TempDir& dir) { return dir.File("gone/SETTINGS.INF"); },
         "No such file or directory"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        TextScreen screen;
        // Esc starts the save that fails; "k" is the key that dismisses the failure screen.
        // AllKeysRead below shows that the program did wait for it.
        ScriptedTerminal terminal(
            U"\x1b"
            U"k");
        const SetupPlaces places = PlacesAt(c.prepare(dir));
        const SetupOutcome outcome = RunSetupProgram(screen, terminal, places);
        EXPECT_EQ(outcome,
                  (SetupOutcome{1, "cannot save " + places.SettingsPath + ": " + c.reason}));
        EXPECT_TRUE(terminal.AllKeysRead());
        const TextScreen& failure = LastScreenBeforeTheEnd(terminal);
        EXPECT_NE(RowText(failure, AskTitleRow).find("SETTINGS.INF was not saved"),
                  std::string::npos);
        EXPECT_NE(RowText(failure, AskValueRow).find(c.reason), std::string::npos);
        EXPECT_EQ(failure.Cell(AskBox.Left, AskBox.Top).Background, TextColour::Red);
    }
}

// A SETTINGS.INF that is there but cannot be read as its lines is not replaced by the defaults
// without a question: N (or any key but Y) keeps it and ends with 1, Y writes the settings.
TEST(SetupFailures, AnUnreadableFileIsReplacedOnlyAfterAYes) {
    // Make leaves a file at the given path that setup cannot read, and Reason is the text the
    // question has to show for it.
    struct Case {
        const char* Name;
        std::function<void(const std::string&)> Make;
        std::string Reason;
    };
    for (const Case& c : {
             Case{"CrLineEnds",
                  [](const std::string& path) {
                      std::ofstream(path, std::ios::binary) << "[Directories]\rw.wad\r/bsp/\r";
                  },
                  "its lines end in CR alone"},
             Case{"TooLarge",
                  [](const std::string& path) {
                      std::ofstream(path, std::ios::binary) << "[Directories]\r\n";
                      // Extends the file to 70 MiB (70 * 2^20 bytes) without writing that much
                      // text; its header line stays valid, so the size alone is the reason.
                      fs::resize_file(path, 70u << 20);
                  },
                  "File too large"},
         }) {
        for (const char32_t answer : {U'n', U'y'}) {
            SCOPED_TRACE(std::string(c.Name) + " " + static_cast<char>(answer));
            SetupRun run;
            c.Make(run.places.SettingsPath);
            const auto before = fs::file_size(run.places.SettingsPath);
            // Esc at the menu asks for the save, and only then does the question come up, so the
            // answer is the second key.
            ScriptedTerminal terminal(std::u32string(U"\x1b") + answer);
            const SetupOutcome outcome = run.Run(terminal);
            EXPECT_TRUE(terminal.AllKeysRead());
            const TextScreen& question = LastScreenBeforeTheEnd(terminal);
            EXPECT_NE(RowText(question, AskTitleRow).find("SETTINGS.INF could not be read"),
                      std::string::npos);
            EXPECT_NE(RowText(question, AskValueRow).find(c.Reason), std::string::npos);
            if (answer == U'n') {
                EXPECT_EQ(outcome.ExitCode, 1);
                EXPECT_NE(outcome.Message.find("nothing written"), std::string::npos);
                // The size stands in for the content: a replaced file would be under 1000 bytes,
                // and the CR file, at 26 bytes, is shorter than any six-line result.
                EXPECT_EQ(fs::file_size(run.places.SettingsPath), before);
            } else {
                EXPECT_EQ(outcome, SetupOutcome{});
                // The two checks complement each other. The CR file has no LF after its header, so
                // the first 15 bytes tell old from new; the large file already begins with these
                // bytes, and there the size tells.
                EXPECT_EQ(run.Written().substr(0, 15), "[Directories]\r\n");
                EXPECT_LT(fs::file_size(run.places.SettingsPath), 1000u);
            }
        }
    }
}

TEST(SetupFailures, AFullDiskKeepsTheOldFile) {
    test::SmallDisk disk("size=4k");
    TAVROK_NEED_SMALL_DISK(disk);
    // The old file has to be written before Fill, while there is still room for it.
    const std::string path = disk.Dir().Write("SETTINGS.INF", Existing);
    disk.Fill();
    TextScreen screen;
    // 250 characters and the "/" stay under the 255-byte limit, so the new settings are much
    // longer than the old file. The final "k" dismisses the failure screen.
    ScriptedTerminal terminal(U"1" + std::u32string(250, U'p') + U"\n\x1bk");
    const SetupOutcome outcome = RunSetupProgram(screen, terminal, PlacesAt(path));
    EXPECT_EQ(outcome, (SetupOutcome{1, "cannot save " + path + ": No space left on device"}));
    // The old bytes must survive whole, so a save may not empty or overwrite the file before the
    // new content is known to fit.
    EXPECT_EQ(disk.Dir().Read("SETTINGS.INF"), Existing);
}

}  // namespace
}  // namespace tavrok::setup
