#pragma once
// The gridbake program: gridbake level [map] converts a .lev level into a Quake .map file.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavrok {

// The pause after a map was written, before the program ends with status 0.
inline constexpr int FinishedPause_ms = 150;

// What the program talks to, so that tests run it in-process without waiting.
struct GridbakeEnvironment {
    std::ostream& out;  // standard output: progress, the missing-argument message, fatal errors
    std::ostream& err;  // standard error: the one line of an input or output failure
    std::function<void(int delay_ms)> pause;  // the pauses before the program ends
    uint32_t seed = 0;                        // of the random generator
    bool tone = true;                         // the terminal bell for the missing argument
};

// args: the arguments after the program name. Returns the exit status: 0 done, 1 no level
// named or a failed start-up, otherwise the code of the input or output failure.
int GridbakeMain(const std::vector<std::string>& args, const GridbakeEnvironment& environment);
// The same with the real console, real pauses and a seed from the clock.
int GridbakeMain(const std::vector<std::string>& args);

}  // namespace tavrok
