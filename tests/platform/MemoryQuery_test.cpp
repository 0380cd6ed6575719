/*
 * Checks the arithmetic that turns memory limits into one figure, the parsing of MemAvailable
 * text, and the live query.
 */
#include "platform/MemoryQuery.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

constexpr uint64_t MiB = 1024 * 1024;

TEST(MemoryQuery, TheSmallestLimitWins) {
    struct Case {
        const char* Name;
        MemoryFacts Facts;
        std::size_t Expected;
    };
    // The facts are free memory, address limit and use, then data limit and use. In the second
    // case 300 - 250 = 50 MiB beats 800 free. A limit already exceeded (100 against 120 used)
    // gives 0 rather than an unsigned wrap, and unknown values set no limit, which leaves the cap.
    const Case cases[] = {
        {"free memory only", {100 * MiB, std::nullopt, 0, std::nullopt, 0}, 100 * MiB},
        {"address limit", {800 * MiB, 300 * MiB, 250 * MiB, std::nullopt, 0}, 50 * MiB},
        {"data limit", {800 * MiB, std::nullopt, 0, 64 * MiB, 60 * MiB}, 4 * MiB},
        {"limit already passed", {800 * MiB, 100 * MiB, 120 * MiB, std::nullopt, 0}, 0},
        {"nothing known is capped",
         {std::nullopt, std::nullopt, 0, std::nullopt, 0},
         MemoryReportCap},
        {"plenty is capped", {64 * 1024 * MiB, std::nullopt, 0, std::nullopt, 0}, MemoryReportCap},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvailableFrom(c.Facts), c.Expected) << c.Name;
    }
}

TEST(MemoryQuery, ReadsMemAvailableInKibibytes) {
    EXPECT_EQ(ParseMemAvailable("MemTotal:       16314112 kB\nMemFree:          563580 kB\n"
                                "MemAvailable:    9741496 kB\nBuffers:  1 kB\n"),
              9741496ull * 1024);
    // A missing key or a missing number gives nullopt, not 0.
    EXPECT_EQ(ParseMemAvailable("MemTotal: 5 kB\n"), std::nullopt);
    EXPECT_EQ(ParseMemAvailable("MemAvailable: kB\n"), std::nullopt);
    EXPECT_EQ(ParseMemAvailable("XMemAvailable: 5 kB\n"), std::nullopt)
        << "only a whole key counts";
}

TEST(MemoryQuery, ThisProcessCanAllocateWhatItReports) {
    // The result depends on the machine, so only a range is checked.
    const std::size_t available = QueryAvailableMemory();
    EXPECT_GT(available, 1024u * 1024u);
    EXPECT_LE(available, MemoryReportCap);
    // The box buffers of the editor are far below it.
    EXPECT_GT(available, 271u * 101u + 4u);
}

}  // namespace
}  // namespace tavrok
