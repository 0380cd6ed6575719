/*
 * Passes all arguments, program name included, to SetupMain and returns its result.
 */
#include "setup/SetupMain.h"

int main(int argc, char** argv) { return tavrok::setup::SetupMain({argv, argv + argc}); }
