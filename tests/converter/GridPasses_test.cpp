/*
 * Converts very small levels and checks which brushes and entities come out, and in what order.
 * Each test sets block codes or draws a picture, runs the whole conversion, and reduces the parsed
 * map to a list of texture names or classnames, so that one list comparison covers choice, count
 * and order. The plug-in tests add files whose brush and entity carry a marker name, which shows
 * in the same lists which plug-in ran and which built-in pieces its switches let through.
 */
#include "GridPasses.h"

#include <gtest/gtest.h>

#include "ConverterTestSupport.h"
#include "MapReader.h"

namespace tavrok {
namespace {

using Strings = std::vector<std::string>;

struct GridPassesTest : ::testing::Test {
    test::TestConversion t;

    // Converts the level as it stands at the call, so a test may change the style and convert
    // again, as the theme loop does.
    test::MapFile Convert() {
        WriteMap(t.run);
        return test::ReadMap(t.Take());
    }
    // The texture of each world brush, in order.
    static Strings WorldTextures(const test::MapFile& map) {
        Strings textures;
        for (const auto& brush : map.entities.at(0).brushes) {
            // The first face stands for the whole brush: a brush with differing faces is seen here
            // by that one texture only.
            textures.push_back(brush.faces.at(0).texture);
        }
        return textures;
    }
    static Strings Classnames(const test::MapFile& map) {
        Strings names;
        // Starts at 1 because entity 0 is the worldspawn, whose brushes WorldTextures reads.
        for (std::size_t i = 1; i < map.entities.size(); ++i) {
            names.push_back(map.entities[i].Classname());
        }
        return names;
    }
};

TEST_F(GridPassesTest, EmptyLevelIsHeaderWorldspawnAndTrailer) {
    WriteMap(t.run);
    // Compares the raw text, since the comment lines and the CRLF line ends are not visible in the
    // parsed map.
    EXPECT_EQ(t.Take(),
              "// Map done with Tavrok Vimbel v0.6\r\n"
              "\r\n"
              "{\r\n"
              "\"classname\" \"worldspawn\"\r\n"
              "\"wad\" \"quake101.wad\"\r\n"
              "\"message\" \"No Name Level\"\r\n"
              "\"worldtype\" \"0\"\r\n"
              "\"light\" \"135\"\r\n"
              "}\r\n"
              "\r\n"
              "// Map Done\r\n");
}

TEST_F(GridPassesTest, WorldTypeAndLightByTheme) {
    // Theme, worldtype and light. Themes 0 and 7 lie outside the range 1 to 6 and share one
    // result, "0" and "160".
    const std::tuple<uint8_t, std::string, std::string> cases[] = {
        {0, "0", "160"}, {1, "0", "135"}, {2, "0", "185"}, {3, "1", "135"},
        {4, "1", "185"}, {5, "2", "135"}, {6, "2", "185"}, {7, "0", "160"}};
    for (const auto& [theme, worldtype, light] : cases) {
        t.style().Theme = theme;
        const auto map = Convert();
        EXPECT_EQ(map.entities.at(0).Value("worldtype"), worldtype) << int(theme);
        EXPECT_EQ(map.entities.at(0).Value("light"), light) << int(theme);
    }
}

TEST_F(GridPassesTest, BuiltInBrushesOfABlockInPassOrder) {
    test::Picture(t.level, {"t"}, 1, 1);
    Block& b = t.block(1, 1);
    b.Baddie = 2;
    b.Architecture = 4;
    b.Entity = 1;
    // Fifteen brushes: six of shell, five of teleporter frame, two of housing, then the column and
    // the pad. The comparison heeds case, so "cop1_1" of the shell is told from "COP1_1" of the
    // frame and housing.
    EXPECT_EQ(WorldTextures(Convert()),
              (Strings{"cop1_1", "cop1_1", "cop1_1", "cop1_1", "cop1_1", "cop1_1",  // shell
                       "COP1_1", "COP1_1", "COP1_1", "COP1_1", "*teleport",         // frame
                       "COP1_1", "COP1_1",                                          // housing
                       "column01_3", "COP3_4"}));                                   // pad
}

TEST_F(GridPassesTest, LiquidBlocksGetTheirShellFromTheArchitecturePiece) {
    test::Picture(t.level, {"w"}, 1, 1);
    t.style().StyleTextures[1] = {"ceil", "ceil", "ceil"};
    const Strings textures = WorldTextures(Convert());
    // The shell has no floor brush here. After the ceiling (0) and four walls (1 to 4) come the
    // pit bottom at 5 and the liquid at 6, which is the index checked below.
    ASSERT_EQ(textures.size(), 1u + 4u + 6u);  // ceiling, walls, pit bottom, liquid, pit walls
    EXPECT_EQ(textures[0], "ceil");
    EXPECT_EQ(textures[6], "*water2");
}

TEST_F(GridPassesTest, DoorFrameComesLastAndGridIsWalkedRowByRow) {
    test::Picture(t.level, {"#-#", "c.."}, 1, 1);
    const Strings textures = WorldTextures(Convert());
    // (1,1) floor, ceiling, walls N W; (2,1) floor, ceiling, walls N S, then its frame;
    // (3,1) floor, ceiling, walls N E S; (1,2) floor, ceiling, walls W E S, then its column.
    ASSERT_EQ(textures.size(), 4u + 7u + 5u + 6u);
    // Both entries get the same name, so this second conversion tells walls and frame from floor
    // and ceiling. Block (1,1) takes indices 0 to 3, so the seven brushes of (2,1) are 4 to 10:
    // floor, ceiling, two walls and three of frame.
    t.style().StyleTextures[2] = {"wall", "wall", "wall"};
    t.style().StyleTextures[3] = {"wall", "wall", "wall"};
    const Strings walls = WorldTextures(Convert());
    EXPECT_EQ(Strings(walls.begin() + 4, walls.begin() + 11),
              (Strings{"cop1_1", "cop1_1", "wall", "wall", "wall", "wall", "wall"}));
    // Still the list of the first conversion. The column of (1,2) ends it, so all of row 1 was
    // walked before row 2.
    EXPECT_EQ(textures.back(), "column01_3");
}

TEST_F(GridPassesTest, EntitiesOfABlockInPassOrder) {
    test::Picture(t.level, {"#", "#", "#", "#", "#"}, 1, 1);
    Block& a = t.block(1, 1);
    // These codes and the message yield the first nine names expected below. The message is added
    // last, yet its trigger comes first, and object 3 alone gives two item_health.
    a.Architecture = 2, a.Light = 1, a.Sound = 2, a.Object = 3, a.Entity = 5, a.Baddie = 1;
    AddMessage(t.level, 1, 1, 3, "hello");
    Block& b = t.block(1, 2);
    b.Object = 7, b.Entity = 16, b.Baddie = 2;
    t.block(1, 3).Object = 25;
    t.block(1, 4).Object = 31;
    t.block(1, 5).Object = 34;
    EXPECT_EQ(
        Classnames(Convert()),
        (Strings{"trigger_once", "misc_explobox", "light", "ambient_drone", "item_health",
                 "item_health", "monster_ogre", "func_door", "trigger_multiple", "item_spikes",
                 "trigger_changelevel", "trap_spikeshooter", "trigger_multiple", "func_door",
                 "func_door", "trigger_teleport", "info_teleport_destination", "func_button"}));
}

TEST_F(GridPassesTest, MessagesWithoutABlockStillTrigger) {
    AddMessage(t.level, 9, 9, 1, "void");
    EXPECT_EQ(Classnames(Convert()), (Strings{"trigger_multiple"}));
}

TEST_F(GridPassesTest, StylePluginMarkers) {
    // The marker matches in any case but only as the whole string: with a trailing space it counts
    // as a plug-in name. An empty name means no plug-in.
    const std::pair<std::string, bool> cases[] = {{"*noplug", false}, {"*NoPlug", false},
                                                  {"*NOPLUG", false}, {"", false},
                                                  {"ROOF.PLG", true}, {"*noplug ", true}};
    for (const auto& [name, set] : cases) {
        Style style;
        style.StylePlugin = name;
        EXPECT_EQ(StylePluginSet(style), set) << '"' << name << '"';
    }
}

TEST_F(GridPassesTest, ExtraAppliesToArchitectureThreeUnlessNoExtra) {
    t.block(1, 1).Architecture = 3;
    t.block(2, 1).Architecture = 4;
    t.style().StyleExtra = "*NoXtra";
    EXPECT_FALSE(ExtraApplies(t.run, 1, 1));
    t.style().StyleExtra = "PILLAR.PLG";
    EXPECT_TRUE(ExtraApplies(t.run, 1, 1));
    // Architecture 4 gets no extra even while the style names one.
    EXPECT_FALSE(ExtraApplies(t.run, 2, 1));
}

// A plug-in file with the given switches, one box brush textured with the marker and one
// entity named after it.
std::string MarkerPlugin(const std::string& switches, const std::string& marker) {
    std::string text = "2\r\n" + marker + "\r\nfree\r\nfree\r\n";
    // Each switch goes on a line of its own. The char must become a string first, because adding
    // it to the literal would move a pointer instead of joining text.
    for (char c : switches) text += std::string(1, c) + "\r\n";
    text += "brushes\r\n1\r\nbrush\r\n1\r\n%NORMAL\r\n10\r\n10\r\n20\r\n20\r\n20\r\n40\r\n" +
            marker + "\r\n";
    text += "entities\r\n1\r\nentity\r\n1\r\n" + marker + "\r\n%ENDKEY\r\nfree\r\n";
    return text;
}

struct PluginRulesTest : GridPassesTest {
    test::TempDir dir;
    void SetUp() override {
        t.settings.PluginDir = dir.Path().string() + "/";
        // A switch of 1 asks for a built-in piece; the first is the ceiling and the third the
        // floor. Each file asks for a different set, so the cop1_1 brushes in a result show whose
        // switches were obeyed.
        dir.Write("STYLE.PLG", MarkerPlugin("0010000000", "style_marker"));  // floor only
        dir.Write("BLOCK.PLG", MarkerPlugin("1111111111", "block_marker"));  // everything
        dir.Write("EXTRA.PLG", MarkerPlugin("1000000000", "extra_marker"));  // ceiling only
        // A block names its plug-in by number, counted from 1, so Plugin = 1 means Entries[0]. The
        // style's two plug-ins are named by file and need no entry here.
        t.plugins.Entries[0] = "BLOCK.PLG";
        t.plugins.PluginCount = 1;
    }
};

TEST_F(PluginRulesTest, StylePluginWithBuiltInsThenBlockAndExtraWithout) {
    t.style().StylePlugin = "STYLE.PLG";
    t.style().StyleExtra = "EXTRA.PLG";
    test::Picture(t.level, {"#"}, 1, 1);
    t.block(1, 1).Plugin = 1;
    t.block(1, 1).Architecture = 3;
    const auto map = Convert();
    // Only the floor asked for by STYLE.PLG is built. BLOCK.PLG has every switch on and EXTRA.PLG
    // asks for a ceiling, but both run after another plug-in and add just their own brush.
    EXPECT_EQ(WorldTextures(map),
              (Strings{"cop1_1", "style_marker", "block_marker", "extra_marker"}));
    EXPECT_EQ(Classnames(map), (Strings{"style_marker", "block_marker", "extra_marker"}));
    // The mode is left at that of the last plug-in run.
    EXPECT_EQ(t.run.PluginMode, PluginModeExtra);
}

TEST_F(PluginRulesTest, BlockPluginHandlesABlockWithoutShape) {
    t.style().StylePlugin = "STYLE.PLG";
    t.block(4, 4).Plugin = 1;  // Shape 0: the style plug-in does not apply
    const auto map = Convert();
    // All switches on: ceiling, walls (four), floor, then the marker.
    EXPECT_EQ(WorldTextures(map), (Strings{"cop1_1", "cop1_1", "cop1_1", "cop1_1", "cop1_1",
                                           "cop1_1", "block_marker"}));
    EXPECT_EQ(Classnames(map), (Strings{"block_marker"}));
    EXPECT_EQ(t.run.PluginMode, PluginModeBlock);
}

TEST_F(PluginRulesTest, ExtraAloneRunsWithBuiltIns) {
    t.style().StyleExtra = "EXTRA.PLG";
    test::Picture(t.level, {"#"}, 1, 1);
    t.block(1, 1).Architecture = 3;
    AddMessage(t.level, 1, 1, 1, "first");
    const auto map = Convert();
    // With no plug-in before it, the extra has its ceiling switch obeyed, and the other five shell
    // brushes are left out. The message trigger does not depend on the switches.
    EXPECT_EQ(WorldTextures(map), (Strings{"cop1_1", "extra_marker"}));
    EXPECT_EQ(Classnames(map), (Strings{"trigger_multiple", "extra_marker"}));
}

TEST_F(PluginRulesTest, BlockPluginThenExtraWithoutBuiltIns) {
    t.style().StyleExtra = "EXTRA.PLG";
    test::Picture(t.level, {"#"}, 1, 1);
    t.block(1, 1).Plugin = 1;
    t.block(1, 1).Architecture = 3;
    // The six shell brushes come from the switches of BLOCK.PLG, now the first to run; a seventh
    // cop1_1 would mean that the extra's ceiling switch was obeyed too.
    EXPECT_EQ(WorldTextures(Convert()), (Strings{"cop1_1", "cop1_1", "cop1_1", "cop1_1", "cop1_1",
                                                 "cop1_1", "block_marker", "extra_marker"}));
}

TEST_F(PluginRulesTest, NoPlugInsMeansBuiltIns) {
    t.style().StylePlugin = "*NoPlug";
    test::Picture(t.level, {"#"}, 1, 1);
    // Six is the full shell of a lone block: floor, ceiling and four walls, with no marker brush.
    EXPECT_EQ(WorldTextures(Convert()).size(), 6u);
}

}  // namespace
}  // namespace tavrok
