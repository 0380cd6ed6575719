#include "editor/TavrokMain.h"

int main(int argc, char** argv) {
    return tavrok::TavrokMain(std::vector<std::string>(argv + 1, argv + argc));
}
