// tavrok_datagen OUTPUT_DIRECTORY: writes the editor's palette, icons and pointers.
#include <iostream>
#include <string>
#include <vector>

#include "tools/datagen/DataFiles.h"

int main(int argc, char** argv) {
    return tavrok::datagen::DatagenMain(std::vector<std::string>(argv, argv + argc), std::cerr);
}
