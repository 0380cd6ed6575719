// levelgen: builds a .lev level file from a level text (see LevelPicture.h).
//   levelgen <level text> <level file> [plug-ins directory]
// A block's plugin=<n> is entry n of the plug-in list of that directory (its .PLG files of
// format 2 in name order), which the .lev file stores by name.
#include <fstream>
#include <iostream>
#include <sstream>

#include "LevelPicture.h"
#include "core/LevelFile.h"
#include "core/Plugins.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: levelgen <level text> <level file> [plug-ins directory]\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "levelgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << input.rdbuf();
    try {
        const tavrok::Level level = tavrok::LevelFromText(text.str(), tavrok::EditorMessageSlots);
        tavrok::PluginList plugins;
        if (argc == 4) {
            tavrok::Settings settings;
            settings.PluginDir = argv[3];
            tavrok::ScanPlugins(plugins, settings);
        }
        if (const int error = tavrok::SaveLevel(level, plugins, argv[2]); error != 0) {
            std::cerr << "levelgen: cannot write " << argv[2] << " (error " << error << ")\n";
            return 1;
        }
    } catch (const tavrok::LevelTextError& error) {
        std::cerr << "levelgen: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
