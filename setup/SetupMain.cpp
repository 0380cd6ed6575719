/*
 * Turns the command line and environment into one run of the setup program and its exit status.
 * Options are settled before the terminal is opened, so help, version and usage errors go to the
 * ordinary streams. After that SetupMain gathers the home and plug-in directories, runs the
 * program on the curses terminal, and reports its message once that terminal is closed.
 */
#include "setup/SetupMain.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/CommandOptions.h"
#include "core/Version.h"
#include "platform/CursesTerminal.h"
#include "platform/DataFiles.h"
#include "setup/SetupProgram.h"

namespace tavrok::setup {

namespace {

// tavrok-setup takes no arguments besides these two.
//   --help     prints the help text and ends
//   --version  prints the version and ends
constexpr const char* HelpText =
    "Usage: tavrok-setup\n"
    "Set the plug-ins, Quake and map-tools directories of the Tavrok suite in SETTINGS.INF\n"
    "in the current directory: 1, 2 or 3 asks for a directory, Esc saves and ends.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 SETTINGS.INF written; 1 not written (a failed save, the terminal\n"
    "gone) or no usable terminal; 2 an argument (it takes none).\n";

// An unset HOME gives an empty string. Closing slashes are dropped, so "/home/u//" becomes
// "/home/u", but a lone "/" stays.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    std::string directory = home ? home : "";
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

// The shipped plug-ins beside the running program (PREFIX/share/tavrok/plug-ins/ for
// PREFIX/bin/tavrok-setup, wherever the install was moved); empty when there are none there.
std::string ShippedPluginDirectory() {
    const std::string suite = SuiteDataDirectory();
    if (suite.empty()) return {};
    const std::string plugins = suite + "/plug-ins/";
    std::error_code error;
    // With the error_code argument, a path that cannot be examined counts as no directory instead
    // of throwing.
    return std::filesystem::is_directory(plugins, error) ? plugins : std::string();
}

}  // namespace

int SetupMain(const std::vector<std::string>& args) {
    // Skips the program's name; for an empty args the offset must be 0, as begin() + 1 would pass
    // its end.
    const std::vector<std::string> arguments(args.begin() + (args.empty() ? 0 : 1), args.end());
    CommandOptions options = ParseCommandOptions(arguments, {});
    if (options.Help) {
        std::cout << HelpText << std::flush;
        return 0;
    }
    if (options.Version) {
        std::cout << "tavrok-setup (Tavrok) " << TavrokVersion << std::endl;
        return 0;
    }
    // An error already found by the parser is kept; a stray operand is reported only when there is
    // none.
    if (options.Error.empty() && !options.Operands.empty()) {
        options.Error = "takes no arguments ('" + options.Operands.front() + "' given)";
    }
    if (!options.Error.empty()) {
        std::cerr << UsageErrorLine("tavrok-setup", options.Error) << std::endl;
        return UsageErrorStatus;
    }

    std::string error;
    std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(&error);
    if (!terminal) {
        std::cerr << "tavrok-setup: " << error << '\n';
        return 1;
    }
    TextScreen screen;
    SetupPlaces places;
    places.HomeDirectory = HomeDirectory();
    places.ShippedPluginDir = ShippedPluginDirectory();
    const SetupOutcome outcome = RunSetupProgram(screen, *terminal, places);
    terminal.reset();  // the terminal gets its own screen back before the message
    if (!outcome.Message.empty()) std::cerr << "tavrok-setup: " << outcome.Message << '\n';
    return outcome.ExitCode;
}

}  // namespace tavrok::setup
