#pragma once
// The one pseudo-random generator of a program; tests choose the seed.
#include <cstdint>
#include <random>

namespace tavrok {

class Random {
  public:
    explicit Random(uint32_t seed) : engine_(seed) {}
    // A whole number 0..n - 1 (0 when n <= 0).
    int Next(int n);
    // A seed from the time of day.
    static uint32_t ClockSeed();

  private:
    std::mt19937 engine_;
};

}  // namespace tavrok
