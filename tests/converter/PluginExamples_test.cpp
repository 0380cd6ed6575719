// The plug-ins shipped in examples/plug-ins: each converts in every role it can play, every
// brush it adds is a box of positive volume, and the level stays sealed. A small level with all
// three kinds of plug-in is compared with its golden map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Files.h"
#include "GridPasses.h"
#include "LevelPicture.h"
#include "MapReader.h"
#include "PluginTestRun.h"
#include "SealCheck.h"
#include "core/Labels.h"
#include "core/Styles.h"
#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;
using test::PluginTestRun;
using test::ReadText;

const fs::path Fixtures = fs::path(TAVROK_CONVERTER_FIXTURES).parent_path() / "plugins";
const fs::path Examples = Fixtures.parent_path().parent_path().parent_path() / "examples";

std::vector<std::string> ShippedPlugins() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Examples / "plug-ins"))
        if (UpperCase(entry.path().extension().string()) == ".PLG")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

enum class Role { None, Style, Block, Extra };

// A room of 4 x 3 blocks with two more blocks in a side passage; the plug-in dresses the
// blocks its role reaches: all of them, or the two blocks (11, 11) and (12, 11).
int BrushesWith(const std::string& name, Role role, int& brushCount) {
    PluginTestRun t;
    t.settings.PluginDir = (Examples / "plug-ins").string() + "/";
    PlacePicture(t.level, {"####", "####", "####", ".#..", ".#.."}, 10, 10, DefaultLegend());
    Style& style = t.styles.MutableSlot(1);
    if (role == Role::Style) style.StylePlugin = name;
    if (role == Role::Extra) style.StyleExtra = name;
    t.plugins.Entries[0] = name;
    t.plugins.PluginCount = 1;
    for (int x : {11, 12}) {
        Block& block = *MutableBlockAt(t.level, x, 11);
        if (role == Role::Block) block.Plugin = 1;
        // The crates keep an explosive box; without a plug-in the blocks are plain.
        block.Architecture = role == Role::Extra ? 3 : role == Role::None ? 0 : 2;
    }
    WriteMap(*t.run);
    const test::MapFile map = test::ReadMap(t.mapText.str());
    brushCount = 0;
    for (const test::Entity& entity : map.entities) {
        for (const test::Brush& brush : entity.brushes) {
            ++brushCount;
            EXPECT_NO_THROW(brush.ToBox()) << name << ": brush at map line " << brush.line;
        }
    }
    const test::SealReport seal =
        test::CheckSeal(map, test::InsidePlaces(t.level, map, style.CeilingHeight));
    EXPECT_TRUE(seal.sealed) << name << ": " << (seal.leaks.empty() ? "" : seal.leaks[0]);
    return static_cast<int>(map.entities.size());
}

TEST(ShippedPlugins, EachConvertsWithValidBoxesInEveryRole) {
    const std::vector<std::string> names = ShippedPlugins();
    EXPECT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = ReadText(Examples / "plug-ins" / name);
        EXPECT_EQ(ReadPluginVersionFromText(text), PluginFormatVersion);
        const std::string description = ReadPluginDescriptionFromText(text);
        EXPECT_FALSE(description.empty());
        EXPECT_LE(description.size(), ArchitectureLabelLength);  // it labels the style extra
        const PluginFile file = ReadPluginFile(text);
        EXPECT_FALSE(file.Brushes.Failure) << *file.Brushes.Failure;
        EXPECT_FALSE(file.Entities.Failure) << *file.Entities.Failure;

        int plain = 0;
        BrushesWith("", Role::None, plain);
        for (Role role : {Role::Style, Role::Block, Role::Extra}) {
            int brushes = 0;
            BrushesWith(name, role, brushes);
            EXPECT_GT(brushes, plain) << "role " << static_cast<int>(role);
        }
    }
}

// The example styles name only plug-ins that are shipped, and a level in the style that uses
// them converts with valid boxes and stays sealed.
TEST(ShippedPlugins, ExampleStylesNameShippedPlugins) {
    StyleTable styles;
    LoadStyles(styles, (Examples / "styles.inf").string());
    const std::vector<std::string> shipped = ShippedPlugins();
    const auto isShipped = [&](std::string_view name) {
        return std::find(shipped.begin(), shipped.end(), name) != shipped.end();
    };
    int dressed = 0;
    for (int slot = 1; slot <= styles.StyleCount; ++slot) {
        const Style& style = styles.Slot(slot);
        SCOPED_TRACE(style.StyleName.str());
        if (style.HasPlugin()) {
            EXPECT_TRUE(isShipped(style.StylePlugin.view()));
        }
        if (style.HasExtra()) {
            EXPECT_TRUE(isShipped(style.StyleExtra.view()));
        }
        if (!style.HasPlugin() || !style.HasExtra()) continue;
        ++dressed;
        PluginTestRun t;
        t.settings.PluginDir = (Examples / "plug-ins").string() + "/";
        t.styles.MutableSlot(1) = style;
        PlacePicture(t.level, {"#####", "#####", "#####", "##.##"}, 20, 20, DefaultLegend());
        for (int y : {21, 22})
            for (int x : {21, 22}) MutableBlockAt(t.level, x, y)->Architecture = 3;
        WriteMap(*t.run);
        const test::MapFile map = test::ReadMap(t.mapText.str());
        for (const test::Entity& entity : map.entities)
            for (const test::Brush& brush : entity.brushes)
                EXPECT_NO_THROW(brush.ToBox()) << "brush at map line " << brush.line;
        EXPECT_TRUE(
            test::CheckSeal(map, test::InsidePlaces(t.level, map, style.CeilingHeight)).sealed);
    }
    EXPECT_GE(dressed, 1);
}

// All three kinds at once: the style's plug-in on every block, two block plug-ins and a pool
// of two style-extra blocks, with a button handled through the style's switches.
TEST(ShippedPlugins, GoldenMapOfAllThreeKinds) {
    PluginTestRun t(1234);
    t.settings.PluginDir = (Examples / "plug-ins").string() + "/";
    t.settings.WadFile = "/quake/id1/tavrok.wad";
    t.level = LevelFromText(ReadText(Fixtures / "golden" / "allkinds.txt"), ConverterMessageSlots);
    Style& style = t.styles.MutableSlot(1);
    style.StylePlugin = "HALLTRIM.PLG";
    style.StyleExtra = "FOUNTAIN.PLG";
    t.plugins.Entries[0] = "PILLAR.PLG";
    t.plugins.Entries[1] = "CRATES.PLG";
    t.plugins.PluginCount = 2;
    WriteMap(*t.run);
    const std::string actual = "// console: " + t.console.str() + t.mapText.str();

    const fs::path golden = Fixtures / "golden" / "allkinds.map";
    if (ReadText(golden) != actual) {
        std::ofstream(fs::path(golden).concat(".actual"), std::ios::binary) << actual;
        FAIL() << "the map differs from " << golden << "; the actual map is beside it";
    }
    EXPECT_NO_THROW(test::ReadMap(t.mapText.str()));
}

}  // namespace
}  // namespace tavrok
