#include <gtest/gtest.h>

#include <set>

#include "EditorTestSession.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/help/Tips.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

struct HelpAndTipsTest : ::testing::Test {
    void SetUp() override {
        SetupScreen(editor, true);
        WireEditor(editor);
    }
    std::string StatusIs(std::string_view text) { return session.StatusBarDifference(text); }

    EditorSession session;
    Editor& editor = session.editor;
};

struct Page {
    const char* Title;
    const char* Lines[5];
};
// Written out here rather than taken from the editor, so a wrong text shows.
const Page ExpectedPages[] = {
    {"-= Quick Help  1 of 4 =-",
     {"Letters left to items = toggle/change", "PGUP-PGDN = Toggle Current Item", "ESC = QUIT",
      "---", "Press Any Key for More..."}},
    {"-= Quick Help  2 of 4 =-",
     {"SPACE = Drop Current Object", "DEL = Clear Block", "BACKSPACE = Progressive Delete", "---",
      "Press Any Key for More..."}},
    {"-= Quick Help  3 of 4 =-",
     {"M = Block Message    T = Set Style", "N = Level Name    1 = Set Next Level",
      "CTRL+HOME = Advanced Infos", "---", "Press Any Key for More..."}},
    {"-= Quick Help  4 of 4 =-",
     {"F8 = Set Directories ", "W = Set WAD2 File to use", "CTRL+key = Skip Confirmation", "---",
      "Read README.TXT file for more help"}},
};

// The box of a page as InfoBox draws it, from its frame to the dark edge under it.
Framebuffer ExpectedBox(const Page& page) {
    ReferenceScreen reference;
    Framebuffer shown;
    reference.platform.OnKeyboard = [&] { shown = *reference.framebuffer; };
    reference.platform.QueueKey(CharKey(' '));
    reference.widgets.InfoBox(page.Title, page.Lines[0], page.Lines[1], page.Lines[2],
                              page.Lines[3], page.Lines[4]);
    return shown;
}

class QuickHelpKeys : public HelpAndTipsTest, public ::testing::WithParamInterface<KeyCode> {};

TEST_P(QuickHelpKeys, ShowTheFourPagesOneKeyEach) {
    std::vector<Framebuffer> shown;
    session.platform.OnKeyboard = [&] { shown.push_back(*session.framebuffer); };
    const Framebuffer before = *session.framebuffer;
    // An h while a page is shown only closes that page; it opens no second help.
    session.platform.QueueKeys({CharKey('x'), CharKey('h'), keys::Esc, CharKey('H')});
    ASSERT_TRUE(RunPass(editor, GetParam()));
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(FirstDifference(shown[i], ExpectedBox(ExpectedPages[i]), 190, 195, 450, 286), "")
            << "page " << i + 1;
    }
    EXPECT_EQ(FirstDifference(before, *session.framebuffer, 0, 0, 639, 479), "")
        << "the screen under the help comes back";
}

INSTANTIATE_TEST_SUITE_P(LowerAndUpper, QuickHelpKeys,
                         ::testing::Values(CharKey('h'), CharKey('H')));

const char* const ExpectedTips[20] = {
    "Note:  Type letters next to item to toggle them.",
    "Tip:  Light your level well or else it will not be fun.",
    "Tip:  Put secret items into very dark area (Until Secret Doors)",
    "Tip:  You can make scripts. To record one, press F6 (start/stop)",
    "By the way, I am Pim, your helping tavro. :)",
    "By the way, I am Pim, your helping tavro. :)",
    "Tip:  You can use BACKSPACE to gradually delete a block.",
    "Note:  The Style (T) defines the look and ambience of the level.",
    "Tip:  Seen any demon faces on a modern wall recently ?",
    "Note:  Some architechture items vary depending on style.",
    "Note:  A Block is about 3 players wide.",
    "Note: top set a teleporter arrival, set the target of it (R).",
    "Note: Press CTRL-R to view targets.",
    "Note: You can press CTRL-R to view targets.",
    "Note: Press 1 to set your map's next map.",
    "Note: Press 1 to set your map's next map.",
    "Note: Press 1 to set your map's next map.",
    "Tip: You can shut me off my pressing F9...",
    "New: You can now zoom in and out using Z !",
    "New: You can now zoom in and out using Z !",
};

TEST_F(HelpAndTipsTest, ATipIsTheTextOfOneOfTwentyEqualDrawsInTheStatusBar) {
    // The same generator, seeded alike, makes the same draw the tip makes.
    std::set<int> draws;
    std::set<std::string> texts;
    for (uint32_t seed = 0; seed < 120; ++seed) {
        editor.random = Random(seed);
        RunHook(editor.hooks.ShowNextTip);
        const int r = Random(seed).Next(20);
        draws.insert(r);
        texts.insert(ExpectedTips[r]);
        ASSERT_EQ(StatusIs(ExpectedTips[r]), "") << "draw " << r;
    }
    EXPECT_EQ(draws.size(), 20u) << "every draw 0..19 occurs";
    EXPECT_EQ(texts.size(), 16u);
}

TEST_F(HelpAndTipsTest, TheSameTipCanComeTwiceInARow) {
    Random twin(7);
    editor.random = Random(7);
    std::string previous;
    bool repeated = false;
    for (int i = 0; i < 200 && !repeated; ++i) {
        const std::string text = ExpectedTips[twin.Next(20)];
        RunHook(editor.hooks.ShowNextTip);
        ASSERT_EQ(StatusIs(text), "");
        repeated = text == previous;
        previous = text;
    }
    EXPECT_TRUE(repeated);
}

// --- the tip timer of the main loop, on the virtual clock ---

struct TipTimerRun {
    std::vector<uint64_t> TipSeconds;  // seconds after the start at which each tip came
    int ClockReads = 0;
};

// Runs the main loop from the given time of day until ESC (due at quit_ms) and Y.
TipTimerRun RunTipTimer(EditorSession& session, const TimeOfDay& start, uint64_t quit_ms,
                        std::initializer_list<std::pair<KeyCode, uint64_t>> keysAt = {}) {
    Editor& editor = session.editor;
    session.platform.SetStartTime(start);
    SetupScreen(editor, true);
    editor.random = Random(1);
    editor.tipTimer.LastTipTime = SecondsSinceMidnight(session.platform.Now());
    TipTimerRun run;
    WireEditor(editor);
    editor.hooks.ShowNextTip = [&] { run.TipSeconds.push_back(session.platform.TicksMs() / 1000); };
    for (const auto& [key, at] : keysAt) session.platform.QueueKey(key, at);
    session.platform.QueueKey(keys::Esc, quit_ms);
    session.platform.QueueKey(CharKey('Y'));
    session.platform.NowCalls = 0;
    RunMainLoop(editor);
    run.ClockReads = session.platform.NowCalls;
    return run;
}

TEST(TipTimer, NoTipSoonerThanNineClockSecondsAfterTheLast) {
    EditorSession session;
    const TipTimerRun run = RunTipTimer(session, {12, 0, 0}, 40000);
    ASSERT_EQ(run.TipSeconds.size(), 4u);
    uint64_t last = 0;
    for (uint64_t second : run.TipSeconds) {
        EXPECT_GE(second, last + 9);
        EXPECT_LE(second, last + 11) << "the clock is read often enough to be on time";
        last = second;
    }
}

TEST(TipTimer, TheClockIsReadOnAboutOnePassIn24) {
    EditorSession session;
    const TipTimerRun run = RunTipTimer(session, {12, 0, 0}, 60000);
    // 60 s of idle passes of 5 ms each; a read per pass would be 12000, and each tip reads
    // the clock once more.
    const int passes = 60000 / HeadlessPlatform::IdlePoll_ms;
    EXPECT_GT(run.ClockReads, passes / 24 * 8 / 10);
    EXPECT_LT(run.ClockReads, passes / 24 * 12 / 10);
}

TEST(TipTimer, ASixteenBitWrapOfTheClockRestartsTheCount) {
    // 18:12:16 is second 65536 since midnight, which 16 bits count as 0.
    EditorSession session;
    const TipTimerRun run = RunTipTimer(session, {18, 12, 10}, 35000);
    ASSERT_GE(run.TipSeconds.size(), 2u);
    // The wrap comes 6 s in; the tip 9 s after it, then every 9 s again.
    EXPECT_GE(run.TipSeconds[0], 15u);
    EXPECT_LE(run.TipSeconds[0], 16u);
    EXPECT_GE(run.TipSeconds[1], run.TipSeconds[0] + 9);
}

TEST(TipTimer, F9SwitchesTheTipsOffAndOnAgain) {
    EditorSession session;
    const TipTimerRun run =
        RunTipTimer(session, {12, 0, 0}, 60000, {{keys::F9, 1000}, {keys::F9, 40000}});
    ASSERT_FALSE(run.TipSeconds.empty());
    EXPECT_GE(run.TipSeconds.front(), 40u) << "no tip while the assistant was off";
}

}  // namespace
}  // namespace tavrok::test
