/*
 * Runs the whole editor through RunEditor, from the command line to the exit code, with scripted
 * keys on a headless platform. Keys are queued before the run, and a script that ends while the
 * editor still waits for input surfaces as ScriptExhausted, which the tests use to stop at a box
 * and look at the screen. States that pass during a wait are checked in the OnDelay hook, and the
 * platform's event log gives the waits, the tones and the graphics mode changes afterwards. A
 * table of fatal cases at the end checks the exit code, the message and that graphics mode was
 * left.
 */
#include "editor/StartUp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "EditorTestSession.h"
#include "core/FileError.h"
#include "core/LevelFile.h"
#include "core/Settings.h"
#include "core/Styles.h"
#include "editor/EditorMain.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"
#include "platform/DataFiles.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// Holds one session per test, with helpers that return a difference as text. An empty string means
// that the screen matches, which is why the tests compare these helpers with "".
struct StartUpTest : ::testing::Test {
    // All keys have to be queued up front, because RunEditor returns only when the editor ends. If
    // it throws, err keeps its old value, so only runs that return can check the error text.
    int Run(const std::vector<std::string>& args, std::initializer_list<KeyCode> keys) {
        session.platform.QueueKeys(keys);
        std::ostringstream out;
        const int code = RunEditor(editor, args, out);
        err = out.str();
        return code;
    }
    // The length of every wait so far, in order. Comparing the whole list also catches a wait that
    // was added, dropped or moved.
    std::vector<uint32_t> Delays() const {
        std::vector<uint32_t> delays;
        for (const HeadlessEvent& event : session.platform.EventsOf(HeadlessEventKind::Delay)) {
            delays.push_back(event.Duration_ms);
        }
        return delays;
    }
    // A level file saved by the level core, with a name, a style and a few blocks.
    std::string SaveTinyLevel(const std::string& name) {
        // Clears the grid and the messages before setting anything. The file goes to the session's
        // directory, but the bare name is returned, since the tests pass that on the command line
        // and expect to find it unchanged in LastFile.
        Level level(EditorMessageSlots);
        ClearGrid(level);
        ResetMessages(level);
        level.LevelName = "Tiny Test";
        level.NextMap = "e1m3";
        level.Style = 2;
        // Five blocks in row 3, from column 2 to 6. The middle one, (4, 3), also gets a light
        // value so that its colour can be found on the screen.
        for (int x = 2; x <= 6; ++x) SetBlockField(level, BlockField::Shape, 16, x, 3);
        SetBlockField(level, BlockField::Light, 2, 4, 3);
        EXPECT_EQ(SaveLevel(level, PluginList{}, session.Path(name).string()), 0);
        return name;
    }

    // Checks a region of the screen against the same widget drawn on a fresh screen.
    template <typename Draw>
    std::string SameAs(Draw draw, int x1, int y1, int x2, int y2) {
        // The reference has no keys queued, so a box that waits for an answer stops with
        // ScriptExhausted after it is drawn. Only the given rectangle is compared; the rest of the
        // two screens may differ.
        ReferenceScreen reference;
        try {
            draw(reference.widgets);
        } catch (const ScriptExhausted&) {
            // a box waiting for its key: drawn and left on the screen
        }
        return FirstDifference(*session.framebuffer, *reference.framebuffer, x1, y1, x2, y2);
    }
    std::string StatusIs(std::string_view text) { return session.StatusBarDifference(text); }
    std::string NoticeIs(std::string_view l1, std::string_view l2, std::string_view l3) {
        // The rectangle is the notice panel's, so three empty lines check that the panel has been
        // cleared.
        return SameAs([&](Widgets& w) { w.ShowNotice(l1, l2, l3); }, 475, 370, 630, 426);
    }
    std::string InfoBoxIs(std::string_view title, std::string_view l1, std::string_view l2,
                          std::string_view l3, std::string_view l4, std::string_view l5) {
        return SameAs([&](Widgets& w) { w.InfoBox(title, l1, l2, l3, l4, l5); }, 190, 195, 450,
                      286);
    }

    EditorSession session;
    // A shortcut into the session, which must be declared before it.
    Editor& editor = session.editor;
    std::string err;
};

TEST_F(StartUpTest, ShowsTheBetaNotesOverTheFinishedScreen) {
    // Without any key the run stops at the first box, and its picture stays on the screen for the
    // checks below.
    EXPECT_THROW(Run({}, {}), ScriptExhausted);
    EXPECT_EQ(
        InfoBoxIs("--== v0.6 BETA NOTES ==--", "", "This beta of tavrok as", "some limitations.",
                  "Please read the Beta.txt and ReadMe.txt", "files before proceding."),
        "");
    EXPECT_EQ(session.Pixel(473, 165), 252) << "the screen is drawn before the box";
    EXPECT_TRUE(Delays().empty()) << "the box comes before the welcome wait";
}

TEST_F(StartUpTest, WelcomesForTwoAndAHalfSecondsThenPointsToTheHelp) {
    bool welcomed = false;
    // Called during the run, at the moment of each wait. The flag proves that the welcome wait
    // took place; without it the checks inside could be skipped unnoticed.
    session.platform.OnDelay = [&](uint32_t delay_ms) {
        if (delay_ms == WelcomeWait_ms) {
            welcomed = true;
            EXPECT_EQ(StatusIs("Welcome to Tavrok Tavrok Vimbel v0.6"), "");
            // The pixel lies inside the rectangle 190 to 450 by 195 to 286 that InfoBoxIs
            // compares, so it shows the map again only after the box was removed.
            EXPECT_EQ(session.Pixel(320, 205), MapColour::Nothing) << "the beta box is gone again";
        }
    };
    // The one key closes the beta box. After it the main loop polls without input, and this limit
    // ends the run instead of letting it go on forever.
    session.platform.SetIdlePollLimit(20);
    EXPECT_THROW(Run({}, {CharKey('x')}), ScriptExhausted);  // idles in the main loop
    EXPECT_TRUE(welcomed);
    EXPECT_EQ(StatusIs("Type H for quick help"), "");
    // From here on the values of an editor started without a level: the empty level's header, the
    // session's settings and styles, and the default view.
    EXPECT_EQ(editor.core.level.NextMap, "start");
    EXPECT_EQ(editor.core.level.LevelName, "No Name Level");
    EXPECT_EQ(editor.core.settings.WadFile, "/opt/quake/id1/gfx/base.wad");
    EXPECT_EQ(editor.core.styles.StyleCount, 2);
    EXPECT_EQ(editor.map.viewport.Zoom, 2);
    EXPECT_EQ(editor.map.viewport.Span, 39);
    EXPECT_TRUE(editor.tipTimer.On);
    EXPECT_EQ(editor.tipTimer.LastTipTime, 12 * 3600 + 2);  // sampled after the 2.5 s wait
}

TEST_F(StartUpTest, QuitNeedsAYes) {
    // ESC "No", ESC ESC (cancelled), then ESC ENTER.
    std::string settings = ReadText(session.Path("SETTINGS.INF"));
    // The old content was read one line above, before this is appended. The comparison after the
    // run therefore fails if the save leaves anything of the longer file behind.
    std::ofstream(session.Path("SETTINGS.INF"), std::ios::app) << "left over\r\n";
    bool goodbye = false;
    session.platform.OnDelay = [&](uint32_t delay_ms) {
        if (delay_ms == GoodbyeWait_ms) {
            goodbye = true;
            EXPECT_EQ(StatusIs("Dont Forget to look the txt files for this beta !!!"), "");
        }
    };
    // The first key closes the beta box. Had either of the first two answers counted as a yes,
    // keys would remain and only the last pair would not be needed; the full path asks three
    // times.
    EXPECT_EQ(Run({}, {CharKey('x'), keys::Esc, CharKey('n'), keys::Esc, keys::Esc, keys::Esc,
                       keys::Enter}),
              0);
    EXPECT_TRUE(goodbye);
    EXPECT_EQ(err, "");
    EXPECT_EQ(ReadText(session.Path("SETTINGS.INF")), settings) << "rewritten: six lines";
    const auto tones = session.platform.EventsOf(HeadlessEventKind::Tone);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_EQ(tones[0].Frequency_hz, 600);
    EXPECT_EQ(tones[0].Duration_ms, 150u);
    // Only the welcome and the goodbye wait, as no level is loaded. The next check puts the
    // goodbye wait after the tone.
    EXPECT_EQ(Delays(), (std::vector<uint32_t>{2500, 8000}));
    EXPECT_GT(session.platform.EventsOf(HeadlessEventKind::Delay).back().At_ms, tones[0].At_ms);
    EXPECT_FALSE(session.platform.InGraphicsMode());
    // Leaving graphics must be the very last event, after the tone and the waits.
    EXPECT_EQ(session.platform.Events().back().Kind, HeadlessEventKind::LeaveGraphics);
    EXPECT_FALSE(editor.widgets.InfoBoxBuffer().Allocated()) << "freed at shutdown";
    EXPECT_FALSE(editor.widgets.DialogBoxBuffer().Allocated());
}

TEST_F(StartUpTest, YesByItsKeyQuitsToo) {
    EXPECT_EQ(Run({}, {CharKey('x'), keys::Esc, CharKey('y')}), 0);
    // All three keys were used, so the run didn't end before the question was answered.
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

// Follows a successful load through its notices, the map, the header fields and the saved
// settings.
TEST_F(StartUpTest, LoadsTheLevelOfTheCommandLine) {
    const std::string name = SaveTinyLevel("tiny.lev");
    bool checked = false;
    session.platform.OnDelay = [&](uint32_t delay_ms) {
        if (delay_ms == DoneWait_ms) {
            EXPECT_EQ(NoticeIs("", "Done", ""), "");
        }
        // The goodbye wait is the last chance to look: the level is loaded, the notice is over and
        // graphics mode hasn't been left yet.
        if (delay_ms != GoodbyeWait_ms) return;
        checked = true;
        // Drawn from the level now in the editor, with the cursor on block (1, 1). This shows that
        // the screen was redrawn after the load; the names checked elsewhere show that the right
        // level was loaded.
        ReferenceScreen reference;
        RedrawView(reference.graphics, editor.core.level, editor.map.viewport);
        DrawCursor(reference.graphics, editor.core.level, editor.map.viewport, 1, 1);
        EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 15, 30, 414, 429),
                  "");
        // Guards against two equally empty maps. Column 4 starts at x = 15 + 30 = 45 and row 3 at
        // y = 30 + 20 = 50.
        EXPECT_GT(CountColour(*session.framebuffer, 201, 45, 50, 54, 59), 0) << "lit block (4,3)";
        EXPECT_EQ(NoticeIs("", "", ""), "") << "the notice is cleared";
        // World Properties shows the loaded header.
        DrawBevel(reference.graphics, 488, 85, 630, 95, BevelSunken);
        reference.graphics.SetColour(245);
        reference.graphics.SetTextSize(0);
        reference.graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
        reference.graphics.OutTextXY(491, 84, "Tiny Test");
        DrawBevel(reference.graphics, 488, 121, 630, 131, BevelSunken);
        reference.graphics.SetColour(245);
        reference.graphics.OutTextXY(491, 120, "e1m3");
        // The rectangle reaches one row past the bevel given as 85 to 95, because a bevel's bottom
        // edge is drawn one row lower.
        EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 488, 85, 630, 96),
                  "");
        EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 488, 121, 630, 132),
                  "");
    };
    EXPECT_EQ(Run({name}, {CharKey('x'), keys::Esc, CharKey('Y')}), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(editor.core.level.LevelName, "Tiny Test");
    EXPECT_EQ(editor.core.settings.LastFile, name);
    // The line ends on both sides make sure that the name stands alone on its line.
    EXPECT_NE(ReadText(session.Path("SETTINGS.INF")).find("\r\ntiny.lev\r\n"), std::string::npos);
    // Loading adds three groups of 50, 100, 50 and one wait of 1000 between the second and the
    // third. The run with two arguments has none of them.
    EXPECT_EQ(Delays(),
              (std::vector<uint32_t>{2500, 50, 100, 50, 50, 100, 50, 1000, 50, 100, 50, 8000}));
}

// The single key closes the beta box, so the run stops at the error box. The name is stored in
// LastFile although the load failed, and code 2 is ENOENT, "No such file or directory".
TEST_F(StartUpTest, AMissingLevelFileShowsTheIoErrorCode) {
    EXPECT_THROW(Run({"missing.lev"}, {CharKey('x')}), ScriptExhausted);
    EXPECT_EQ(InfoBoxIs("Error opening Level", "missing.lev: No such file or directory",
                        "Unknown IO Error", "", "Code #:", "2"),
              "");
    EXPECT_EQ(NoticeIs("", "Loading File", ""), "") << "until the box is answered";
    EXPECT_EQ(editor.core.settings.LastFile, "missing.lev");
}

TEST_F(StartUpTest, AMissingLevelFileThenGoesOnWithTheEmptyLevel) {
    // The second x answers the error box. The editor then goes on to its main loop, where ESC and
    // ENTER quit as usual with exit code 0.
    EXPECT_EQ(Run({"missing.lev"}, {CharKey('x'), CharKey('x'), keys::Esc, keys::Enter}), 0);
    EXPECT_EQ(editor.core.level.LevelName, "No Name Level");
    EXPECT_EQ(Delays(),
              (std::vector<uint32_t>{2500, 50, 100, 50, 50, 100, 50, 1000, 50, 100, 50, 8000}))
        << "Done is shown in every case";
}

TEST_F(StartUpTest, ALevelOfAnotherVersionIsAMismatch) {
    SaveTinyLevel("old.lev");
    std::vector<uint8_t> bytes = ReadBytes(session.Path("old.lev"));
    // Changing the first byte alone is enough for a mismatch; the rest of the file is still a
    // complete level.
    bytes[0] = 9;
    WriteBytes(session.Path("old.lev"), bytes);
    EXPECT_THROW(Run({"old.lev"}, {CharKey('x')}), ScriptExhausted);
    EXPECT_EQ(InfoBoxIs("Error opening Level", "old.lev", "", "Version Mismatch !", "", ""), "");
}

TEST_F(StartUpTest, ADamagedLevelIsNamedAndLeavesTheEmptyLevel) {
    SaveTinyLevel("cut.lev");
    std::vector<uint8_t> bytes = ReadBytes(session.Path("cut.lev"));
    // Half a file still has its right version byte, so the load gets past the version check and
    // fails on the missing data.
    bytes.resize(bytes.size() / 2);
    WriteBytes(session.Path("cut.lev"), bytes);
    EXPECT_THROW(Run({"cut.lev"}, {CharKey('x')}), ScriptExhausted);
    EXPECT_EQ(InfoBoxIs("Error opening Level", "cut.lev", "", "Damaged Level File !",
                        "Level left unchanged.", ""),
              "");
    // Nothing of the half-read file may reach the editor, not even the name "Tiny Test" that was
    // saved in it.
    EXPECT_EQ(editor.core.level.LevelName, "No Name Level");
}

// The file exists and would load if it were given once, so the count of arguments is the only
// thing that prevents it.
TEST_F(StartUpTest, TwoArgumentsLoadNothing) {
    const std::string name = SaveTinyLevel("tiny.lev");
    EXPECT_EQ(Run({name, name}, {CharKey('x'), keys::Esc, CharKey('y')}), 0);
    EXPECT_EQ(editor.core.level.LevelName, "No Name Level");
    EXPECT_EQ(editor.core.settings.LastFile, "mymap.lev");
    EXPECT_EQ(Delays(), (std::vector<uint32_t>{2500, 8000}));
}

// One way for a run to fail. Arrange changes the session before RunEditor starts, and
// EnteredGraphics tells whether the failure comes after graphics mode was entered.
struct FatalCase {
    const char* Name;
    std::function<void(EditorSession&)> Arrange;
    std::string Message;  // {in} stands for where a file was looked for, {data} for a data file
    bool EnteredGraphics;
};

// The message with its places: {in} the current directory, {data} the directories of the
// editor's data files, each as "looked for in ...".
std::string WithPlaces(std::string message) {
    // The places are worked out when the test runs, because the table's values are built at
    // registration, before the test has a session.
    for (const auto& [mark, text] :
         {std::pair<std::string, std::string>{"{in}", LookedForText("SETTINGS.INF")},
          std::pair<std::string, std::string>{"{data}",
                                              LookedForTextIn(DataSearchDirectories())}}) {
        // Searches from the start after each replacement until no mark is left. The inserted text
        // must not contain its own mark, or the loop would never end.
        for (std::size_t at; (at = message.find(mark)) != std::string::npos;) {
            message.replace(at, mark.size(), text);
        }
    }
    return message;
}
// Lets the test framework print a case by its name. It has to be in the namespace of FatalCase to
// be found.
std::ostream& operator<<(std::ostream& os, const FatalCase& c) { return os << c.Name; }

// Has no members: the test body makes its own session, so a file removed for one case can't affect
// another.
class StartUpFatal : public ::testing::TestWithParam<FatalCase> {};

TEST_P(StartUpFatal, LeavesGraphicsThenWritesTheMessage) {
    const FatalCase& c = GetParam();
    EditorSession session;
    c.Arrange(session);
    // Most cases fail before they read all of these. The last one needs them: x closes the beta
    // box, then ESC and y start the quit.
    session.platform.QueueKeys({CharKey('x'), keys::Esc, CharKey('y')});
    std::ostringstream err;
    // RunEditor turns the fatal signals into exit code 1 and a text on the given stream, so
    // nothing is thrown to the caller here.
    EXPECT_EQ(RunEditor(session.editor, {}, err), 1);
    EXPECT_EQ(err.str(), WithPlaces(c.Message));
    EXPECT_FALSE(session.platform.InGraphicsMode());
    // Graphics mode must be left exactly as often as it was entered: once for a late failure, not
    // at all for an early one.
    EXPECT_EQ(session.platform.EventsOf(HeadlessEventKind::EnterGraphics).size(),
              c.EnteredGraphics ? 1u : 0u);
    EXPECT_EQ(session.platform.EventsOf(HeadlessEventKind::LeaveGraphics).size(),
              c.EnteredGraphics ? 1u : 0u);
}

// The settings and the style table are read before graphics mode starts, so their rows have false.
// The palette, the icon, the box's memory and the save at the quit come later and have true.
INSTANTIATE_TEST_SUITE_P(
    Table, StartUpFatal,
    ::testing::Values(
        FatalCase{"NoMemoryForTheBetaBox",
                  [](EditorSession& s) { s.platform.SetAvailableMemory(100); },
                  "Taverr: not enough mem for InfoBox; ibsize = 27375 maxavail = 100\n\n", true},
        FatalCase{"NoSettingsFile",
                  [](EditorSession& s) { std::filesystem::remove(s.Path("SETTINGS.INF")); },
                  "Error Openin SETTINGS.INF !\nSETTINGS.INF: No such file or directory ({in})\n"
                  "To create it, run tavrok-setup in this directory, or copy examples/SETTINGS.INF "
                  "here.\n\n",
                  false},
        // A FIFO is never opened (its open would wait for a writer): the start-up ends.
        FatalCase{
            "SettingsFileIsAFifo",
            [](EditorSession& s) {
                std::filesystem::remove(s.Path("SETTINGS.INF"));
                // The old file has to be removed first, since mkfifo fails on a name that exists.
                mkfifo(s.Path("SETTINGS.INF").c_str(), 0600);
            },
            "Error in loading Settings from File !\nSETTINGS.INF: not a regular file ({in})\n\n",
            false},
        FatalCase{"StylesOfAnotherVersion",
                  [](EditorSession& s) { std::ofstream(s.Path("styles.inf")) << "2\r\n"; },
                  "Fatal Error: Styles Version Error, was 2 should be 3\nstyles.inf: a style table "
                  "of another format ({in})\n" +
                      std::string(StylesVersionHint) + "\n\n",
                  false},
        FatalCase{"NoPaletteFile",
                  [](EditorSession& s) {
                      // Answers a bare name, so the message shows it without a directory.
                      s.editor.findDataFile = [](std::string_view name) {
                          return name == PaletteFileName ? "none.plt" : FindDataFile(name);
                      };
                  },
                  "Error Opening TAVROK.PLT Palette File !\nnone.plt: No such file or directory "
                  "({data})\n" +
                      std::string(DataFileHint) + "\n\n",
                  true},
        FatalCase{
            "PaletteFileIsAFifo",
            [](EditorSession& s) {
                // A new name, so nothing has to be removed before it. The hook then points the
                // palette at it.
                mkfifo(s.Path("fifo.plt").c_str(), 0600);
                s.editor.findDataFile = [](std::string_view name) {
                    return name == PaletteFileName ? "fifo.plt" : FindDataFile(name);
                };
            },
            "Error Opening TAVROK.PLT Palette File !\nfifo.plt: not a regular file ({data})\n" +
                std::string(DataFileHint) + "\n\n",
            true},
        FatalCase{
            "NoIconFile",
            [](EditorSession& s) {
                // The palette is still found, so the start gets as far as the icon. This message
                // ends with one line break, where the other cases end with two.
                s.editor.findDataFile = [](std::string_view name) {
                    return name == IconOnFileName ? "none.IIN" : FindDataFile(name);
                };
            },
            "TavErr 1: Error Opening Icon File\nnone.IIN: No such file or directory ({data})\n" +
                std::string(DataFileHint) + "\n",
            true},
        FatalCase{"SettingsCannotBeWrittenAtTheQuit",
                  [](EditorSession& s) {
                      s.platform.OnDelay = [&s](uint32_t delay_ms) {
                          // Waits for the goodbye, because the settings must still be readable at
                          // the start and are written only after this wait.
                          if (delay_ms != GoodbyeWait_ms) return;
                          std::filesystem::remove(s.Path("SETTINGS.INF"));
                          // A directory in the file's place makes opening it for writing fail with
                          // "Is a directory". It can be created only once the file is gone.
                          std::filesystem::create_directory(s.Path("SETTINGS.INF"));
                      };
                  },
                  "Error Saving Settings while Quiting.\nSETTINGS.INF: Is a directory\n\n", true}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

}  // namespace
}  // namespace tavrok::test
