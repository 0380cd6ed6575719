#pragma once
// The body of each program's main. An exception that would escape it (memory exhausted, a
// stream failure) ends the program with one line on standard error, naming the program and
// what went wrong, and exit status 70, instead of an abort.
#include <functional>
#include <string_view>

namespace tavrok {

constexpr int InternalErrorStatus = 70;

int RunProgram(std::string_view name, const std::function<int()>& body);

}  // namespace tavrok
