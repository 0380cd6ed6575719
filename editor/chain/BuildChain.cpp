#include "editor/chain/BuildChain.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "core/FileError.h"
#include "core/LevelFile.h"
#include "core/SafeFileWrite.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "editor/Autosave.h"
#include "editor/chain/CopyFile.h"
#include "editor/chain/LeakPoints.h"
#include "editor/chain/ProgramLookup.h"
#include "editor/chain/TempName.h"
#include "editor/chain/ToolScreen.h"
#include "editor/panels/Screen.h"
#include "platform/ChildProgram.h"
#include "platform/StopSignals.h"

namespace tavrok {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t BuildingWait_ms = 1000;
constexpr uint32_t BuildDoneWait_ms = 5000;
constexpr uint32_t QbspWait_ms = 8000;
constexpr uint32_t LaunchFailureWait_ms = 15000;  // the tool's output stays readable
constexpr uint32_t FailurePause_ms = 10000;
constexpr uint32_t ClearingWait_ms = 5000;
constexpr uint32_t DonePause_ms = 6000;
constexpr uint32_t SetupFailureWait_ms = 6000;
// How long each finding beyond the DOS texts (a failed tool, a leak, a file step) is shown.
constexpr uint32_t FindingWait_ms = 3000;
constexpr std::string_view DefaultMapName = "MyMap";
constexpr std::string_view WadQuestion = "Error with WAD file!  Proceed anyway?";

// What a test run leaves for the clean-up besides its game directory, in the order deleted:
// the DOS suite's list. Whatever else the tools of any version write in the run's directory
// (T.log, T.lit, T-light.log, T.content.json, T.leak.prt, ...) goes with that directory.
constexpr std::array<std::string_view, 6> RunFiles = {".map", ".bsp", ".prt", ".pts", ".h1", ".h2"};
// vis is not run on a map that leaks: it has no portal file.
constexpr std::string_view VisSkipped = "vis skipped: the map leaks";
// How often the text screen is drawn again at most while a program writes to it.
constexpr uint64_t ToolScreenFrame_ms = 50;

std::string Reason(int error) { return std::strerror(error); }

std::string Absolute(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.string();
}

// A directory setting used as a prefix; one typed without its closing '/' still works.
std::string DirectoryPrefix(std::string_view directory) {
    std::string prefix(directory);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix;
}

// A map tool in BspDir, made absolute because the tools run in the run's directory; with an
// empty BspDir the tool is looked up on PATH.
std::string ToolPath(const Editor& editor, std::string_view tool) {
    const std::string directory = DirectoryPrefix(editor.core.settings.BspDir);
    if (directory.empty()) return std::string(tool);
    return Absolute(directory + std::string(tool));
}

void ClearNotice(Editor& editor) { editor.widgets.ShowNotice("", "", ""); }

// One finding of the chain in the notice panel, for a short wait.
void ShowFinding(Editor& editor, std::string_view line1, std::string_view line2,
                 std::string_view line3) {
    editor.widgets.ShowNotice(line1, line2, line3);
    WaitOrKey(editor, FindingWait_ms);
}

// What goes to the text screen goes to the editor's standard output too: its terminal, when it
// was started from one, or the log it was started with.
void CopyToTerminal(std::string_view text) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
}

// One of the chain's own lines of the text screen, between empty lines.
void WriteLine(ToolScreen& screen, std::string_view line) {
    const std::string text = "\n" + std::string(line) + "\n\n";
    screen.Write(text);
    CopyToTerminal(text);
}

// Yes/No with Enter choosing Yes and Escape cancelling; true only for "Yes".
bool AskYes(Editor& editor, std::string_view title) {
    return editor.widgets.DialogBox("Yes", "No", "", "", title, EnterPicksFirst, 1) == 1;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The work so far goes to a recovery file before an outside program runs. An autosave that
// failed stays in the status bar until a key, rather than being covered unseen by the run.
void KeepWorkBeforeProgram(Editor& editor) {
    if (AutosaveNow(editor)) return;
    editor.widgets.ShowNotice("The autosave failed", "(see below)", "Press a key");
    editor.platform.ReadKey();
    editor.widgets.ShowNotice("", "", "");
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The files and directories of one test run, and which of them this run made.
struct TestRun {
    TempName Temp;         // the run's own directory and T.map
    std::string Base;      // T: the run's directory and TAVZnnnn
    std::string Name;      // N: TAVZnnnn
    std::string QuakeDir;  // absolute, ending in '/'
    std::string GameDir;
    bool MadeGameDir = false;
    bool MadeMapsDir = false;
    bool CopiedBsp = false;
    bool WroteAutoexec = false;

    std::string MapsDir() const { return GameDir + "/maps"; }
    std::string GameBsp() const { return MapsDir() + "/" + Name + ".bsp"; }
};

// How a program shown on the text screen ended.
enum class ProgramEnd { Ran, CouldNotStart, Stopped };
struct WatchedEnd {
    ProgramEnd End = ProgramEnd::Ran;
    SpawnResult Result;
};

// Runs a program with the window up: its output scrolls on the text screen (and goes to the
// editor's terminal) as it comes, the status line names it, and ESC, a click on the status line
// or Ctrl-C in the terminal stops it. The window is drawn and shown all the while.
WatchedEnd RunWatchedProgram(Editor& editor, ToolScreen& screen, std::string_view name,
                             const std::vector<std::string>& argv,
                             const std::string& workingDirectory) {
    KeepWorkBeforeProgram(editor);
    Platform& platform = editor.platform;
    if (!platform.InGraphicsMode()) platform.EnterGraphicsMode();
    screen.SetStatus(" " + std::string(name) + " is running.  ESC stops it.");
    screen.Draw(true);
    const InterruptsForWatchedProgram interrupts;
    const std::unique_ptr<ChildProgram> child = platform.StartWatched(argv, workingDirectory);
    uint64_t drawn_ms = platform.TicksMs();
    while (!child->Finished()) {
        const std::string output = child->TakeOutput(10);
        screen.Write(output);
        CopyToTerminal(output);
        bool stop = TakeInterrupt() || platform.PollKey() == keys::Esc;
        while (const std::optional<MouseState> mouse = platform.PollMouseEvent()) {
            stop = stop || (mouse->Left && ToolScreen::StatusLine.Contains(mouse->X, mouse->Y));
        }
        if (stop && !child->Stopped()) {
            child->Stop();
            screen.SetStatus(" Stopping " + std::string(name) + "...");
        }
        if (platform.TicksMs() - drawn_ms >= ToolScreenFrame_ms) {
            screen.Draw();
            drawn_ms = platform.TicksMs();
        }
    }
    screen.SetStatus("");
    screen.Draw();
    if (child->Stopped()) return {ProgramEnd::Stopped, child->Result()};
    if (child->Result().Outcome == SpawnOutcome::CouldNotStart)
        return {ProgramEnd::CouldNotStart, child->Result()};
    return {ProgramEnd::Ran, child->Result()};
}

// A map tool on the text screen; a run that failed is reported by name and status once the
// screen is back.
WatchedEnd RunTool(Editor& editor, ToolScreen& screen, const TestRun& run, std::string_view tool,
                   const std::string& argument, std::vector<std::string>& findings) {
    const WatchedEnd end = RunWatchedProgram(
        editor, screen, tool, {ToolPath(editor, tool), argument}, run.Temp.Directory);
    if (end.End == ProgramEnd::Ran) {
        const std::string failure = ToolFailureText(tool, end.Result);
        if (!failure.empty()) findings.push_back(failure);
    }
    return end;
}

// Steps 3 to 6: qbsp, light and vis on the text screen. The message the run ends with when a
// tool could not start or was stopped, or empty. A map that leaks has no portal file: vis is
// skipped and says why.
std::string RunMapTools(Editor& editor, ToolScreen& screen, const TestRun& run,
                        std::vector<std::string>& findings) {
    Widgets& widgets = editor.widgets;
    widgets.ShowNotice("", "Building level to BSP...", "");
    WaitOrKey(editor, QbspWait_ms);
    struct Step {
        std::string_view Tool;
        std::string Argument;
        std::string_view Announcement;
        std::string_view Failure;
    };
    const std::array<Step, 3> steps = {{
        {"qbsp", run.Base + ".map", "", "QBSP Failure"},
        {"light", run.Base, "Tavrok ** Now building light info", "LIGHT Failure"},
        {"vis", run.Base, "Tavrok ** Now optimising level", "Optimizing(vis) Failed"},
    }};
    for (const Step& step : steps) {
        if (step.Tool == "vis" && Exists(run.Base + ".pts") && !Exists(run.Base + ".prt")) {
            findings.emplace_back(VisSkipped);
            continue;
        }
        if (!step.Announcement.empty()) WriteLine(screen, step.Announcement);
        const WatchedEnd end = RunTool(editor, screen, run, step.Tool, step.Argument, findings);
        if (end.End == ProgramEnd::Stopped) return std::string(step.Tool) + " stopped";
        if (end.End == ProgramEnd::CouldNotStart) {
            WaitOrKey(editor, LaunchFailureWait_ms);
            SetupScreen(editor, true);
            return std::string(step.Failure);
        }
    }
    return "";
}

// Steps 8 to 10: the game directory with its maps directory, the compiled level, autoexec.cfg
// and the player's config.cfg. False (after telling the user) when the game cannot run.
bool PrepareGameDirectory(Editor& editor, TestRun& run) {
    std::error_code error;
    run.MadeGameDir = fs::create_directory(run.GameDir, error);
    if (!run.MadeGameDir) {
        ShowFinding(editor, "Cannot make game dir", run.Name,
                    Reason(error ? error.value() : EEXIST));
        return false;
    }
    run.MadeMapsDir = fs::create_directory(run.MapsDir(), error);
    if (!run.MadeMapsDir) {
        ShowFinding(editor, "Cannot make game dir", run.Name + "/maps",
                    Reason(error ? error.value() : EEXIST));
        return false;
    }
    if (const int copyError = CopyFile(run.Base + ".bsp", run.GameBsp()); copyError != 0) {
        ShowFinding(editor, "Cannot copy the BSP", "to the game directory", Reason(copyError));
        return false;
    }
    run.CopiedBsp = true;
    editor.widgets.ShowNotice("", "Running Quake...", "");
    std::string autoexec;
    for (const std::string& line : TestAutoexecLines(run.Name)) autoexec += line + "\r\n";
    const SafeWriteResult written = SafeWriteFile(run.GameDir + "/autoexec.cfg", autoexec);
    if (!written.Ok()) {
        ShowFinding(editor, "Cannot write", "autoexec.cfg", Reason(written.Error));
        return false;
    }
    run.WroteAutoexec = true;
    if (CopyFile(run.QuakeDir + "id1/config.cfg", run.GameDir + "/config.cfg") != 0) {
        ShowFinding(editor, "No id1/config.cfg:", "the game starts with", "its own settings");
    }
    return true;
}

// Step 11: the game in QuakeDir, or a Quake engine of the system told where Quake is, with
// the window hidden. The message of a game that could not start or failed, or empty.
std::string RunGame(Editor& editor, const TestRun& run) {
    const std::optional<std::string> engine = FindQuakeEngine(run.QuakeDir);
    SpawnResult result;
    if (engine) {
        result = RunOutsideProgram(
            editor, {Absolute(*engine), "-basedir", run.QuakeDir, "-game", run.Name}, run.QuakeDir);
    }
    SetupScreen(editor, true);
    if (result.Outcome == SpawnOutcome::CouldNotStart) {
        editor.widgets.ShowNotice("", "QUAKE Failure", "");
        WaitOrKey(editor, FailurePause_ms);
        return "QUAKE Failure";
    }
    const std::string failure = ToolFailureText(FileNameOf(*engine, true), result);
    if (!failure.empty()) ShowFinding(editor, "", failure, "");
    return failure;
}

// Step 12: deletes, in the DOS suite's order, what the run made; a failed deletion has no
// further effect. What is in the game directory goes only when this run made the directory,
// and the directory stays, said so, when the game wrote files of its own there. The run's own
// directory goes with everything the tools wrote in it when TestMap ends.
void ClearTraces(Editor& editor, const TestRun& run) {
    editor.widgets.ShowNotice("", "Clearing Traces...", "");
    WaitOrKey(editor, ClearingWait_ms);
    if (run.MadeGameDir) {
        if (run.CopiedBsp) RemoveFile(run.GameBsp());
        if (run.MadeMapsDir) RemoveFile(run.MapsDir());
        if (run.WroteAutoexec) RemoveFile(run.GameDir + "/autoexec.cfg");
        RemoveFile(run.GameDir + "/config.cfg");
        RemoveFile(run.GameDir);
        if (Exists(run.GameDir)) {
            ShowFinding(editor,
                        DirectoryPrefix(editor.core.settings.QuakeDir) + run.Name + " kept:",
                        "the game wrote", "files there");
        }
    }
    for (std::string_view extension : RunFiles) RemoveFile(run.Base + std::string(extension));
}

// A leak first, with the block where it leaves the level (the cause comes before what it
// caused), then the findings of the map tools.
std::optional<GridSpot> ReportToolFindings(Editor& editor, const TestRun& run,
                                           const std::vector<std::string>& findings) {
    std::optional<GridSpot> spot;
    if (Exists(run.Base + ".pts")) {
        const LeakReading leak = ReadLeakSpot(run.Base + ".pts", editor.core.level);
        spot = leak.Spot;
        ShowFinding(editor, "", "Map leaks",
                    leak.Error != 0 ? "point file: " + FileErrorText(leak.Error)
                    : spot          ? "at block (" + NumberToText(spot->Column) + ", " +
                                 NumberToText(spot->Row) + ")"
                           : "");
    }
    for (const std::string& finding : findings) ShowFinding(editor, "", finding, "");
    return spot;
}

// The message a run ends with: the first failure, or "Done". What is only a consequence of a
// leak already told (vis skipped) is no failure of its own.
std::string FirstFailure(const std::vector<std::string>& findings) {
    for (const std::string& finding : findings) {
        if (finding != VisSkipped) return finding;
    }
    return "";
}

void ReportNoTempName(Editor& editor, int error) {
    ShowFinding(editor, "Cannot make a temp file", TempDirectory(), Reason(error));
    ClearNotice(editor);
}

// The level could not be saved for a build: the file and the reason.
bool SaveForBuild(Editor& editor, const std::string& levelFile) {
    const int error = SaveLevel(editor.core.level, editor.core.plugins, levelFile);
    if (error == 0) return true;
    editor.widgets.InfoBox("Error saving Level", "", levelFile, Reason(error), "", "");
    return false;
}

}  // namespace

std::vector<std::string> TestAutoexecLines(std::string_view mapName) {
    return {"// Tavrok temp autoexec.cfg",
            "// This quake dir is only to test a quake map.",
            "// If it hasn't been deleted yet, you may do so.",
            "// But only delete autoexec.cfg of this dir, and the contents of the maps dir!",
            "// ************************",
            "",
            "+mlook",
            "joystick 0",
            "exec vexil.cfg",
            "map " + std::string(mapName)};
}

std::string ToolFailureText(std::string_view tool, const SpawnResult& result) {
    if (result.Outcome != SpawnOutcome::Ran || result.ExitStatus == 0) return "";
    if (result.Signal != 0) {
        return std::string(tool) + " failed (signal " + NumberToText(result.Signal) + ")";
    }
    return std::string(tool) + " failed (status " + NumberToText(result.ExitStatus) + ")";
}

SpawnResult RunOutsideProgram(Editor& editor, const std::vector<std::string>& argv,
                              const std::string& workingDirectory) {
    KeepWorkBeforeProgram(editor);
    if (editor.platform.InGraphicsMode()) editor.platform.LeaveGraphicsMode();
    std::cout.flush();
    return editor.platform.Spawn(argv, workingDirectory);
}

void WaitOrKey(Editor& editor, uint32_t wait_ms) {
    Platform& platform = editor.platform;
    const uint64_t start_ms = platform.TicksMs();
    while (platform.TicksMs() - start_ms < wait_ms) {
        if (platform.PollKey() != 0) return;
    }
}

void BuildMapCommand(Editor& editor) {
    Widgets& widgets = editor.widgets;
    editor.levelEdit.ClassifyWallShapes();
    widgets.ShowNotice("Choose a .map file name", "", "Enter it now:");
    const std::string name = widgets.EditText(DefaultMapName, MaxTextLength, 23);
    ClearNotice(editor);
    widgets.ClearInputPanel();
    widgets.ShowNotice("", "Preparing...", "");
    const TempName level = MakeTempName(editor.random, ".lev");
    if (level.Path.empty()) {
        ReportNoTempName(editor, level.Error);
        return;
    }
    const RunDirectoryRemoval removal(level);
    if (SaveForBuild(editor, level.Path)) BuildMap(editor, level.Path, name);
}

void TestMapCommand(Editor& editor) {
    editor.levelEdit.ClassifyWallShapes();
    const TempName map = MakeTempName(editor.random, ".map");
    if (map.Path.empty()) {
        ReportNoTempName(editor, map.Error);
        return;
    }
    TestMap(editor, map);
}

void WireBuildCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::BuildMap, [&editor](int) { BuildMapCommand(editor); });
    commands.Set(Command::TestMap, [&editor](int) { TestMapCommand(editor); });
    commands.Set(Command::RunSetup, [&editor](int) { RunSetup(editor); });
}

namespace {

enum class BuildEnd { Built, NotBuilt, Stopped };

// BuildMap on a text screen of the caller's. A map name the run made itself in its own
// directory is never asked about.
BuildEnd RunConverter(Editor& editor, ToolScreen& screen, const std::string& levelFile,
                      const std::string& mapName, bool askOverwrite) {
    Widgets& widgets = editor.widgets;
    const std::string output = BasePathOf(mapName, false) + ".map";
    BuildEnd built = BuildEnd::NotBuilt;
    std::string failure;
    if (FileExists(editor.core.settings.WadFile.str()) || AskYes(editor, WadQuestion)) {
        if (!askOverwrite || !FileExists(output) || AskYes(editor, "Overwrite " + mapName + " ?")) {
            widgets.ShowNotice("", "Building Level...", "");
            WaitOrKey(editor, BuildingWait_ms);
            const std::optional<std::string> gridbake = FindSuiteProgram("gridbake");
            WatchedEnd end{ProgramEnd::CouldNotStart, {}};
            if (gridbake) {
                end = RunWatchedProgram(editor, screen, "gridbake", {*gridbake, levelFile, output},
                                        "");
            }
            if (end.End == ProgramEnd::Stopped) {
                built = BuildEnd::Stopped;
                failure = "gridbake stopped";
            } else if (end.End == ProgramEnd::CouldNotStart) {
                failure = "gridbake could not start";
            } else {
                if (end.Result.ExitStatus == 0) built = BuildEnd::Built;
                failure = ToolFailureText("gridbake", end.Result);
            }
        }
    }
    SetupScreen(editor, true);
    widgets.ShowNotice("", "Building Level Done...", failure);
    WaitOrKey(editor, BuildDoneWait_ms);
    ClearNotice(editor);
    return built;
}

}  // namespace

bool BuildMap(Editor& editor, const std::string& levelFile, const std::string& mapName) {
    ToolScreen screen(editor.graphics);
    return RunConverter(editor, screen, levelFile, mapName, true) == BuildEnd::Built;
}

void TestMap(Editor& editor, const TempName& temp) {
    const RunDirectoryRemoval removal(temp);
    Widgets& widgets = editor.widgets;
    TestRun run;
    run.Temp = temp;
    run.Base = Absolute(BasePathOf(temp.Path, false));
    run.Name = FileNameOf(temp.Path, false);
    run.QuakeDir = DirectoryPrefix(Absolute(editor.core.settings.QuakeDir.str()));
    run.GameDir = run.QuakeDir + run.Name;

    ToolScreen screen(editor.graphics);
    widgets.ShowNotice("", "Preparing BSP...", "");
    std::string failure;
    std::optional<GridSpot> leak;
    if (!SaveForBuild(editor, run.Base + ".lev")) {
        failure = "Not built";
    } else if (RunConverter(editor, screen, run.Base + ".lev", run.Base + ".map", false) ==
               BuildEnd::Stopped) {
        failure = "gridbake stopped";
    } else {
        std::vector<std::string> findings;
        failure = RunMapTools(editor, screen, run, findings);
        if (failure.empty()) {
            SetupScreen(editor, true);
            leak = ReportToolFindings(editor, run, findings);
            failure = FirstFailure(findings);
            widgets.ShowNotice("", "Preparing Quake...", "");
            if (!FileExists(run.Base + ".bsp")) {
                ShowFinding(editor, "No BSP was made:", "the game is not started", "");
                if (failure.empty()) failure = "No BSP was made";
            } else if (!PrepareGameDirectory(editor, run)) {
                if (failure.empty()) failure = "The game could not start";
            } else if (const std::string game = RunGame(editor, run); failure.empty()) {
                failure = game;
            }
        } else {
            SetupScreen(editor, true);
        }
    }
    ClearTraces(editor, run);
    widgets.ShowNotice("", failure.empty() ? "Done" : failure, "");
    WaitOrKey(editor, failure.empty() ? DonePause_ms : FailurePause_ms);
    ClearNotice(editor);
    if (leak) {
        // The cursor stays on the spot to close; the main loop's next pass scrolls to it.
        editor.map.CursorColumn = leak->Column;
        editor.map.CursorRow = leak->Row;
    }
}

void RunSetup(Editor& editor) {
    Widgets& widgets = editor.widgets;
    const std::optional<std::string> setup = FindSetupProgram();
    const std::string name = setup ? FileNameOf(*setup, true) : std::string(SetupProgramNames[0]);
    if (setup && !editor.platform.HasTerminal()) {
        // Started from a desktop launcher: a terminal program would wait for keys nobody sees.
        widgets.ShowNotice(name + " needs", "the terminal tavrok", "is started from");
        WaitOrKey(editor, SetupFailureWait_ms);
        ClearNotice(editor);
        return;
    }
    SpawnResult result;
    if (setup) result = RunOutsideProgram(editor, {*setup});
    // Setting the screen up again classifies the wall shapes; they change through the level's
    // edit door first, so that the change is one the history knows.
    editor.levelEdit.ClassifyWallShapes();
    SetupScreen(editor, true);
    // The settings program sets the directories; the level in use stays the current file.
    const BoundedText<255> lastFile = editor.core.settings.LastFile;
    LoadSettings(editor.core.settings, std::string(SettingsFileName));
    editor.core.settings.LastFile = lastFile;
    if (result.Outcome == SpawnOutcome::CouldNotStart) {
        widgets.ShowNotice("Failure Running", name, "");
        WaitOrKey(editor, SetupFailureWait_ms);
        ClearNotice(editor);
    }
}

}  // namespace tavrok
