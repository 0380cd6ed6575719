#include "editor/chain/BuildChain.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "ChainTestSupport.h"
#include "core/LevelFile.h"
#include "core/Text.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/chain/ToolScreen.h"
#include "editor/panels/Screen.h"
#include "platform/StopSignals.h"

namespace tavrok::test {
namespace {

namespace fs = std::filesystem;

struct BuildChainTest : ::testing::Test {
    void SetUp() override { SetupScreen(editor, true); }
    // The TAVZnnnn of the run, from the map qbsp was given.
    std::string RunName() const {
        for (const HeadlessEvent& spawn : session.platform.EventsOf(HeadlessEventKind::Spawn)) {
            if (fs::path(spawn.Argv.at(0)).filename() == "qbsp") {
                return FileNameOf(spawn.Argv.at(1), false);
            }
        }
        return "";
    }
    // Clears the text entry's "MyMap", types the text and Enter.
    void Type(std::string_view text) {
        for (int i = 0; i < 5; ++i) session.platform.QueueKey(keys::Backspace);
        session.platform.QueueText(text);
        session.platform.QueueKey(keys::Enter);
    }
    const HeadlessEvent& SpawnOf(const std::string& tool) const {
        for (const HeadlessEvent& spawn : session.platform.Events()) {
            if (spawn.Kind == HeadlessEventKind::Spawn &&
                fs::path(spawn.Argv.at(0)).filename() == tool) {
                return spawn;
            }
        }
        throw std::runtime_error(tool + " was not started");
    }
    // The run's directory, T without its TAVZnnnn, from the map qbsp was given.
    std::string RunDirectory() const {
        for (const HeadlessEvent& spawn : session.platform.EventsOf(HeadlessEventKind::Spawn)) {
            if (fs::path(spawn.Argv.at(0)).filename() == "qbsp") {
                return fs::path(spawn.Argv.at(1)).parent_path().string();
            }
        }
        return "";
    }
    // Nothing of the run is left: the temporary directory is empty (the run's own directory
    // went with everything in it), the Quake directory holds only what it held before, the
    // working directory no tool logs.
    void ExpectNothingLeft() const {
        EXPECT_EQ(workspace.Names(workspace.TempDir()), std::vector<std::string>{});
        EXPECT_EQ(workspace.Names(workspace.QuakeDir()),
                  (std::vector<std::string>{"id1", "id1/config.cfg", "quake"}));
        EXPECT_FALSE(fs::exists(session.Path("light.log")));
        EXPECT_FALSE(fs::exists(session.Path("vis.log")));
        EXPECT_EQ(fs::current_path(), session.dir.Path());
    }

    EditorSession session;
    Editor& editor = session.editor;
    ScreenRecorder screens{session};
    ChainWorkspace workspace{session};
};

TEST_F(BuildChainTest, TestRunCompilesPlaysAndLeavesNothingBehind) {
    TestMapCommand(editor);
    // 1 s, 5 s, 8 s, 5 s and 6 s of waits, none ended by a key.
    EXPECT_GE(session.platform.TicksMs(), 25000u);

    EXPECT_EQ(workspace.Spawned(),
              (std::vector<std::string>{"gridbake", "qbsp", "light", "vis", "quake"}));
    EXPECT_TRUE(workspace.hiddenAtEverySpawn) << "the game has the display to itself";
    EXPECT_TRUE(session.platform.InGraphicsMode());
    const std::string n = RunName();
    ASSERT_EQ(n.substr(0, 4), "TAVZ");
    const std::string runDir = RunDirectory();
    EXPECT_EQ(fs::path(runDir).parent_path(), workspace.TempDir()) << "a directory of its own";
    EXPECT_EQ(fs::path(runDir).filename().string().substr(0, 7), "tavrok-");
    const std::string t = runDir + "/" + n;
    const std::string quakeDir = workspace.QuakeDir().string() + "/";

    const HeadlessEvent& gridbake = SpawnOf("gridbake");
    EXPECT_EQ(gridbake.Argv[1], t + ".lev");
    EXPECT_EQ(gridbake.Argv[2], t + ".map");
    EXPECT_EQ(gridbake.WorkingDirectory, "") << "the converter reads this directory's settings";
    EXPECT_EQ(SpawnOf("qbsp").Argv,
              (std::vector<std::string>{(workspace.ToolsDir() / "qbsp").string(), t + ".map"}));
    EXPECT_EQ(SpawnOf("light").Argv[1], t);
    EXPECT_EQ(SpawnOf("vis").Argv[1], t);
    EXPECT_EQ(SpawnOf("vis").WorkingDirectory, runDir + "/") << "where the clean-up finds logs";
    EXPECT_EQ(SpawnOf("quake").Argv,
              (std::vector<std::string>{(workspace.QuakeDir() / "quake").string(), "-basedir",
                                        quakeDir, "-game", n}));
    EXPECT_TRUE(workspace.Logged("quake cwd: " + workspace.QuakeDir().string()));
    // The chain's fixed waits: 5 s of "Building Level Done...", then 8 s before qbsp.
    EXPECT_GE(SpawnOf("qbsp").At_ms, gridbake.At_ms + 13000);

    // What the game found in its directory.
    for (const char* held : {"autoexec.cfg", "config.cfg", "maps"}) {
        EXPECT_TRUE(workspace.Logged(std::string("quake holds: ") + held)) << held;
    }
    EXPECT_TRUE(workspace.Logged("quake holds: maps/" + n + ".bsp"));
    std::string autoexec;
    for (const std::string& line : TestAutoexecLines(n)) autoexec += line + "\\r\\n";
    EXPECT_TRUE(workspace.Logged("quake autoexec: " + autoexec));
    EXPECT_EQ(TestAutoexecLines(n).size(), 10u);
    EXPECT_EQ(TestAutoexecLines("TAVZ2741").back(), "map TAVZ2741");
    EXPECT_TRUE(workspace.Logged("quake config: bind w +forward\\r\\n"));

    ExpectNothingLeft();
    // The notices the chain waits on (the others are replaced before anything is read).
    for (const char* notice : {"Building Level...", "Building Level Done...",
                               "Building level to BSP...", "Clearing Traces...", "Done"}) {
        EXPECT_TRUE(screens.SawNotice("", notice, "")) << notice;
    }
    EXPECT_EQ(editor.map.CursorColumn, 1) << "no leak, the cursor stays";
}

TEST_F(BuildChainTest, AnyKeyEndsAWaitOfTheChain) {
    // A key typed while "Building Level..." waits its second ends the wait at once.
    session.platform.QueueKey(keys::Space, 200);
    TestMapCommand(editor);
    EXPECT_LT(SpawnOf("gridbake").At_ms, 1000u);
    ExpectNothingLeft();
}

TEST_F(BuildChainTest, EveryWaitOfTheChainEndsAtAKey) {
    // A key is waiting whenever the editor looks at the keyboard: every wait ends at once
    // (a leak and a failed vis add waits of their own).
    fs::remove(workspace.ToolsDir() / "qbsp");
    fs::create_symlink(fs::path(TAVROK_STANDINS) / "leaky" / "qbsp", workspace.ToolsDir() / "qbsp");
    const auto record = session.platform.OnKeyboard;
    session.platform.OnKeyboard = [&] {
        record();
        if (session.platform.PendingKeys() == 0) session.platform.QueueKey(keys::Space);
    };
    TestMapCommand(editor);
    EXPECT_EQ(workspace.Spawned(),
              (std::vector<std::string>{"gridbake", "qbsp", "light", "quake"}));
    // No time passes but the flashes of the notices (DelayMs, not waits for a key).
    uint64_t flashes_ms = 0;
    for (const HeadlessEvent& delay : session.platform.EventsOf(HeadlessEventKind::Delay)) {
        flashes_ms += delay.Duration_ms;
    }
    EXPECT_EQ(session.platform.TicksMs(), flashes_ms);
    EXPECT_LT(flashes_ms, 5000u);
    EXPECT_TRUE(screens.SawNotice("", "Map leaks", "at block (3, 5)"));
    EXPECT_TRUE(screens.SawNotice("", "Done", ""));
    ExpectNothingLeft();
}

TEST_F(BuildChainTest, ALeakIsShownWithItsBlockAndTheCursorIsLeftThere) {
    fs::remove(workspace.ToolsDir() / "qbsp");
    fs::create_symlink(fs::path(TAVROK_STANDINS) / "leaky" / "qbsp", workspace.ToolsDir() / "qbsp");
    // The view far from the room, at the bottom right of the grid.
    WireEditor(editor);
    editor.map.CursorColumn = editor.map.CursorRow = 50;
    ASSERT_TRUE(RunPass(editor, keys::None));
    ASSERT_FALSE(IsVisible(editor.map.viewport, 3, 5));

    ASSERT_TRUE(RunPass(editor, keys::F5));
    // The path runs west from the player start (8, 5) and leaves the room at column 3.
    const int leak = screens.NoticeOrder("", "Map leaks", "at block (3, 5)");
    EXPECT_GE(leak, 0);
    EXPECT_GT(screens.NoticeOrder("", "vis skipped: the map leaks", ""), leak)
        << "the cause before what it caused";
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"gridbake", "qbsp", "light", "quake"}))
        << "no vis without a portal file, and the chain goes on";
    EXPECT_TRUE(screens.SawNotice("", "Done", "")) << "a leak alone is no failure of the run";
    EXPECT_EQ(editor.map.CursorColumn, 3);
    EXPECT_EQ(editor.map.CursorRow, 5);
    ExpectNothingLeft();

    // The next pass of the main loop scrolls to the spot and draws the cursor there.
    ASSERT_TRUE(RunPass(editor, keys::None));
    EXPECT_TRUE(IsVisible(editor.map.viewport, 3, 5));
    EXPECT_EQ(editor.map.DrawnCursorColumn, 3);
    EXPECT_EQ(editor.map.DrawnCursorRow, 5);
}

TEST_F(BuildChainTest, DecliningTheWadQuestionStillRunsTheToolsOnNoMap) {
    // The converter does not run, so there is no T.map: qbsp ends with status 1, light and
    // vis find nothing, and without a T.bsp no game is started.
    editor.core.settings.WadFile = session.Path("none.wad").string();
    session.platform.QueueKey(keys::CharKey('n'));
    TestMapCommand(editor);
    EXPECT_TRUE(screens.SawQuestion("Error with WAD file!  Proceed anyway?", EnterPicksFirst));
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"qbsp", "light", "vis"}));
    for (const char* tool : {"qbsp", "light", "vis"}) {
        EXPECT_TRUE(screens.SawNotice("", std::string(tool) + " failed (status 1)", "")) << tool;
    }
    EXPECT_TRUE(screens.SawNotice("No BSP was made:", "the game is not started", ""));
    EXPECT_FALSE(screens.SawNotice("", "Done", "")) << "the run ends with what failed first";
    EXPECT_GT(screens.NoticeOrder("", "qbsp failed (status 1)", ""),
              screens.NoticeOrder("", "Clearing Traces...", ""));
    ExpectNothingLeft();
}

TEST_F(BuildChainTest, AMissingToolIsALaunchFailureAndTheRunIsStillCleared) {
    fs::remove(workspace.ToolsDir() / "vis");
    TestMapCommand(editor);
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"gridbake", "qbsp", "light", "vis"}));
    EXPECT_TRUE(screens.SawNotice("", "Optimizing(vis) Failed", ""));
    ExpectNothingLeft();
}

TEST_F(BuildChainTest, AToolKilledByASignalLeavesNoBspAndTheGameIsNotStarted) {
    ClearGrid(editor.core.level);  // qbsp crashes on a level without blocks
    TestMapCommand(editor);
    EXPECT_TRUE(screens.SawNotice("", "qbsp failed (signal 11)", ""));
    EXPECT_TRUE(screens.SawNotice("No BSP was made:", "the game is not started", ""));
    EXPECT_FALSE(screens.SawNotice("", "Done", ""));
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"gridbake", "qbsp", "light", "vis"}));
    ExpectNothingLeft();
}

TEST_F(BuildChainTest, WithoutTheGamesConfigTheGameStartsWithItsOwn) {
    fs::remove(workspace.QuakeDir() / "id1" / "config.cfg");
    TestMapCommand(editor);
    EXPECT_TRUE(
        screens.SawNotice("No id1/config.cfg:", "the game starts with", "its own settings"));
    EXPECT_EQ(workspace.Spawned().back(), "quake");
    EXPECT_FALSE(workspace.Logged("quake config: bind w +forward\\r\\n"));
    EXPECT_EQ(workspace.Names(workspace.QuakeDir()), (std::vector<std::string>{"id1", "quake"}));
}

TEST_F(BuildChainTest, AGameDirectoryLeftFromAnEarlierRunIsNeitherUsedNorRemoved) {
    // The seeded generator gives the same number again: the first run shows which.
    TestMapCommand(editor);
    const std::string n = RunName();
    fs::create_directories(workspace.QuakeDir() / n / "maps");
    session.dir.Write("quake/" + n + "/autoexec.cfg", "// mine");
    editor.random = Random(0);
    session.platform.ClearEvents();
    fs::remove(session.Path("standin.log"));

    TestMapCommand(editor);
    ASSERT_EQ(RunName(), n);
    EXPECT_TRUE(screens.SawNotice("Cannot make game dir", n, "File exists"));
    EXPECT_EQ(workspace.Spawned().back(), "vis") << "no game without its directory";
    EXPECT_EQ(session.dir.Read("quake/" + n + "/autoexec.cfg"), "// mine");
    EXPECT_TRUE(screens.SawNotice("", "The game could not start", ""));
    EXPECT_EQ(workspace.Names(workspace.TempDir()), std::vector<std::string>{});
}

// The compilers of either version (0.18, 2.0) leave nothing behind, sealed or leaking: the
// logs and JSON files 2.0 writes beside the map go with the run's directory. On a level without
// blocks, 2.0 writes an empty BSP, vis fails, and the run ends saying so.
TEST_F(BuildChainTest, TheToolsOfEitherVersionLeaveNothingBehind) {
    for (const char* version : {"0.18", "2.0"}) {
        const EnvironmentVariable standin("TAVROK_STANDIN_VERSION", version);
        for (const bool leaky : {false, true}) {
            SCOPED_TRACE(std::string(version) + (leaky ? " leaking" : " sealed"));
            fs::remove(workspace.ToolsDir() / "qbsp");
            fs::create_symlink(fs::path(TAVROK_STANDINS) / (leaky ? "leaky" : "sealed") / "qbsp",
                               workspace.ToolsDir() / "qbsp");
            session.platform.ClearEvents();
            screens.notices.clear();
            TestMapCommand(editor);
            EXPECT_EQ(workspace.Spawned().back(), "quake");
            EXPECT_EQ(screens.SawNotice("", "vis skipped: the map leaks", ""), leaky);
            ExpectNothingLeft();
        }
    }
    const EnvironmentVariable standin("TAVROK_STANDIN_VERSION", "2.0");
    ClearGrid(editor.core.level);
    TestMapCommand(editor);
    EXPECT_GT(screens.NoticeOrder("", "vis failed (status 1)", ""),
              screens.NoticeOrder("", "Clearing Traces...", ""))
        << "the run ends with what failed";
    ExpectNothingLeft();
}

// A point file that is a FIFO or a link to a device is not waited on or read: the leak is told
// with the reason, the run goes on and is cleaned up.
TEST_F(BuildChainTest, APointFileThatIsNoFileIsNotRead) {
    for (const char* kind : {"fifo-points", "zero-points"}) {
        SCOPED_TRACE(kind);
        const EnvironmentVariable standin("TAVROK_STANDIN_QBSP", kind);
        session.platform.ClearEvents();
        TestMapCommand(editor);
        EXPECT_TRUE(screens.SawNotice("", "Map leaks", "point file: not a regular file"));
        EXPECT_EQ(workspace.Spawned().back(), "quake");
        ExpectNothingLeft();
    }
}

// Stops qbsp once its text screen has shown for half a second: with ESC, or with Ctrl-C in the
// editor's terminal (SIGINT reaches the editor, which stops qbsp and lives on).
struct StopCase {
    const char* Name;
    std::function<void(Platform&)> Stop;
};

class ToolStop : public BuildChainTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ToolStop, StopsTheToolSkipsTheRestAndCleansUp) {
    const EnvironmentVariable slow("TAVROK_STANDIN_QBSP", "slow");
    const Level before = editor.core.level;
    const auto record = session.platform.OnKeyboard;
    std::optional<std::chrono::steady_clock::time_point> shown, stopped;
    session.platform.OnKeyboard = [&] {
        record();
        const bool toolScreen = session.framebuffer->At(0, ToolScreen::StatusLine.Y1) == 255 &&
                                workspace.Logged("qbsp printed: slow line 2");
        if (toolScreen && !shown) shown = std::chrono::steady_clock::now();
        if (shown && !stopped &&
            std::chrono::steady_clock::now() - *shown > std::chrono::milliseconds(500)) {
            stopped = std::chrono::steady_clock::now();
            GetParam().Stop(session.platform);
        }
    };
    TestMapCommand(editor);
    ASSERT_TRUE(stopped) << "qbsp's text screen never showed";
    EXPECT_LT(std::chrono::steady_clock::now() - *stopped, std::chrono::seconds(4));
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"gridbake", "qbsp"}));
    EXPECT_GT(screens.NoticeOrder("", "qbsp stopped", ""),
              screens.NoticeOrder("", "Clearing Traces...", ""));
    EXPECT_EQ(StopSignal(), 0) << "the editor goes on";
    EXPECT_NO_THROW(CheckStopRequest());
    EXPECT_EQ(editor.core.level, before);
    EXPECT_TRUE(session.platform.InGraphicsMode());
    ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ToolStop,
    ::testing::Values(StopCase{"Esc",
                               [](Platform& platform) {
                                   static_cast<HeadlessPlatform&>(platform).QueueKey(keys::Esc);
                               }},
                      StopCase{"CtrlC", [](Platform&) { RequestStop(SIGINT); }}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// SIGTERM while qbsp runs ends the editor's run at once (the editor then keeps the work and
// ends): qbsp is ended with it and the run's directory is gone all the same.
TEST_F(BuildChainTest, AStopSignalDuringTheRunLeavesNothingInTemp) {
    const EnvironmentVariable slow("TAVROK_STANDIN_QBSP", "slow");
    const auto record = session.platform.OnKeyboard;
    session.platform.OnKeyboard = [&] {
        record();
        if (workspace.Logged("qbsp printed: slow line 2")) RequestStop(SIGTERM);
    };
    EXPECT_THROW(TestMapCommand(editor), StopRequested);
    ClearStopRequest();
    EXPECT_EQ(workspace.Spawned(), (std::vector<std::string>{"gridbake", "qbsp"}));
    ExpectNothingLeft();
}

// A tool that prints 50 MB does not stall the run.
TEST_F(BuildChainTest, AToolThatPrintsMegabytesDoesNotStall) {
    const EnvironmentVariable flood("TAVROK_STANDIN_QBSP", "flood");
    std::ostringstream swallowed;
    std::streambuf* const out = std::cout.rdbuf(swallowed.rdbuf());
    TestMapCommand(editor);
    std::cout.rdbuf(out);
    EXPECT_GT(swallowed.str().size(), 50'000'000u) << "every byte went to standard output too";
    EXPECT_TRUE(screens.SawNotice("", "Done", ""));
    ExpectNothingLeft();
}

// A game that saves into its game directory keeps the directory with what it wrote there, and
// the chain says so; what the chain put there is gone.
TEST_F(BuildChainTest, AGameDirectoryTheGameWroteIntoIsKept) {
    const EnvironmentVariable saves("TAVROK_STANDIN_GAME_SAVES", "1");
    TestMapCommand(editor);
    const std::string n = RunName();
    EXPECT_TRUE(screens.SawNotice("quake/" + n + " kept:", "the game wrote", "files there"));
    EXPECT_EQ(workspace.Names(workspace.QuakeDir() / n), std::vector<std::string>{"s0.sav"});
}

// With TEMP shared (1777) and links planted at every name a run could have there, no question
// is asked and no linked file is touched: the run's files are in a directory of its own.
TEST_F(BuildChainTest, LinksPlantedInASharedTempAreNeverReached) {
    fs::permissions(workspace.TempDir(), fs::perms::all | fs::perms::sticky_bit);
    const std::string victim = session.dir.Write("victim", "precious");
    for (int n = 0; n < 4000; ++n) {
        for (const char* extension : {".map", ".pts", ".bsp", ".prt"}) {
            fs::create_symlink(victim,
                               workspace.TempDir() / ("TAVZ" + std::to_string(n) + extension));
        }
    }
    TestMapCommand(editor);
    EXPECT_EQ(session.dir.Read("victim"), "precious");
    EXPECT_FALSE(screens.SawQuestion("Overwrite " + RunDirectory() + "/" + RunName() + ".map ?",
                                     EnterPicksFirst));
    EXPECT_TRUE(screens.SawNotice("", "Done", ""));
    EXPECT_EQ(workspace.Names(workspace.TempDir()).size(), 16000u) << "only the planted links";
}

TEST_F(BuildChainTest, BuildWritesTheMapAndAsksBeforeReplacingOne) {
    // The text entry starts from "MyMap"; a key typed after Enter would be taken by it.
    Type("my maps/castle.lev");
    fs::create_directory(session.Path("my maps"));
    BuildMapCommand(editor);
    const std::string map = session.dir.Read("my maps/castle.map");
    EXPECT_NE(map.find("info_player_start"), std::string::npos);
    EXPECT_TRUE(screens.SawNotice("Choose a .map file name", "", "Enter it now:"));
    EXPECT_TRUE(screens.SawNotice("", "Building Level Done...", ""));

    // Again, declining the overwrite question: the converter does not run.
    session.platform.ClearEvents();
    Type("my maps/castle");
    session.platform.QueueKey(keys::CharKey('n'), session.platform.TicksMs() + 2000);
    BuildMapCommand(editor);
    EXPECT_TRUE(screens.SawQuestion("Overwrite my maps/castle ?", EnterPicksFirst));
    EXPECT_TRUE(workspace.Spawned().empty());
    EXPECT_EQ(session.dir.Read("my maps/castle.map"), map);
}

TEST_F(BuildChainTest, AMissingWadFileIsAskedAboutAndEscapeDeclinesTheBuild) {
    editor.core.settings.WadFile = session.Path("none.wad").string();
    session.platform.QueueKey(keys::Esc);  // MyMap, then the WAD question
    session.platform.QueueKey(keys::Esc, session.platform.TicksMs() + 2000);
    BuildMapCommand(editor);
    EXPECT_TRUE(screens.SawQuestion("Error with WAD file!  Proceed anyway?", EnterPicksFirst));
    EXPECT_TRUE(workspace.Spawned().empty());
    EXPECT_TRUE(screens.SawNotice("", "Building Level Done...", "")) << "shown on every path";
    EXPECT_FALSE(fs::exists(session.Path("MyMap.map")));
}

TEST_F(BuildChainTest, AConverterThatFailsIsReported) {
    // A level file that is not there: gridbake ends with the I/O error code 2.
    EXPECT_FALSE(BuildMap(editor, session.Path("missing.lev").string(), "x"));
    EXPECT_TRUE(screens.SawNotice("", "Building Level Done...", "gridbake failed (status 2)"));

    // A converter that cannot be started at all.
    session.platform.SetRunWatchedPrograms(false);
    session.platform.SetSpawnHandler([](const std::vector<std::string>&, const std::string&) {
        return SpawnResult{SpawnOutcome::CouldNotStart, 0, 0, ENOEXEC};
    });
    EXPECT_FALSE(BuildMap(editor, session.Path("missing.lev").string(), "x"));
    EXPECT_TRUE(screens.SawNotice("", "Building Level Done...", "gridbake could not start"));
}

TEST_F(BuildChainTest, SetupRunsInTheTerminalAndTheLevelInUseStaysTheCurrentFile) {
    // A stand-in on PATH, for a build where the settings program is not beside the editor.
    const fs::path bin = session.Path("bin");
    fs::create_directory(bin);
    session.dir.Write("bin/tavrok-setup", "#!/bin/sh\nexit 0\n");
    fs::permissions(bin / "tavrok-setup", fs::perms::owner_all);
    const EnvironmentVariable path("PATH", bin.string() + ":/usr/bin:/bin");
    editor.core.settings.LastFile = "castle.lev";
    session.platform.SetHasTerminal(true);
    session.platform.SetSpawnHandler([&](const std::vector<std::string>&, const std::string&) {
        session.dir.Write(
            "SETTINGS.INF",
            "[Directories]\r\nnew.wad\r\n/new/bsp/\r\n/new/quake/\r\n\r\nold.lev\r\n");
        return SpawnResult{SpawnOutcome::Ran, 0};
    });
    RunSetup(editor);
    ASSERT_EQ(workspace.Spawned().size(), 1u);
    EXPECT_EQ(editor.core.settings.BspDir, "/new/bsp/");
    EXPECT_EQ(editor.core.settings.LastFile, "castle.lev");
    EXPECT_TRUE(session.platform.InGraphicsMode());

    // Started from a desktop launcher: no terminal, no program, a notice.
    session.platform.ClearEvents();
    session.platform.SetHasTerminal(false);
    RunSetup(editor);
    EXPECT_TRUE(workspace.Spawned().empty());
    EXPECT_TRUE(screens.SawNotice("tavrok-setup needs", "the terminal tavrok", "is started from"));
}

}  // namespace
}  // namespace tavrok::test
