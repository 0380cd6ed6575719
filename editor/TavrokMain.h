#pragma once
// The tavrok program: the editor in an SDL window.
#include <string>
#include <vector>

namespace tavrok {

// args: the arguments after the program name. The exit code.
int TavrokMain(const std::vector<std::string>& args);

}  // namespace tavrok
