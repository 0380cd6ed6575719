#include "GridbakeMain.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "../core/FatalError.h"
#include "../core/LevelCore.h"
#include "../core/LevelFile.h"
#include "CommandLine.h"
#include "ConversionFailure.h"
#include "GridPasses.h"
#include "MapOutputFile.h"

namespace tavrok {
namespace {

constexpr int ToneDuration_ms = 500;  // the DOS program beeped at 700 Hz for this long
constexpr int ErrorPause_ms = 1500;   // then kept the message on screen
constexpr int FinishedPause_ms = 150;

int NoLevelGiven(const GridbakeEnvironment& env) {
    env.out << "Error: no .lev file given !\n";
    if (env.tone) env.out << '\a';  // the terminal's bell stands in for the PC speaker tone
    env.out.flush();
    env.pause(ToneDuration_ms);
    env.pause(ErrorPause_ms);
    return 1;
}

// The converter reads the level whatever LoadLevel says; an unreadable level is reported here
// instead, before any map file is touched.
void LoadLevelOrFail(LevelCore& core, const std::string& path) {
    const LoadResult result = LoadLevel(core.level, core.plugins, path);
    switch (result) {
        case LoadResultLoaded:
            return;
        case LoadResultVersionMismatch:
            throw ConversionFailure(FailureLevelVersion, "cannot read " + path +
                                                             ": not a level file of version " +
                                                             std::to_string(LevelFileVersion));
        case LoadResultMalformed:
            throw ConversionFailure(FailureLevelMalformed,
                                    "cannot read " + path + ": the grid is larger than 50 x 50");
        case LoadResultTruncated:
            throw ConversionFailure(FailureLevelTruncated,
                                    "cannot read " + path + ": the file ends before the level");
        default:
            throw FileFailure("cannot read", path, result - 1);
    }
}

void WriteMapFile(LevelCore& core, Random& random, const std::string& path, std::ostream& out) {
    MapOutputFile file(path);
    try {
        MapWriter writer(file.Stream());
        Conversion run(core.level, core.styles, core.settings, core.plugins, writer, random, out);
        WriteMap(run);
    } catch (const MapWriteError&) {
        throw FileFailure("cannot write", path, file.ErrorCode());
    }
    file.Commit();
}

int Convert(const MapPaths& paths, const GridbakeEnvironment& env) {
    Random random(env.seed);
    LevelCore core(ConverterMessageSlots);
    StartLevelCore(core);
    ClearGrid(core.level);
    ResetMessages(core.level);
    env.out << "Tavrok ** Building Map." << std::flush;
    try {
        LoadLevelOrFail(core, paths.LevelPath);
        env.out << "." << std::flush;
        WriteMapFile(core, random, paths.MapPath, env.out);
    } catch (const ConversionFailure& failure) {
        env.out << std::endl;  // finish the progress line before the error line
        env.err << "Error: " << failure.what() << " (error " << failure.Code() << ")" << std::endl;
        return failure.Code();
    }
    env.out << "." << std::endl;
    env.pause(FinishedPause_ms);
    return 0;
}

}  // namespace

int GridbakeMain(const std::vector<std::string>& args, const GridbakeEnvironment& env) {
    const auto paths = ParseCommandLine(args);
    if (!paths) return NoLevelGiven(env);
    try {
        return Convert(*paths, env);
    } catch (const FatalErrorSignal& error) {
        return ReportFatalError(error, env.out);
    }
}

int GridbakeMain(const std::vector<std::string>& args) {
    GridbakeEnvironment env{
        std::cout, std::cerr,
        [](int delay_ms) { std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms)); },
        Random::ClockSeed(), true};
    return GridbakeMain(args, env);
}

}  // namespace tavrok
