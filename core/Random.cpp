#include "core/Random.h"

#include <chrono>

namespace tavrok {

int Random::Next(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(engine_);
}

uint32_t Random::ClockSeed() {
    // DOS's Randomize took the time of day from the clock; so do we, to the microsecond.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(us) ^ (static_cast<uint64_t>(us) >> 32));
}

}  // namespace tavrok
