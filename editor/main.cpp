#include <csignal>

#include "core/ProgramMain.h"
#include "editor/TavrokMain.h"

int main(int argc, char** argv) {
    // A file-size limit then fails a save with "File too large", which the safe save reports
    // and cleans up after, instead of killing the editor with the level unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    return tavrok::RunProgram("tavrok", [&] {
        return tavrok::TavrokMain(std::vector<std::string>(argv + 1, argv + argc));
    });
}
