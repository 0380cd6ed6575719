#pragma once
#include <string>
#include <vector>

namespace tavrok::setup {

// tavrok-setup: the setup program in the terminal it was started from. args[0] is the
// program's name. Gives the exit code: 0 after Esc has saved SETTINGS.INF, 1 when the
// terminal cannot be used or the file was not written, 2 for an argument (it takes none but
// --help and --version).
int SetupMain(const std::vector<std::string>& args);

}  // namespace tavrok::setup
