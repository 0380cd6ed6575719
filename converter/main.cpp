#include <csignal>
#include <string>
#include <vector>

#include "GridbakeMain.h"
#include "core/ProgramMain.h"

int main(int argc, char** argv) {
    // A file-size limit then fails the write with "File too large", which the safe save
    // reports and cleans up after, instead of killing the program in the middle of the map.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tavrok::RunProgram("gridbake", [&] { return tavrok::GridbakeMain(args); });
}
