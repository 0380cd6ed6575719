/*
 * Checks the range of Random::Next and that equal seeds repeat a sequence.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrok {
namespace {

TEST(Random, NextStaysWithin0ToNMinus1AndReachesEveryValue) {
    Random random(7);
    for (int n : {1, 2, 3, 10}) {
        std::vector<int> seen(static_cast<std::size_t>(n));
        for (int i = 0; i < 1000; ++i) {
            const int value = random.Next(n);
            // These two are ASSERTs because value indexes seen below: a draw outside 0 to n-1
            // would write outside the vector.
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++seen[static_cast<std::size_t>(value)];
        }
        for (int count : seen) EXPECT_GT(count, 0) << "n " << n;
    }
    // With zero or a negative n there is no range to draw from, and Next gives 0.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(1234), b(1234), c(4321);
    std::vector<int> first, second, other;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.Next(1000));
        second.push_back(b.Next(1000));
        other.push_back(c.Next(1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

}  // namespace
}  // namespace tavrok
