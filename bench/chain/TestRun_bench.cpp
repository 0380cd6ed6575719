// F5 on the shipped keep level, which fills the whole 50 x 50 grid, with the real gridbake
// beside this program and the stand-in qbsp, light, vis and game of the tests: the editor's
// own time (the autosave of the edit made before each run, the save, the conversion by
// gridbake, the copies, the screens rebuilt and the clean-up) against the map tools' time, in
// the same run. The chain's fixed waits and the
// notices' flashes pass on the virtual clock of the headless platform, so they cost nothing
// here; gridbake's own fixed pause before it ends (FinishedPause_ms) is counted out of the
// editor's time; the game's time is the player's and is left out of both.
//
// The stand-in tools only read the map and write small files, far faster than real
// compilers, so the tools' time here is a floor. With the argument 4 the compiled map is grown
// to 4 MiB after qbsp (outside both times), so that the editor copies and deletes a file of
// the size a compiled level of this many brushes has.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "converter/GridbakeMain.h"
#include "core/LevelFile.h"
#include "editor/Autosave.h"
#include "editor/Editor.h"
#include "editor/UnsavedChanges.h"
#include "editor/chain/BuildChain.h"
#include "editor/panels/Screen.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/ProcessSpawn.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// A working directory with the examples' styles and plug-ins, the keep level and the
// settings gridbake reads, the stand-in map tools, a Quake directory, the temporary directory
// (TEMP) and the autosave's state directory, entered for the benchmark's life and removed
// after it.
class Workspace {
  public:
    Workspace()
        : root_(fs::temp_directory_path() /
                ("tavrok-chain-bench-" + std::to_string(std::random_device{}()))),
          previous_(fs::current_path()) {
        const fs::path examples(TAVROK_EXAMPLES);
        const fs::path standins(TAVROK_STANDINS);
        for (const char* dir : {"work", "temp", "tools", "quake/id1"}) {
            fs::create_directories(root_ / dir);
        }
        fs::copy_file(examples / "styles.inf", Work() / "styles.inf");
        fs::copy(examples / "plug-ins", Work() / "plug-ins");
        fs::copy_file(examples / "levels" / "keep.lev", Work() / "keep.lev");
        std::ofstream(Work() / "base.wad") << "WAD2";
        std::ofstream(root_ / "quake/id1/config.cfg") << "bind w +forward\r\n";
        for (const char* tool : {"qbsp", "light", "vis"}) {
            fs::create_symlink(standins / "sealed" / tool, root_ / "tools" / tool);
        }
        fs::create_symlink(standins / "sealed" / "quake", root_ / "quake/quake");
        std::ofstream(Work() / "SETTINGS.INF", std::ios::binary)
            << "[Directories]\r\n"
            << WadFile() << "\r\n"
            << ToolsDir() << "\r\n"
            << QuakeDir() << "\r\nplug-ins/\r\n\r\n";
        fs::current_path(Work());
        setenv("TEMP", Temp().c_str(), 1);
        setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    }
    ~Workspace() {
        unsetenv("TEMP");
        unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(root_, ignored);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    fs::path Work() const { return root_ / "work"; }
    std::string Temp() const { return (root_ / "temp").string() + "/"; }
    std::string ToolsDir() const { return (root_ / "tools").string() + "/"; }
    std::string QuakeDir() const { return (root_ / "quake").string() + "/"; }
    std::string WadFile() const { return (Work() / "base.wad").string(); }
    // The temporary .lev files the runs keep, removed between runs so that names never run out.
    void ClearTemp() const {
        for (const auto& entry : fs::directory_iterator(root_ / "temp")) fs::remove_all(entry);
    }

  private:
    fs::path root_;
    fs::path previous_;
};

// The programs' standard output (gridbake's dots, the tools' lines) goes to /dev/null while
// the runs are timed, so that the benchmark's own report stays readable.
class QuietStandardOutput {
  public:
    QuietStandardOutput() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStandardOutput() {
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    QuietStandardOutput(const QuietStandardOutput&) = delete;
    QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

  private:
    int saved_ = -1;
};

// Milliseconds of one kind of program, summed over the runs.
struct ProgramTimes {
    double Gridbake = 0;
    double Qbsp = 0;
    double Light = 0;
    double Vis = 0;
    double Game = 0;
    double Growing = 0;  // making the compiled map its full size, outside both sides
    int Conversions = 0;
    int Games = 0;
    double Tools() const { return Qbsp + Light + Vis; }
};

constexpr int EditColumn = 25;
constexpr int EditRow = 25;

void BM_TestRunOfTheFullKeepLevel(benchmark::State& state) {
    const std::size_t bspBytes = static_cast<std::size_t>(state.range(0)) << 20;
    const Workspace workspace;
    auto framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics(*framebuffer, BenchFont());
    HeadlessPlatform platform;
    platform.SetIdlePollLimit(UINT64_MAX);  // the waits poll the virtual clock
    Editor editor(platform, graphics);
    editor.core.settings.WadFile = workspace.WadFile();
    editor.core.settings.BspDir = workspace.ToolsDir();
    editor.core.settings.QuakeDir = workspace.QuakeDir();
    editor.core.settings.LastFile = "keep.lev";
    if (editor.levelEdit.OpenLevelFile(editor.core.plugins, "keep.lev") != LoadResultLoaded) {
        state.SkipWithError("examples/levels/keep.lev cannot be read");
        return;
    }
    StartAutosave(editor);
    SetupScreen(editor, true);
    // Each run follows an edit, a light changed on one block, as a user's F5 does.
    const int lightInFile = BlockAt(editor.core.level, EditColumn, EditRow).Light;
    const int lights[2] = {lightInFile == 1 ? 3 : 1, lightInFile == 2 ? 3 : 2};

    ProgramTimes times;
    platform.SetSpawnHandler(
        [&](const std::vector<std::string>& argv, const std::string& workingDirectory) {
            const std::string program = fs::path(argv.at(0)).filename().string();
            const Clock::time_point start = Clock::now();
            const SpawnResult result = SpawnProgram(argv, workingDirectory);
            const double ms = MsSince(start);
            if (program == "gridbake") {
                times.Gridbake += ms;
                ++times.Conversions;
            } else if (program == "qbsp") {
                times.Qbsp += ms;
                const Clock::time_point growing = Clock::now();
                const std::string bsp = fs::path(argv.at(1)).replace_extension(".bsp").string();
                if (bspBytes > fs::file_size(bsp)) {
                    std::ofstream(bsp, std::ios::binary | std::ios::app)
                        << std::string(bspBytes - fs::file_size(bsp), '\0');
                }
                times.Growing += MsSince(growing);
            } else if (program == "light") {
                times.Light += ms;
            } else if (program == "vis") {
                times.Vis += ms;
            } else {
                times.Game += ms;
                ++times.Games;
            }
            return result;
        });

    double total_ms = 0;
    int runs = 0;
    {
        const QuietStandardOutput quiet;
        for (auto _ : state) {
            state.PauseTiming();
            editor.levelEdit.SetBlockField(BlockField::Light, lights[runs++ % 2], EditColumn,
                                           EditRow);
            NoteLevelChanged(editor);
            state.ResumeTiming();
            const Clock::time_point start = Clock::now();
            TestMapCommand(editor);
            total_ms += MsSince(start);
            state.PauseTiming();
            workspace.ClearTemp();
            state.ResumeTiming();
        }
    }
    if (times.Games != static_cast<int>(state.iterations())) {
        state.SkipWithError("the chain did not reach the game on every run");
        return;
    }
    if (editor.autosave.WrittenPath.empty()) {
        state.SkipWithError("no autosave was written before the outside programs");
        return;
    }
    const double pauses_ms = static_cast<double>(times.Conversions) * FinishedPause_ms;
    const double editor_ms = total_ms - times.Tools() - times.Game - times.Growing - pauses_ms;
    const auto perRun = [&](double ms) {
        return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    };
    state.counters["editor_ms"] = perRun(editor_ms);
    state.counters["gridbake_ms"] = perRun(times.Gridbake - pauses_ms);
    state.counters["tools_ms"] = perRun(times.Tools());
    state.counters["qbsp_ms"] = perRun(times.Qbsp);
    state.counters["light_ms"] = perRun(times.Light);
    state.counters["vis_ms"] = perRun(times.Vis);
    state.counters["game_ms"] = perRun(times.Game);
    // The editor's part of the compile, in per cent of editor and tools together.
    state.counters["editor_share_pct"] = 100.0 * editor_ms / (editor_ms + times.Tools());
}
BENCHMARK(BM_TestRunOfTheFullKeepLevel)
    ->ArgName("bsp_MiB")
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tavrok
