// The shipped example levels: each .lev is what the level generator makes of its picture, and
// gridbake converts each, in a copy of the examples directory, into a map whose brushes are
// all valid boxes, that is sealed, in which the game keeps every entity where it is written and
// in which --check finds nothing. The grand tour holds every kind of piece the suite knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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

struct ExampleLevel {
    const char* name;
    const char* levelName;
};
const ExampleLevel Levels[] = {
    {"demo", "Tavrok Demo"},
    {"first", "First Room"},
    {"tour", "Grand Tour"},
    {"keep", "The Keep"},
};

// The plug-ins the example levels name by number: the .PLG files of examples/plug-ins.
PluginList ExamplePlugins() {
    Settings settings;
    settings.PluginDir = (Examples / "plug-ins").string() + "/";
    PluginList plugins;
    ScanPlugins(plugins, settings);
    return plugins;
}

Level LoadExample(const std::string& name, const PluginList& plugins) {
    Level level(ConverterMessageSlots);
    EXPECT_EQ(LoadLevel(level, plugins, (Examples / "levels" / (name + ".lev")).string()), 0);
    return level;
}

TEST(ExampleLevel, LevelFilesAreTheGeneratedPictures) {
    const PluginList plugins = ExamplePlugins();
    for (const ExampleLevel& example : Levels) {
        const fs::path text = Examples / "levels" / (std::string(example.name) + ".txt");
        const Level level = LevelFromText(ReadText(text), EditorMessageSlots);
        EXPECT_EQ(LevelToBytes(level, plugins),
                  ReadText(Examples / "levels" / (std::string(example.name) + ".lev")))
            << "rebuild levels/" << example.name << ".lev with levelgen (see its .txt)";
        EXPECT_EQ(level.LevelName, example.levelName);
    }
}

TEST(ExampleLevel, EachConvertsIntoASealedMapThatTheCheckPasses) {
    test::TempDir dir;
    fs::copy(Examples, dir.Path(), fs::copy_options::recursive);
    const test::CurrentDirectory inside(dir.Path());
    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, ReadText(Examples / "styles.inf"));
    const PluginList plugins = ExamplePlugins();
    for (const ExampleLevel& example : Levels) {
        SCOPED_TRACE(example.name);
        const std::string path = std::string("levels/") + example.name;
        std::ostringstream out, err;
        GridbakeEnvironment env{out, err, [](int) {}, 7, false};
        ASSERT_EQ(GridbakeMain({path + ".lev"}, env), 0) << err.str();
        // Buttons under the grand tour's style plug-in are announced between the dots.
        EXPECT_TRUE(out.str().starts_with("Tavrok ** Building Map..")) << out.str();
        EXPECT_TRUE(out.str().ends_with(".\nWrote " + path + ".map\n")) << out.str();

        const test::MapFile map = test::ReadMap(ReadText(path + ".map"));
        for (const test::Entity& entity : map.entities) {
            for (const test::Brush& brush : entity.brushes) {
                EXPECT_NO_THROW(brush.ToBox()) << "the brush of map line " << brush.line;
            }
        }
        const Level level = LoadExample(example.name, plugins);
        const int ceiling = styles.Slot(level.Style).CeilingHeight;
        const auto report = test::CheckSeal(map, test::InsidePlaces(level, map, ceiling));
        EXPECT_TRUE(report.sealed) << report.leaks.front();
        EXPECT_EQ(map.entities.at(0).Value("message"), example.levelName);
        const auto problems = test::StandingProblems(map, test::SpawnCheck::Strict);
        EXPECT_TRUE(problems.empty()) << problems.front();

        out.str("");
        EXPECT_EQ(GridbakeMain({"--check", path + ".lev"}, env), 0) << out.str();
        EXPECT_EQ(out.str(), "");
    }
}

// Every block type, light, sound, item, monster, architecture piece, trap and message style,
// target links, and each kind of plug-in: the style's own, its extra and a block's.
TEST(ExampleLevel, TheGrandTourHoldsEveryKindOfPiece) {
    const PluginList plugins = ExamplePlugins();
    const Level level = LoadExample("tour", plugins);
    std::map<std::string, std::set<int>> used;
    int links = 0;
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            const Block& block = BlockAt(level, x, y);
            if (block.Shape == 0) continue;
            used["light"].insert(block.Light);
            used["sound"].insert(block.Sound);
            used["object"].insert(block.Object);
            used["entity"].insert(block.Entity);
            used["architecture"].insert(block.Architecture);
            used["baddie"].insert(block.Baddie);
            if (block.Plugin != 0) used["plugin"].insert(block.Plugin);
            if (block.TargetX != 0 && block.TargetY != 0) ++links;
        }
    }
    auto range = [](int first, int last) {
        std::set<int> codes;
        for (int code = first; code <= last; ++code) codes.insert(code);
        return codes;
    };
    auto holds = [&used](const std::string& field, const std::set<int>& codes) {
        std::vector<int> missing;
        for (int code : codes) {
            if (!used[field].contains(code)) missing.push_back(code);
        }
        EXPECT_TRUE(missing.empty()) << field << " " << ::testing::PrintToString(missing);
    };
    holds("light", range(1, 13));
    holds("sound", range(1, 8));
    holds("object", range(1, 35));
    std::set<int> entities = range(1, 14);
    entities.insert(16);
    holds("entity", entities);
    holds("architecture", range(1, 10));
    holds("baddie", range(1, 2));
    EXPECT_GE(links, 3);
    std::set<int> messageStyles;
    for (int i = 1; i < level.Messages.MessageCount; ++i) {
        messageStyles.insert(level.Messages.Slot(i).MessageStyle);
    }
    EXPECT_EQ(messageStyles, range(1, 3));

    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, ReadText(Examples / "styles.inf"));
    const Style& style = styles.Slot(level.Style);
    EXPECT_EQ(style.StylePlugin.str(), "HALLTRIM.PLG");
    EXPECT_EQ(style.StyleExtra.str(), "FOUNTAIN.PLG");
    EXPECT_FALSE(used["plugin"].empty()) << "a block plug-in";
}

// At least eight styles, every theme 1..6 among them, each with a description and a button.
TEST(ExampleStyles, EveryThemeWithADescription) {
    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, ReadText(Examples / "styles.inf"));
    EXPECT_GE(styles.StyleCount, 8);
    std::set<int> themes;
    for (int i = 1; i <= styles.StyleCount; ++i) {
        const Style& style = styles.Slot(i);
        themes.insert(style.Theme);
        EXPECT_FALSE(style.StyleDescription.str().empty()) << style.StyleName.str();
        EXPECT_NE(style.ButtonTexture.str(), "cop1_1") << style.StyleName.str();
    }
    EXPECT_EQ(themes, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace tavrok
