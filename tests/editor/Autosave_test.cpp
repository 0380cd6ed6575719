// The autosave and its recovery: written 60 seconds after a change and before an outside
// program, removed by a save and a clean quit, offered back at the next start; and the editor
// killed (SIGKILL) while it edits and while it autosaves, whose next start offers the last
// whole autosave.
#include "editor/Autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "ChainTestSupport.h"
#include "EditorTestSession.h"
#include "core/BlockEdits.h"
#include "core/LevelFile.h"
#include "core/RecoveryStore.h"
#include "core/WallShapes.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/StartUp.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/Screen.h"
#include "editor/widgets/Widgets.h"
#include "platform/StopSignals.h"

namespace tavrok::test {
namespace {

namespace fs = std::filesystem;
using keys::CharKey;

std::string StateDir(const EditorSession& session) {
    return (session.dir.Path() / "state" / "tavrok").string();
}

std::string RecoveryOf(const EditorSession& session, const std::string& level) {
    return OwnRecoveryPathOf(StateDir(session), session.dir.File(level));
}

std::optional<Recovery> ReadRecovery(const EditorSession& session, const std::string& level) {
    return ReadRecoveryFile(RecoveryOf(session, level), PluginList{}, Level(EditorMessageSlots));
}

struct AutosaveSession : EditorSession {
    AutosaveSession() {
        editor.core.settings.LastFile = "castle.lev";
        editor.levelFile.Path = "castle.lev";
        WireEditor(editor);
        SetupScreen(editor, true);
        StartAutosave(editor);
        MarkLevelSaved(editor);
    }
    void DropAt(int x, int y) {
        editor.map.CursorColumn = x;
        editor.map.CursorRow = y;
        RunPass(editor, keys::None);
        RunPass(editor, keys::Space);
    }
    // The autosave clock after the given time.
    void Wait(uint32_t ms) {
        platform.DelayMs(ms);
        RunAutosaveClock(editor);
    }
};

TEST(Autosave, WritesSixtySecondsAfterAChangeAndOnlyWhatChanged) {
    AutosaveSession session;
    session.Wait(AutosaveInterval_ms);
    EXPECT_FALSE(fs::exists(StateDir(session))) << "nothing changed, nothing written";
    session.DropAt(30, 30);
    session.Wait(0);
    session.Wait(AutosaveInterval_ms - 1);
    EXPECT_FALSE(ReadRecovery(session, "castle.lev"));
    session.Wait(1);
    const auto written = ReadRecovery(session, "castle.lev");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->level, session.editor.core.level);
    EXPECT_EQ(written->LevelPath, session.dir.File("castle.lev"));
    EXPECT_EQ(fs::status(StateDir(session)).permissions() & fs::perms::all, fs::perms::owner_all);

    // No new change: no new write, however long the editor idles.
    fs::remove(RecoveryOf(session, "castle.lev"));
    session.Wait(10 * AutosaveInterval_ms);
    EXPECT_FALSE(fs::exists(RecoveryOf(session, "castle.lev")));

    // A save removes it; the level file never came from it.
    session.DropAt(31, 30);
    session.Wait(0);
    session.Wait(AutosaveInterval_ms);
    ASSERT_TRUE(fs::exists(RecoveryOf(session, "castle.lev")));
    RunPass(session.editor, keys::CtrlF2);
    EXPECT_FALSE(fs::exists(RecoveryOf(session, "castle.lev")));
    EXPECT_EQ(session.dir.Read("castle.lev"),
              LevelToBytes(session.editor.core.level, session.editor.core.plugins));
}

// Before each outside program the work is in the recovery file; a clean quit removes it.
TEST(Autosave, WritesBeforeAnOutsideProgramAndAQuitRemovesIt) {
    AutosaveSession session;
    session.platform.SetHasTerminal(true);
    bool savedBeforeSpawn = false;
    session.platform.SetSpawnHandler([&](const std::vector<std::string>&, const std::string&) {
        const auto written = ReadRecovery(session, "castle.lev");
        savedBeforeSpawn = written && written->level == session.editor.core.level;
        return SpawnResult{SpawnOutcome::Ran, 0, 0, 0};
    });
    session.DropAt(30, 30);
    RunPass(session.editor, keys::F8);  // the settings program
    EXPECT_TRUE(savedBeforeSpawn);

    session.platform.QueueKeys({CharKey('D'), CharKey('Y')});  // don't save, quit
    RunPass(session.editor, keys::Esc);
    ASSERT_TRUE(session.editor.QuitConfirmed);
    EXPECT_FALSE(fs::exists(RecoveryOf(session, "castle.lev")));
}

// A failed autosave says which file and why in the status bar; before an outside program it
// stays there until a key, and the program still runs.
TEST(Autosave, AFailedAutosaveIsSaidWithItsFileAndReason) {
    AutosaveSession session;
    session.dir.Write("state", "a file where the directory should be");
    session.DropAt(30, 30);
    EXPECT_FALSE(AutosaveNow(session.editor));
    EXPECT_EQ(
        session.StatusBarDifference("Autosave failed: " + StateDir(session) + ": Not a directory"),
        "");
    EXPECT_TRUE(HasUnsavedChanges(session.editor));  // the level itself is untouched

    fs::remove(session.dir.Path() / "state");
    ASSERT_EQ(MakeStateDirectory(StateDir(session)), 0);
    const std::string recovery = RecoveryOf(session, "castle.lev");
    ASSERT_EQ(mkfifo(recovery.c_str(), 0600), 0);
    session.DropAt(31, 30);
    session.platform.SetHasTerminal(true);
    bool statusShownAtTheKey = false;
    session.platform.OnKeyboard = [&] {
        statusShownAtTheKey = session.StatusBarDifference("Autosave failed: " + recovery +
                                                          ": not a regular file") == "";
    };
    session.platform.QueueKey(keys::Space);  // read after the failure
    RunPass(session.editor, keys::F8);
    EXPECT_TRUE(statusShownAtTheKey);
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
    EXPECT_EQ(session.platform.EventsOf(HeadlessEventKind::Spawn).size(), 1u) << "F8 went on";
    EXPECT_TRUE(fs::is_fifo(recovery));
}

// The start-up of a fresh editor in the session's directory with the given arguments and
// answers; the editor and its platform stay for the test to look at.
struct Restart {
    explicit Restart(EditorSession& session, std::vector<std::string> args,
                     std::initializer_list<KeyCode> answers)
        : editor(session.platform, session.graphics) {
        WireEditor(editor);
        session.platform.QueueKey(keys::Space);  // the beta notes
        session.platform.QueueKeys(answers);
        StartEditor(editor, args);
    }
    Editor editor;
};

void WriteCastle(EditorSession& session, const Level& level, int age_s) {
    ASSERT_EQ(SaveLevel(level, PluginList{}, session.dir.File("castle.lev")), 0);
    fs::last_write_time(session.dir.File("castle.lev"),
                        fs::file_time_type::clock::now() - std::chrono::seconds(age_s));
}

TEST(Autosave, StartUpOffersTheWorkBackAsOneStepOnTopOfItsFile) {
    EditorSession session;
    Level file(EditorMessageSlots);
    BuildRoom(file);
    file.LevelName = "Castle";
    Level work = file;
    SetBlockField(work, BlockField::Light, 5, 4, 4);
    WriteCastle(session, file, 100);
    ASSERT_EQ(MakeStateDirectory(StateDir(session)), 0);
    ASSERT_TRUE(WriteRecoveryFile(RecoveryOf(session, "castle.lev"), session.dir.File("castle.lev"),
                                  work, PluginList{})
                    .Ok());

    Restart restart(session, {"castle.lev"}, {CharKey('Y')});
    EXPECT_EQ(restart.editor.core.level, work);
    EXPECT_TRUE(HasUnsavedChanges(restart.editor));
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev *");
    RunPass(restart.editor, keys::CtrlZ);
    EXPECT_TRUE(SameLevelFile(restart.editor.core.level, file));
    RunPass(restart.editor, keys::CtrlZ);
    EXPECT_TRUE(SameLevelFile(restart.editor.core.level, file)) << "the open is the boundary";
}

TEST(Autosave, WithoutALevelArgumentTheNewestRecoveryIsOfferedWithItsFile) {
    EditorSession session;
    Level file(EditorMessageSlots);
    BuildRoom(file);
    Level work = file;
    work.LevelName = "Unsaved work";
    WriteCastle(session, file, 100);
    ASSERT_EQ(MakeStateDirectory(StateDir(session)), 0);
    ASSERT_TRUE(WriteRecoveryFile(RecoveryOf(session, "castle.lev"), session.dir.File("castle.lev"),
                                  work, PluginList{})
                    .Ok());
    Restart restart(session, {}, {CharKey('Y')});
    EXPECT_EQ(restart.editor.core.level.LevelName, "Unsaved work");
    EXPECT_EQ(restart.editor.core.settings.LastFile, session.dir.File("castle.lev"));
    RunPass(restart.editor, keys::CtrlZ);
    EXPECT_TRUE(SameLevelFile(restart.editor.core.level, file));
}

// Declined, the recovery file waits for one more start; declined again it goes. A level saved
// after the autosave is newer, and nothing is offered.
TEST(Autosave, DecliningKeepsItForOneMoreStart) {
    EditorSession session;
    Level work(EditorMessageSlots);
    BuildRoom(work);
    WriteCastle(session, Level(EditorMessageSlots), 100);
    ASSERT_EQ(MakeStateDirectory(StateDir(session)), 0);
    ASSERT_TRUE(WriteRecoveryFile(RecoveryOf(session, "castle.lev"), session.dir.File("castle.lev"),
                                  work, PluginList{})
                    .Ok());
    for (int start = 0; start < 2; ++start) {
        Restart restart(session, {"castle.lev"}, {CharKey('N')});
        EXPECT_EQ(session.platform.PendingKeys(), 0u) << "start " << start << " asked";
        EXPECT_NE(restart.editor.core.level, work);
    }
    Restart third(session, {"castle.lev"}, {CharKey('N')});
    EXPECT_EQ(session.platform.PendingKeys(), 1u) << "asked a third time";
}

// A recovery whose recorded path is refused (too long to be a level file whole, or another
// file than the one it is kept for) brings the work back as a level of no file: it names no
// file, and the next save asks for the name.
TEST(Autosave, ARefusedRecordedPathSteersNoSave) {
    EditorSession session;
    session.dir.Write("notes.txt", "the user's notes");
    const std::string longPath =
        session.dir.File(std::string(300 - session.dir.Dir().size(), 'l') + ".lev");
    struct Case {
        std::string nameFor, recorded, reason;
    };
    ScreenRecorder screens{session};
    for (const Case& c : {Case{longPath, longPath, "its level file's name too long"},
                          Case{session.dir.File("castle.lev"), session.dir.File("notes.txt"),
                               "it names another file than the one it is kept for"}}) {
        SCOPED_TRACE(c.reason);
        fs::remove_all(StateDir(session));
        ASSERT_EQ(MakeStateDirectory(StateDir(session)), 0);
        Level work(EditorMessageSlots);
        BuildRoom(work);
        ASSERT_TRUE(WriteRecoveryFile(OwnRecoveryPathOf(StateDir(session), c.nameFor), c.recorded,
                                      work, PluginList{})
                        .Ok());
        Restart restart(session, {}, {CharKey('Y'), keys::Enter});
        EXPECT_TRUE(SameLevelFile(restart.editor.core.level, work));
        EXPECT_EQ(restart.editor.levelFile.Path, "");
        EXPECT_EQ(session.platform.Title(), "Tavrok *");
        EXPECT_TRUE(screens.SawInfoBox("Unsaved work restored", "", c.recorded,
                                       "was not taken as its file:", c.reason,
                                       "F2 saves it under a name."));
        EXPECT_NE(restart.editor.core.settings.LastFile, c.recorded);
        session.platform.QueueKeys({keys::Esc});  // the name: LastFile kept, saved there
        RunPass(restart.editor, keys::CtrlF2);
        EXPECT_TRUE(screens.SawNotice("", "", "Enter File Name:"));
        EXPECT_EQ(session.dir.Read("notes.txt"), "the user's notes");
        std::error_code error;
        EXPECT_FALSE(fs::exists(longPath, error));
        EXPECT_TRUE(fs::remove(session.Path("mymap.lev"))) << "saved under the name asked for";
        session.platform.ClearEvents();
    }
}

// SIGTERM, SIGHUP and SIGINT seconds after an edit: the editor keeps the work in its recovery
// file, gives the display back and ends with 128 + the signal; the next start offers exactly
// that work.
TEST(Autosave, AStopSignalKeepsTheWorkForTheNextStart) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        EditorSession session;
        WriteCastle(session, Level(EditorMessageSlots), 100);
        session.platform.QueueKey(keys::Space);         // the beta notes
        session.platform.QueueKey(keys::Space, 20000);  // a Normal Block at (1,1)
        session.platform.QueueKey(keys::Right, 21000);
        session.platform.QueueKey(keys::Space, 22000);  // and at (2,1)
        session.platform.OnKeyboard = [&] {
            if (session.platform.TicksMs() > 25000) RequestStop(signal);
        };
        std::ostringstream err;
        const int status = RunTavrok({"castle.lev"}, session.platform, session.graphics, err);
        ClearStopRequest();
        session.platform.OnKeyboard = nullptr;
        EXPECT_EQ(status, 128 + signal);
        EXPECT_FALSE(session.platform.InGraphicsMode());
        EXPECT_NE(err.str().find("ended by signal " + std::to_string(signal)), std::string::npos)
            << err.str();

        Restart restart(session, {"castle.lev"}, {CharKey('Y')});
        Level expected = restart.editor.levelFile.Saved;
        LevelEdit edit(expected);
        DropItem(edit, ItemCategory::BlockType, 1, 1, 1, 1);
        DropItem(edit, ItemCategory::BlockType, 1, 1, 2, 1);
        ClassifyWallShapes(expected);
        EXPECT_EQ(restart.editor.core.level, expected);
        session.platform.ClearEvents();
    }
}

// --- the editor killed ---

// The cells of the grid row by row, each row the other way round than the one before, as the
// child walks them with the cursor keys.
std::pair<int, int> SnakeCell(int i) {
    const int row = i / GridSize + 1;
    const int along = i % GridSize;
    return {row % 2 == 1 ? along + 1 : GridSize - along, row};
}

// The grid after the first `drops` cells of the snake got a Normal Block.
Level SnakeLevel(const Level& start, int drops) {
    Level level = start;
    LevelEdit edit(level);
    for (int i = 0; i < drops; ++i) {
        const auto [x, y] = SnakeCell(i);
        DropItem(edit, ItemCategory::BlockType, 1, 1, x, y);
    }
    ClassifyWallShapes(level);
    return level;
}

// Runs the real editor headless in a child process: it starts on castle.lev, then
// drops a Normal Block every five seconds of its clock along the snake, autosaving every
// minute; it never ends by itself before the test kills it.
pid_t StartEditingChild(const EditorSession& session) {
    const pid_t child = fork();
    if (child != 0) return child;
    auto framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics(*framebuffer, EditorFont());
    HeadlessPlatform platform;
    platform.QueueKey(keys::Space);  // the beta notes
    uint64_t due_ms = 10000;
    for (int i = 0; i < BlockCount; ++i, due_ms += 5000) {
        if (i > 0) {
            const auto [x, y] = SnakeCell(i);
            const auto [px, py] = SnakeCell(i - 1);
            platform.QueueKey(y != py ? keys::Down : x > px ? keys::Right : keys::Left, due_ms);
        }
        platform.QueueKey(keys::Space, due_ms);
    }
    std::ostringstream err;
    try {
        RunTavrok({"castle.lev"}, platform, graphics, err);
    } catch (...) {
    }
    (void)session;
    _exit(0);
}

bool AnAutosaveIsBeingWritten(const std::string& stateDir) {
    std::error_code error;
    for (fs::directory_iterator it(stateDir, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path extension = it->path().extension();
        if (extension != ".recovery" && extension != ".declined" && extension != ".lock")
            return true;  // the safe write's temporary file
    }
    return false;
}

void KillChild(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Killed at random moments while it edits, and the moment an autosave is being written: the
// next start offers the last whole autosave, a level the editor really had.
TEST(Autosave, AKilledEditorOffersItsLastWholeAutosaveAtTheNextStart) {
    EditorSession session;
    const std::string state = StateDir(session);
    WriteCastle(session, Level(EditorMessageSlots), 100);
    int duringAutosave = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        fs::remove_all(state);
        const pid_t child = StartEditingChild(session);
        ASSERT_GT(child, 0);
        // Until the first autosave is whole, then on to the chosen moment.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const std::string recovery =
            RecoveryPathOf(state, session.dir.File("castle.lev"), static_cast<long>(child));
        while (!fs::exists(recovery) && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (round % 2 == 0) {
            while (!AnAutosaveIsBeingWritten(state) && std::chrono::steady_clock::now() < give_up)
                ;
            duringAutosave += AnAutosaveIsBeingWritten(state) ? 1 : 0;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        }
        KillChild(child);

        Restart restart(session, {"castle.lev"}, {CharKey('Y')});
        const Level& restored = restart.editor.core.level;
        ASSERT_TRUE(HasUnsavedChanges(restart.editor)) << "no autosave was offered";
        int drops = 0;
        while (drops < BlockCount &&
               GetBlockField(restored, BlockField::Shape, SnakeCell(drops).first,
                             SnakeCell(drops).second) != 0) {
            ++drops;
        }
        EXPECT_GT(drops, 0);
        EXPECT_EQ(restored, SnakeLevel(restart.editor.levelFile.Saved, drops));
        session.platform.ClearEvents();
    }
    EXPECT_GT(duringAutosave, 0) << "no kill came during an autosave";
}

// Two editors on one level keep a recovery file each. One killed, the next start offers its
// work and leaves the other's alone while that editor still runs.
TEST(Autosave, TwoEditorsOnOneLevelKeepBothWorks) {
    EditorSession session;
    const std::string state = StateDir(session);
    WriteCastle(session, Level(EditorMessageSlots), 100);
    const pid_t first = StartEditingChild(session);
    const pid_t second = StartEditingChild(session);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const auto recoveryOf = [&](pid_t child) {
        return RecoveryPathOf(state, session.dir.File("castle.lev"), static_cast<long>(child));
    };
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((!fs::exists(recoveryOf(first)) || !fs::exists(recoveryOf(second))) &&
           std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    KillChild(first);
    ASSERT_TRUE(fs::exists(recoveryOf(first)));

    Restart restart(session, {"castle.lev"}, {CharKey('Y')});
    EXPECT_EQ(session.platform.PendingKeys(), 0u) << "nothing was offered";
    EXPECT_TRUE(HasUnsavedChanges(restart.editor));
    EXPECT_TRUE(fs::exists(recoveryOf(second))) << "the running editor's work was touched";
    EXPECT_FALSE(fs::exists(recoveryOf(first))) << "the restored work is this editor's now";
    EXPECT_EQ(session.StatusBarDifference("Unsaved work of castle.lev is in use by another Tavrok"),
              "");
    KillChild(second);
}

}  // namespace
}  // namespace tavrok::test
