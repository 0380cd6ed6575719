#include "editor/chain/BuildChain.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "core/LevelFile.h"
#include "core/SafeFileWrite.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "editor/Autosave.h"
#include "editor/chain/CopyFile.h"
#include "editor/chain/LeakPoints.h"
#include "editor/chain/ProgramLookup.h"
#include "editor/chain/TempName.h"
#include "editor/panels/Screen.h"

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
// the DOS suite's list, then what today's compilers also write beside the map.
constexpr std::array<std::string_view, 8> RunFiles = {".map", ".bsp", ".prt", ".pts",
                                                      ".h1",  ".h2",  ".log", ".lit"};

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

// A map tool in BspDir, made absolute because the tools run in a directory of their own; with
// an empty BspDir the tool is looked up on PATH.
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

void WriteToTerminal(std::string_view line) { std::cout << '\n' << line << "\n\n" << std::flush; }

// Yes/No with Enter choosing Yes and Escape cancelling; true only for "Yes".
bool AskYes(Editor& editor, std::string_view title) {
    return editor.widgets.DialogBox("Yes", "No", "", "", title, EnterPicksFirst, 1) == 1;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The files and directories of one test run, and which of them this run made.
struct TestRun {
    std::string Base;      // T: directory and TAVZnnnn
    std::string Name;      // N: TAVZnnnn
    std::string ToolsDir;  // where the map tools run and leave their logs
    std::string QuakeDir;  // absolute, ending in '/'
    std::string GameDir;
    bool MadeToolsDir = false;
    bool MadeGameDir = false;
    bool MadeMapsDir = false;
    bool CopiedBsp = false;
    bool WroteAutoexec = false;

    std::string MapsDir() const { return GameDir + "/maps"; }
    std::string GameBsp() const { return MapsDir() + "/" + Name + ".bsp"; }
};

enum class ToolStep { Ran, CouldNotStart };

// A map tool: started, and a run that failed reported by name and status once the screen is
// back. Its launch failure is the chain's own failure message.
ToolStep RunTool(Editor& editor, const TestRun& run, std::string_view tool,
                 const std::string& argument, std::vector<std::string>& findings) {
    const SpawnResult result =
        RunOutsideProgram(editor, {ToolPath(editor, tool), argument}, run.ToolsDir);
    if (result.Outcome == SpawnOutcome::CouldNotStart) return ToolStep::CouldNotStart;
    const std::string failure = ToolFailureText(tool, result);
    if (!failure.empty()) findings.push_back(failure);
    return ToolStep::Ran;
}

// Steps 3 to 6: qbsp, light and vis with the window hidden. The message of a launch failure,
// or empty when all three could be started.
std::string RunMapTools(Editor& editor, const TestRun& run, std::vector<std::string>& findings) {
    Widgets& widgets = editor.widgets;
    widgets.ShowNotice("", "Building level to BSP...", "");
    WaitOrKey(editor, QbspWait_ms);
    editor.platform.LeaveGraphicsMode();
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
        if (!step.Announcement.empty()) WriteToTerminal(step.Announcement);
        if (RunTool(editor, run, step.Tool, step.Argument, findings) == ToolStep::CouldNotStart) {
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

// Step 11: the game in QuakeDir, or a Quake engine of the system told where Quake is.
void RunGame(Editor& editor, const TestRun& run) {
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
        return;
    }
    const std::string failure = ToolFailureText(FileNameOf(*engine, true), result);
    if (!failure.empty()) ShowFinding(editor, "", failure, "");
}

// Step 12: deletes, in the DOS suite's order, what the run made; a failed deletion has no
// further effect. What is in the game directory goes only when this run made the directory.
void ClearTraces(Editor& editor, const TestRun& run) {
    editor.widgets.ShowNotice("", "Clearing Traces...", "");
    WaitOrKey(editor, ClearingWait_ms);
    if (run.MadeGameDir) {
        if (run.CopiedBsp) RemoveFile(run.GameBsp());
        if (run.MadeMapsDir) RemoveFile(run.MapsDir());
        if (run.WroteAutoexec) RemoveFile(run.GameDir + "/autoexec.cfg");
        RemoveFile(run.GameDir + "/config.cfg");
        RemoveFile(run.GameDir);
    }
    for (std::string_view extension : RunFiles) RemoveFile(run.Base + std::string(extension));
    if (run.MadeToolsDir) {
        std::error_code ignored;
        fs::remove_all(run.ToolsDir, ignored);
    }
}

// The findings of the map tools, then a leak with the block where it leaves the level.
std::optional<GridSpot> ReportToolFindings(Editor& editor, const TestRun& run,
                                           const std::vector<std::string>& findings) {
    for (const std::string& finding : findings) ShowFinding(editor, "", finding, "");
    if (!Exists(run.Base + ".pts")) return std::nullopt;
    const std::optional<GridSpot> spot = ReadLeakSpot(run.Base + ".pts", editor.core.level);
    ShowFinding(
        editor, "", "Map leaks",
        spot ? "at block (" + NumberToText(spot->Column) + ", " + NumberToText(spot->Row) + ")"
             : "");
    return spot;
}

void ReportNoTempName(Editor& editor, int error) {
    ShowFinding(editor, "Cannot make a temp file", TempDirectory(), Reason(error));
    ClearNotice(editor);
}

// The level could not be saved for a build: the file and the reason.
bool SaveForBuild(Editor& editor, const std::string& levelFile) {
    const int error = SaveLevel(editor.core.level, editor.core.plugins, levelFile);
    if (error == 0) return true;
    editor.widgets.InfoBox("Error saving Level", "", FittedText(editor.graphics, 250, levelFile),
                           Reason(error), "", "");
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
    // The work so far is safe in a recovery file before an outside program runs.
    AutosaveNow(editor);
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
    if (SaveForBuild(editor, level.Path)) BuildMap(editor, level.Path, name);
}

void TestMapCommand(Editor& editor) {
    editor.levelEdit.ClassifyWallShapes();
    const TempName map = MakeTempName(editor.random, ".map");
    if (map.Path.empty()) {
        ReportNoTempName(editor, map.Error);
        return;
    }
    TestMap(editor, map.Path);
}

void WireBuildCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::BuildMap, [&editor](int) { BuildMapCommand(editor); });
    commands.Set(Command::TestMap, [&editor](int) { TestMapCommand(editor); });
    commands.Set(Command::RunSetup, [&editor](int) { RunSetup(editor); });
}

bool BuildMap(Editor& editor, const std::string& levelFile, const std::string& mapName) {
    Widgets& widgets = editor.widgets;
    const std::string output = BasePathOf(mapName, false) + ".map";
    bool built = false;
    std::string failure;
    if (FileExists(editor.core.settings.WadFile.str()) || AskYes(editor, WadQuestion)) {
        if (!FileExists(output) || AskYes(editor, "Overwrite " + mapName + " ?")) {
            widgets.ShowNotice("", "Building Level...", "");
            WaitOrKey(editor, BuildingWait_ms);
            const std::optional<std::string> gridbake = FindSuiteProgram("gridbake");
            SpawnResult result;
            if (gridbake) result = RunOutsideProgram(editor, {*gridbake, levelFile, output});
            built = result.Outcome == SpawnOutcome::Ran && result.ExitStatus == 0;
            failure = result.Outcome == SpawnOutcome::CouldNotStart
                          ? "gridbake could not start"
                          : ToolFailureText("gridbake", result);
        }
    }
    if (editor.platform.InGraphicsMode()) editor.platform.LeaveGraphicsMode();
    SetupScreen(editor, true);
    widgets.ShowNotice("", "Building Level Done...", failure);
    WaitOrKey(editor, BuildDoneWait_ms);
    ClearNotice(editor);
    return built;
}

void TestMap(Editor& editor, const std::string& mapName) {
    Widgets& widgets = editor.widgets;
    TestRun run;
    run.Base = Absolute(BasePathOf(mapName, false));
    run.Name = FileNameOf(mapName, false);
    run.ToolsDir = run.Base + ".tools";
    run.QuakeDir = DirectoryPrefix(Absolute(editor.core.settings.QuakeDir.str()));
    run.GameDir = run.QuakeDir + run.Name;

    widgets.ShowNotice("", "Preparing BSP...", "");
    std::string message = "Done";
    uint32_t pause_ms = DonePause_ms;
    std::optional<GridSpot> leak;
    if (SaveForBuild(editor, run.Base + ".lev")) {
        BuildMap(editor, run.Base + ".lev", run.Base + ".map");
        std::error_code error;
        run.MadeToolsDir = fs::create_directory(run.ToolsDir, error);
        std::vector<std::string> findings;
        const std::string launchFailure =
            run.MadeToolsDir ? RunMapTools(editor, run, findings) : "QBSP Failure";
        if (!launchFailure.empty()) {
            message = launchFailure;
            pause_ms = FailurePause_ms;
        } else {
            SetupScreen(editor, true);
            leak = ReportToolFindings(editor, run, findings);
            widgets.ShowNotice("", "Preparing Quake...", "");
            if (!FileExists(run.Base + ".bsp")) {
                ShowFinding(editor, "No BSP was made:", "the game is not started", "");
            } else if (PrepareGameDirectory(editor, run)) {
                RunGame(editor, run);
            }
        }
    }
    ClearTraces(editor, run);
    widgets.ShowNotice("", message, "");
    WaitOrKey(editor, pause_ms);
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
