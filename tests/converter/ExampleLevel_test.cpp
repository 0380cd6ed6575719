// The shipped demo level: its .lev is what the level generator makes of its picture, and
// gridbake converts it in a copy of the examples directory into a sealed map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConverterTestSupport.h"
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path Examples = TAVROK_EXAMPLES;

TEST(ExampleLevel, LevelFileIsTheGeneratedPicture) {
    const Level level =
        LevelFromText(ReadFile(Examples / "levels" / "demo.txt"), EditorMessageSlots);
    EXPECT_EQ(LevelToBytes(level, PluginList{}), ReadFile(Examples / "levels" / "demo.lev"))
        << "rebuild levels/demo.lev with levelgen (see levels/demo.txt)";
}

TEST(ExampleLevel, ConvertsIntoASealedMap) {
    test::TempDir dir;
    fs::copy(Examples, dir.Path(), fs::copy_options::recursive);
    const fs::path previous = fs::current_path();
    fs::current_path(dir.Path());
    std::ostringstream out, err;
    GridbakeEnvironment env{out, err, [](int) {}, 7, false};
    const int status = GridbakeMain({"levels/demo.lev"}, env);
    fs::current_path(previous);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "Tavrok ** Building Map...\n");

    const test::MapFile map = test::ReadMap(ReadFile(dir.Path() / "levels" / "demo.map"));
    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, ReadFile(Examples / "styles.inf"));
    LevelCore core(ConverterMessageSlots);
    ASSERT_EQ(LoadLevel(core.level, core.plugins, (Examples / "levels" / "demo.lev").string()), 0);
    const int ceiling = styles.Slot(core.level.Style).CeilingHeight;
    const auto report = test::CheckSeal(map, test::InsidePlaces(core.level, map, ceiling));
    EXPECT_TRUE(report.sealed) << report.leaks.front();
    EXPECT_EQ(map.entities.at(0).Value("message"), "Tavrok Demo");
}

}  // namespace
}  // namespace tavrok
