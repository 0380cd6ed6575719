// Whole maps of small levels, converted with a fixed seed and compared byte for byte with the
// reviewed map beside the level. On a mismatch the actual map is written next to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConverterTestSupport.h"
#include "Files.h"
#include "GridPasses.h"
#include "LevelPicture.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::ReadText;

struct GoldenTest : ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, MapMatchesTheReviewedOne) {
    const fs::path dir = fs::path(TAVROK_CONVERTER_FIXTURES) / GetParam();
    test::TestConversion t(1);
    t.level = LevelFromText(ReadText(dir / "level.txt"), ConverterMessageSlots);
    if (fs::exists(dir / "styles.inf")) LoadStylesFromText(t.styles, ReadText(dir / "styles.inf"));
    // The level chooses its style: the run state is made for the loaded level.
    Conversion run(t.level, t.styles, t.settings, t.plugins, t.writer, t.random, t.console);
    WriteMap(run);
    const std::string actual = t.Take();
    const std::string expected = ReadText(dir / "expected.map");
    if (actual != expected) {
        std::ofstream(dir / "actual.map", std::ios::binary) << actual;
        FAIL() << "map differs from " << (dir / "expected.map") << "; written "
               << (dir / "actual.map");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenTest,
                         ::testing::Values("lone_block", "doors_and_actors",
                                           "liquids_and_architecture", "teleporter_messages_exit"));

}  // namespace
}  // namespace tavrok
