#pragma once
// The suite's version, as --version shows it: the project version of the build.
#include <string_view>

#ifndef TAVROK_VERSION
#error "TAVROK_VERSION comes from the build (the project version)"
#endif

namespace tavrok {

inline constexpr std::string_view TavrokVersion = TAVROK_VERSION;

}  // namespace tavrok
