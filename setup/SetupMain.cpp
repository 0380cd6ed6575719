#include "setup/SetupMain.h"

#include <cstdlib>
#include <iostream>

#include "platform/CursesTerminal.h"
#include "setup/SetupProgram.h"

namespace tavrok::setup {

namespace {

constexpr const char* Usage =
    "usage: tavrok-setup\n"
    "Sets the plug-ins, Quake and map-tools directories and writes them to SETTINGS.INF in\n"
    "the current directory: 1, 2 or 3 asks for a directory, Esc saves and ends.\n";

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    std::string directory = home ? home : "";
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

}  // namespace

int SetupMain(const std::vector<std::string>& args) {
    // tavrok-setup takes no arguments.
    // --help, -h: prints the usage and ends.
    if (args.size() > 1) {
        if (args[1] == "--help" || args[1] == "-h") {
            std::cout << Usage;
            return 0;
        }
        std::cerr << "tavrok-setup: unknown argument \"" << args[1] << "\"\n" << Usage;
        return 2;
    }
    std::string error;
    std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(&error);
    if (!terminal) {
        std::cerr << "tavrok-setup: " << error << '\n';
        return 1;
    }
    TextScreen screen;
    const SetupOutcome outcome =
        RunSetupProgram(screen, *terminal, {.HomeDirectory = HomeDirectory()});
    terminal.reset();  // the terminal gets its own screen back before the message
    if (!outcome.Message.empty()) std::cerr << "tavrok-setup: " << outcome.Message << '\n';
    return outcome.ExitCode;
}

}  // namespace tavrok::setup
