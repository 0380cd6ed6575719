/*
 * Runs SetupMain on the command-line arguments inside RunProgram.
 */
#include "core/ProgramMain.h"
#include "setup/SetupMain.h"

int main(int argc, char** argv) {
    return tavrok::RunProgram("tavrok-setup", [&] {
        return tavrok::setup::SetupMain({argv, argv + argc});
    });
}
