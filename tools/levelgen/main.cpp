// levelgen: builds a .lev level file from a level text (see LevelPicture.h).
//   levelgen TEXT LEVEL [PLUG-INS]
// A block's plugin=<n> is entry n of the plug-in list of that directory (its .PLG files of
// format 2 in name order), which the .lev file stores by name.
#include <fstream>
#include <iostream>
#include <sstream>

#include "LevelPicture.h"
#include "core/CommandOptions.h"
#include "core/LevelFile.h"
#include "core/Plugins.h"
#include "core/ProgramMain.h"
#include "core/Version.h"

namespace {

// Turns a level text into a level in memory and saves it as a level file. Run settles help,
// version and usage errors before it opens any file, then parses the text, scans the plug-in
// directory if one was given, and saves. The save comes last because it takes both the level and
// the plug-in list. main hands Run to RunProgram and returns what that gives back.
constexpr std::string_view HelpText =
    "Usage: levelgen TEXT LEVEL [PLUG-INS]\n"
    "Build the Tavrok level file LEVEL from the level text TEXT (a picture of the grid with\n"
    "its legend, links and messages; the README describes it). A block's plugin=N is the N-th\n"
    "usable .PLG file of the directory PLUG-INS, in name order.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

namespace {

int Run(int argc, char** argv) {
    const tavrok::CommandOptions options =
        tavrok::ParseCommandOptions(std::vector<std::string>(argv + 1, argv + argc), {});
    if (options.Help) {
        std::cout << HelpText;
        return 0;
    }
    if (options.Version) {
        std::cout << "levelgen (Tavrok) " << tavrok::TavrokVersion << '\n';
        return 0;
    }
    // A parser error takes precedence over the operand count, so a single reason is printed.
    std::string usage = options.Error;
    if (usage.empty() && options.Operands.size() != 2 && options.Operands.size() != 3) {
        usage = "give the level text, the level file and at most a plug-ins directory";
    }
    if (!usage.empty()) {
        std::cerr << tavrok::UsageErrorLine("levelgen", usage) << '\n';
        return tavrok::UsageErrorStatus;
    }
    const std::vector<std::string>& files = options.Operands;
    std::ifstream input(files[0], std::ios::binary);
    if (!input) {
        std::cerr << "levelgen: cannot read " << files[0] << "\n";
        return 1;
    }
    // An empty file sets the fail bit on this stream, but str() still returns an empty string, so
    // LevelFromText gets to judge it.
    std::stringstream text;
    text << input.rdbuf();
    try {
        const tavrok::Level level = tavrok::LevelFromText(text.str(), tavrok::EditorMessageSlots);
        // With two operands the list stays as constructed, and SaveLevel receives it without a
        // scan.
        tavrok::PluginList plugins;
        if (files.size() == 3) {
            tavrok::Settings settings;
            settings.PluginDir = files[2];
            tavrok::ScanPlugins(plugins, settings);
        }
        if (const int error = tavrok::SaveLevel(level, plugins, files[1]); error != 0) {
            std::cerr << "levelgen: cannot write " << files[1] << " (error " << error << ")\n";
            return 1;
        }
    } catch (const tavrok::LevelTextError& error) {
        std::cerr << "levelgen: " << files[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tavrok::RunProgram("levelgen", [&] { return Run(argc, argv); });
}
