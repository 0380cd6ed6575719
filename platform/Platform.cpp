/*
 * Prints the platform's value types as short readable text; numbers are not padded, so five past
 * nine comes out as 9:5:0.
 */
#include "platform/Platform.h"

namespace tavrok {

std::ostream& operator<<(std::ostream& out, const MouseState& state) {
    return out << "Mouse{" << state.X << "," << state.Y << (state.Left ? " left" : "")
               << (state.Right ? " right" : "") << (state.Middle ? " middle" : "") << "}";
}

std::ostream& operator<<(std::ostream& out, const TimeOfDay& time) {
    return out << time.Hours << ":" << time.Minutes << ":" << time.Seconds;
}

std::ostream& operator<<(std::ostream& out, const SpawnResult& result) {
    if (result.Outcome == SpawnOutcome::CouldNotStart) {
        return out << "CouldNotStart";
    }
    // The signal is tested first because ExitStatus is also set after one: signal 9 prints as
    // "signal 9", not as exit 137.
    if (result.Signal != 0) {
        return out << "Ran(signal " << result.Signal << ")";
    }
    return out << "Ran(exit " << result.ExitStatus << ")";
}

}  // namespace tavrok
