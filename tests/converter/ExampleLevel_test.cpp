// The shipped demo level: its .lev is what the level generator makes of its picture, and
// gridbake converts it in a copy of the examples directory into a sealed map in which the game
// keeps every entity where it is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ConverterTestSupport.h"
#include "CurrentDirectory.h"
#include "Files.h"
#include "GameStanding.h"
#include "GridbakeMain.h"
#include "LevelPicture.h"
#include "MapReader.h"
#include "SealCheck.h"
#include "core/LevelCore.h"
#include "core/LevelFile.h"
#include "core/Styles.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::ReadText;

const fs::path Examples = TAVROK_EXAMPLES;

TEST(ExampleLevel, LevelFileIsTheGeneratedPicture) {
    const Level level =
        LevelFromText(ReadText(Examples / "levels" / "demo.txt"), EditorMessageSlots);
    EXPECT_EQ(LevelToBytes(level, PluginList{}), ReadText(Examples / "levels" / "demo.lev"))
        << "rebuild levels/demo.lev with levelgen (see levels/demo.txt)";
}

TEST(ExampleLevel, ConvertsIntoASealedMap) {
    test::TempDir dir;
    fs::copy(Examples, dir.Path(), fs::copy_options::recursive);
    std::ostringstream out, err;
    GridbakeEnvironment env{out, err, [](int) {}, 7, false};
    int status = 0;
    {
        const test::CurrentDirectory inside(dir.Path());
        status = GridbakeMain({"levels/demo.lev"}, env);
    }
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "Tavrok ** Building Map...\nWrote levels/demo.map\n");

    const test::MapFile map = test::ReadMap(ReadText(dir.Path() / "levels" / "demo.map"));
    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, ReadText(Examples / "styles.inf"));
    LevelCore core(ConverterMessageSlots);
    ASSERT_EQ(LoadLevel(core.level, core.plugins, (Examples / "levels" / "demo.lev").string()), 0);
    const int ceiling = styles.Slot(core.level.Style).CeilingHeight;
    const auto report = test::CheckSeal(map, test::InsidePlaces(core.level, map, ceiling));
    EXPECT_TRUE(report.sealed) << report.leaks.front();
    EXPECT_EQ(map.entities.at(0).Value("message"), "Tavrok Demo");
    // The grunt in the doorway and the ogre with its rockets stand where the game keeps them.
    const auto problems = test::StandingProblems(map, test::SpawnCheck::Strict);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace tavrok
