#pragma once
// The message of the fatal error a piece of code raises, so a test can compare it in one line.
#include <functional>
#include <string>

#include "core/FatalError.h"

namespace tavrok::test {

// The fatal error's message, or "(no fatal error)" when the code ends normally.
inline std::string FatalMessageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const FatalErrorSignal& fatal) {
        return fatal.Message();
    }
    return "(no fatal error)";
}

}  // namespace tavrok::test
