/*
 * Runs the command line from arguments to exit status: options are settled first, then the level
 * is either converted or checked. Both ways load the level into a fresh LevelCore and run the same
 * WriteMap; Convert sends the text to a file that is put in place at the end, Check keeps it in
 * memory and counts it. A ConversionFailure ends either way with one error line and its code as
 * the status, while a FatalErrorSignal passes through to GridbakeMain. Streams, pauses and the
 * seed come from the environment.
 */
#include "GridbakeMain.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "../core/CommandOptions.h"
#include "../core/FatalError.h"
#include "../core/FileError.h"
#include "../core/LevelCore.h"
#include "../core/LevelFile.h"
#include "../core/Version.h"
#include "CommandLine.h"
#include "ConversionFailure.h"
#include "GridPasses.h"
#include "LevelCheck.h"
#include "MapOutputFile.h"

namespace tavrok {
namespace {

constexpr int ToneDuration_ms = 500;  // the DOS program beeped at 700 Hz for this long
constexpr int ErrorPause_ms = 1500;   // then kept the message on screen
constexpr int FindingsStatus = 3;     // --check found something

// The options and exit statuses named here are repeated in GridbakeOptions and in the return
// values below, and have to be kept in step by hand.
constexpr std::string_view HelpText =
    "Usage: gridbake [OPTION]... LEVEL [MAP]\n"
    "Convert the Tavrok level LEVEL into the Quake map MAP, ready for the map compilers.\n"
    "LEVEL's extension becomes .lev; MAP (LEVEL when not given) gets .map.\n"
    "styles.inf, SETTINGS.INF and the plug-ins are read from the current directory.\n"
    "\n"
    "  --check      list what would make a poor or broken Quake level; write no map\n"
    "  --seed N     make the random choices from N: the same level, settings and seed\n"
    "               give the same map (default: a seed from the clock)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 map written, or nothing found by --check; 1 no LEVEL or a failed\n"
    "start-up; 2 a bad option; 3 --check found something; otherwise the I/O error code\n"
    "of the failure (2 a missing file, 28 a full disk), 201..204 a bad plug-in or level.\n";

// The flag tells whether the option takes a value: --seed does, --check does not.
constexpr KnownOption GridbakeOptions[] = {{"check", false}, {"seed", true}};

int NoLevelGiven(const GridbakeEnvironment& env) {
    env.out << "Error: no .lev file given !\n";
    if (env.tone) env.out << '\a';  // the terminal's bell stands in for the PC speaker tone
    // Flushed before the pauses, or the message and the bell could sit in the stream's buffer for
    // the two seconds they last.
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
            throw ConversionFailure(FailureLevelVersion,
                                    "cannot read " + path + ": " + LoadProblemText(result));
        case LoadResultMalformed:
            throw ConversionFailure(FailureLevelMalformed,
                                    "cannot read " + path + ": " + LoadProblemText(result));
        case LoadResultTruncated:
            throw ConversionFailure(FailureLevelTruncated,
                                    "cannot read " + path + ": " + LoadProblemText(result));
        default:
            // Other results hold the I/O error code plus one: a result of 3 is reported as error
            // 2, a missing file.
            throw FileFailure("cannot read", path, result - 1);
    }
}

void WriteMapFile(LevelCore& core, Random& random, const std::string& path, std::ostream& out) {
    // Declared outside the try block so that the handler can still ask it for the error code. Any
    // exception that leaves before Commit drops the temporary file and leaves an older map as it
    // was.
    MapOutputFile file(path);
    try {
        MapWriter writer(file.Stream());
        Conversion run(core.level, core.styles, core.settings, core.plugins, writer, random, out);
        WriteMap(run);
    } catch (const MapWriteError&) {
        // MapWriteError only says that the stream failed; the code behind it is kept by the file.
        throw FileFailure("cannot write", path, file.ErrorCode());
    }
    file.Commit();
}

int Convert(const MapPaths& paths, const GridbakeEnvironment& env) {
    Random random(env.seed);
    LevelCore core(ConverterMessageSlots);
    // Outside the try block: a fatal error at start-up is reported by GridbakeMain, not as a
    // conversion failure.
    StartLevelCore(core);
    ClearGrid(core.level);
    ResetMessages(core.level);
    env.out << "Tavrok ** Building Map." << std::flush;
    try {
        // The level is loaded before the output file is created, so an unreadable level leaves no
        // trace beside the target. A finished step adds a dot to the progress line.
        LoadLevelOrFail(core, paths.LevelPath);
        env.out << "." << std::flush;
        WriteMapFile(core, random, paths.MapPath, env.out);
    } catch (const ConversionFailure& failure) {
        env.out << std::endl;  // finish the progress line before the error line
        // A name from a file (a plug-in line) may hold any byte: none is printed raw.
        env.err << "Error: " << EscapeControlCharacters(failure.what()) << " (error "
                << failure.Code() << ")" << std::endl;
        return failure.Code();
    }
    env.out << "." << std::endl;
    env.out << "Wrote " << paths.MapPath << std::endl;
    env.pause(FinishedPause_ms);
    return 0;
}

// The map the converter would write, in memory, and what is wrong with the level.
int Check(const MapPaths& paths, const GridbakeEnvironment& env) {
    Random random(env.seed);
    LevelCore core(ConverterMessageSlots);
    StartLevelCore(core);
    ClearGrid(core.level);
    ResetMessages(core.level);
    // What the conversion prints goes to console and is dropped, so that standard output carries
    // only the findings.
    std::ostringstream map, console;
    try {
        LoadLevelOrFail(core, paths.LevelPath);
        MapWriter writer(map);
        Conversion run(core.level, core.styles, core.settings, core.plugins, writer, random,
                       console);
        WriteMap(run);
    } catch (const ConversionFailure& failure) {
        env.err << "Error: " << failure.what() << " (error " << failure.Code() << ")" << std::endl;
        return failure.Code();
    }
    // The text is complete here, because WriteMap has released its hold on the writer.
    const std::vector<LevelFinding> findings = CheckLevel(core.level, CountMap(map.str()));
    for (const LevelFinding& finding : findings) env.out << FindingLine(finding) << '\n';
    env.out.flush();
    return findings.empty() ? 0 : FindingsStatus;
}

// A whole number 0..4294967295, as the random generator takes it.
std::optional<uint32_t> SeedFrom(const std::string& text) {
    // Ten digits are the length of 4294967295, and no ten-digit number overflows the 64-bit result
    // of stoull. The digit test also keeps out signs and blanks, which stoull would accept: it
    // would wrap "-1" around to a huge number.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long long value = std::stoull(text);
    // Catches what the length lets through: 4294967296 has ten digits too.
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace

int GridbakeMain(const std::vector<std::string>& args, const GridbakeEnvironment& environment) {
    const CommandOptions options = ParseCommandOptions(args, GridbakeOptions);
    if (options.Help) {
        environment.out << HelpText << std::flush;
        return 0;
    }
    if (options.Version) {
        environment.out << "gridbake (Tavrok) " << TavrokVersion << std::endl;
        return 0;
    }
    // A copy, since the caller's environment is const and --seed replaces the seed; the streams in
    // it are references and stay the same.
    GridbakeEnvironment env = environment;
    std::string usageError = options.Error;
    // The parser's own error comes first; the seed is looked at only when there is none.
    if (usageError.empty() && options.Has("seed")) {
        const std::string& text = options.Values.find("seed")->second;
        if (const auto seed = SeedFrom(text)) {
            env.seed = *seed;
        } else {
            usageError = "the seed '" + text + "' is not a whole number 0..4294967295";
        }
    }
    if (!usageError.empty()) {
        env.err << UsageErrorLine("gridbake", usageError) << std::endl;
        return UsageErrorStatus;
    }
    const auto paths = ParseCommandLine(options.Operands);
    if (!paths) return NoLevelGiven(env);
    try {
        return options.Has("check") ? Check(*paths, env) : Convert(*paths, env);
    } catch (const FatalErrorSignal& error) {
        return ReportFatalError(error, env.out);
    }
}

int GridbakeMain(const std::vector<std::string>& args) {
    // Filled by position, so the values have to follow the order of the struct's members.
    GridbakeEnvironment env{
        std::cout, std::cerr,
        [](int delay_ms) { std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms)); },
        Random::ClockSeed(), true};
    return GridbakeMain(args, env);
}

}  // namespace tavrok
