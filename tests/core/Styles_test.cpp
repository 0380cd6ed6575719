/*
 * Checks how the text of a styles file becomes a table of 28 style slots, and how bad values are
 * repaired on the way. Most tests change one field of a valid Record, turn it into text, load that
 * over a table of defaults and look at slot 1. The order matters: defaults go in first, and
 * whatever the text lacks keeps them. Further tests cover version errors, which are fatal, files
 * that cannot be read, which are not, and lookups outside the table.
 */
#include "core/Styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FatalMessage.h"
#include "FileKinds.h"
#include "TempDir.h"
#include "core/FatalError.h"

namespace tavrok {
namespace {

// One style as it stands in the file, valid as it is, so a test sets just the field it is about.
// Height and theme differ from the table's defaults (175 and 1), so a value that was not read is
// noticed.
struct Record {
    std::string name = "Base";
    std::vector<std::string> textures = {"floor_1 floor_2 floor_3", "ceil_1", "wall_1 wall_2",
                                         "wall2_1", "door_1"};
    std::string height = "200";
    std::string theme = "2";
    std::string description = "A test style";
    std::string button = "button_1";
    std::string plugin = "*noplug";
    std::string extra = "*noxtra";

    // The order of the lines is the file format: name, five texture lines, six single fields and a
    // separator, 13 lines in all. Fields are found by position, so moving a line would shift those
    // after it.
    std::string Text(const char* eol = "\r\n") const {
        std::string text = name + eol;
        for (const std::string& line : textures) text += line + eol;
        for (const std::string& line : {height, theme, description, button, plugin, extra})
            text += line + eol;
        return text + "-----" + eol;
    }
};

StyleTable Load(const std::string& text) {
    StyleTable styles;
    // Must come before the load: tests of missing lines and unused slots expect these values.
    SetStyleDefaults(styles);
    LoadStylesFromText(styles, text);
    return styles;
}

StyleTable LoadRecords(const std::vector<Record>& records, const char* eol = "\r\n") {
    // The leading 3 is the version, not a count of records; the loader finds their number by
    // reading on.
    std::string text = std::string("3") + eol;
    for (const Record& record : records) text += record.Text(eol);
    return Load(text);
}

// Groups and variants count from 1 here, while the StyleTextures array counts from 0: group 3 is
// StyleTextures[2].
std::vector<std::string> Variants(const Style& style, int group) {
    std::vector<std::string> names;
    for (int variant = 1; variant <= 3; ++variant)
        names.push_back(style.Texture(group, variant).str());
    return names;
}

// Gives the message of the fatal error that loading the text raises, or "(no fatal error)" if it
// loads.
std::string FatalMessageOf(const std::string& text) {
    return test::FatalMessageOf([&] { Load(text); });
}

TEST(SetStyleDefaults, FillsAllSlotsAndCountsOne) {
    StyleTable styles;
    // Spoils the table first, to show that the call resets old content and does not lean on a
    // fresh object.
    styles.StyleCount = 9;
    styles.Slots[4].StyleName = "changed";
    SetStyleDefaults(styles);
    // The count is 1 before anything is loaded, so the table has a style 1 to use even without a
    // file.
    EXPECT_EQ(styles.StyleCount, 1);
    for (const Style& style : styles.Slots) {
        EXPECT_EQ(style.StyleName, "No Name!");
        // Groups 1 to 4 share one default texture; group 5, the doors, has its own.
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(Variants(style, group), (std::vector<std::string>(3, "cop1_1")));
        EXPECT_EQ(Variants(style, 5), (std::vector<std::string>(3, "DOOR01_2")));
        EXPECT_EQ(style.CeilingHeight, 175);
        EXPECT_EQ(style.Theme, 1);
        EXPECT_EQ(style.StyleDescription, "");
        EXPECT_EQ(style.ButtonTexture, "cop1_1");
        EXPECT_EQ(style.StylePlugin, "*noplug");
        EXPECT_EQ(style.StyleExtra, "*noxtra");
    }
}

TEST(LoadStyles, ReadsEveryLineOfARecord) {
    Record record;
    record.plugin = "torches.plg";
    record.extra = "pillar.plg";
    for (const char* eol : {"\r\n", "\n"}) {
        const StyleTable styles = LoadRecords({record, Record{.name = "Second"}}, eol);
        ASSERT_EQ(styles.StyleCount, 2);
        const Style& style = styles.Slot(1);
        EXPECT_EQ(style.StyleName, "Base");
        // Three words fill the three variants as they are. Missing words take the first one:
        // "ceil_1" fills all three, and "wall_1 wall_2" gives wall_1 again as the third.
        EXPECT_EQ(Variants(style, 1), (std::vector<std::string>{"floor_1", "floor_2", "floor_3"}));
        EXPECT_EQ(Variants(style, 2), (std::vector<std::string>(3, "ceil_1")));
        EXPECT_EQ(Variants(style, 3), (std::vector<std::string>{"wall_1", "wall_2", "wall_1"}));
        EXPECT_EQ(Variants(style, 5), (std::vector<std::string>(3, "door_1")));
        EXPECT_EQ(style.CeilingHeight, 200);
        EXPECT_EQ(style.Theme, 2);
        EXPECT_EQ(style.StyleDescription, "A test style");
        EXPECT_EQ(style.ButtonTexture, "button_1");
        EXPECT_EQ(style.StylePlugin, "torches.plg");
        EXPECT_EQ(style.StyleExtra, "pillar.plg");
        EXPECT_TRUE(style.HasPlugin());
        EXPECT_TRUE(style.HasExtra());
        EXPECT_EQ(styles.Slot(2).StyleName, "Second");
        EXPECT_EQ(styles.Slot(3), Style{});  // slots the file did not fill keep the defaults
    }
}

TEST(LoadStyles, TextureLinesAreSplitAndRepaired) {
    // The rules behind the cases: a line splits at single spaces, so two in a row make an empty
    // word, and a fourth word is ignored. A word under four characters is replaced, the first by
    // the group's default and the others by the repaired first: "aaaa xy z" gives aaaa three
    // times. Longer names are cut to 14 characters.
    const struct {
        const char* line;
        std::vector<std::string> walls;  // group 3
        std::vector<std::string> doors;  // group 5
    } cases[] = {
        {"aaaa bbbb", {"aaaa", "bbbb", "aaaa"}, {"aaaa", "bbbb", "aaaa"}},
        {"ab cccc dddd", {"cop1_1", "cccc", "dddd"}, {"DOOR01_2", "cccc", "dddd"}},
        {"aaaa  cccc", {"aaaa", "aaaa", "cccc"}, {"aaaa", "aaaa", "cccc"}},  // empty word 2
        {"", {"cop1_1", "cop1_1", "cop1_1"}, {"DOOR01_2", "DOOR01_2", "DOOR01_2"}},
        {"abc", {"cop1_1", "cop1_1", "cop1_1"}, {"DOOR01_2", "DOOR01_2", "DOOR01_2"}},
        {"aaaa bbbb cccc dddd", {"aaaa", "bbbb", "cccc"}, {"aaaa", "bbbb", "cccc"}},
        {"aaaa xy z", {"aaaa", "aaaa", "aaaa"}, {"aaaa", "aaaa", "aaaa"}},
        {"a_very_long_texture_name",
         {"a_very_long_te", "a_very_long_te", "a_very_long_te"},
         {"a_very_long_te", "a_very_long_te", "a_very_long_te"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Record record;
        // Indexes 2 and 4 are groups 3 and 5. The same line goes into both, so the results differ
        // only where a default steps in.
        record.textures[2] = c.line;
        record.textures[4] = c.line;
        const StyleTable styles = LoadRecords({record});
        const Style& style = styles.Slot(1);
        EXPECT_EQ(Variants(style, 3), c.walls);
        EXPECT_EQ(Variants(style, 5), c.doors);
    }
}

TEST(LoadStyles, NumbersAreRepairedOrKeepTheirDefault) {
    // The number is cut to the field's width first and checked afterwards. Heights under 130
    // become 175, yet -1 passes as 65535 and 70000 as 4464. Themes above 6 become 3: -2 is stored
    // as 254 and then turned into 3. Text after the number is ignored, leading blanks are skipped,
    // and a line without a number keeps the default.
    const struct {
        const char* height;
        const char* theme;
        uint16_t ceiling;
        uint8_t themeStored;
    } cases[] = {
        {"100", "7", 175, 3},     {"130", "6", 130, 6},
        {"129", "0", 175, 0},     {"300 units high", "4 dark", 300, 4},
        {"  250", "\t5", 250, 5}, {"-1", "259", 65535, 3},  // low byte of 259 is 3
        {"high", "dark", 175, 1}, {"", "", 175, 1},
        {"70000", "-2", 4464, 3},  // 70000 mod 65536; the low byte of -2 is 254
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.height << "\" \"" << c.theme << '"');
        Record record;
        record.height = c.height;
        record.theme = c.theme;
        const StyleTable styles = LoadRecords({record});
        EXPECT_EQ(styles.Slot(1).CeilingHeight, c.ceiling);
        EXPECT_EQ(styles.Slot(1).Theme, c.themeStored);
        EXPECT_EQ(styles.Slot(1).StyleDescription, "A test style");  // the record stays aligned
    }
}

TEST(LoadStyles, EmptyTextFieldsAreRepaired) {
    Record record;
    // Too short for a texture name, so it falls back to the default as the texture lines do.
    record.button = "bt";
    record.plugin = "";
    record.extra = "";
    const StyleTable styles = LoadRecords({record});
    const Style& style = styles.Slot(1);
    EXPECT_EQ(style.ButtonTexture, "cop1_1");
    EXPECT_EQ(style.StylePlugin, "*noplug");
    EXPECT_EQ(style.StyleExtra, "*noxtra");
    // The repaired fields hold the markers for "none", which is why neither counts as present.
    EXPECT_FALSE(style.HasPlugin());
    EXPECT_FALSE(style.HasExtra());
}

TEST(LoadStyles, MarkersAreComparedInAnyCase) {
    Record record;
    // A marker missed because of its case would be taken for the name of a plug-in.
    record.plugin = "*NoPlug";
    record.extra = "*NOXTRA";
    const StyleTable styles = LoadRecords({record});
    const Style& style = styles.Slot(1);
    EXPECT_FALSE(style.HasPlugin());
    EXPECT_FALSE(style.HasExtra());
}

TEST(LoadStyles, TextFieldsKeepTheirMaximumLength) {
    Record record;
    // Each text is longer than its field: the name keeps 15 characters, the description 64. The
    // rest of the line is dropped and does not spill into the next field.
    record.name = std::string(20, 'n');
    record.description = std::string(70, 'd');
    const StyleTable styles = LoadRecords({record});
    const Style& style = styles.Slot(1);
    EXPECT_EQ(style.StyleName, std::string(15, 'n'));
    EXPECT_EQ(style.StyleDescription, std::string(64, 'd'));
}

TEST(LoadStyles, RecordsAfterThe28thAllGoIntoSlot28) {
    std::vector<Record> records(30);
    for (int i = 0; i < 30; ++i)
        records[static_cast<std::size_t>(i)].name = "S" + std::to_string(i + 1);
    const StyleTable styles = LoadRecords(records);
    // The count stops at the table's size. Records 28, 29 and 30 each overwrite the last slot, so
    // the final one remains.
    EXPECT_EQ(styles.StyleCount, 28);
    for (int i = 1; i <= 27; ++i) EXPECT_EQ(styles.Slot(i).StyleName, "S" + std::to_string(i));
    EXPECT_EQ(styles.Slot(28).StyleName, "S30");
}

TEST(LoadStyles, RecordCutShortKeepsDefaultsForTheMissingLines) {
    // The text stops after the first texture line, so expected is a default style with just the
    // name and group 1 filled in.
    const StyleTable styles = Load("3\r\nFirst\r\naaaa bbbb\r\n");
    EXPECT_EQ(styles.StyleCount, 1);
    const Style& style = styles.Slot(1);
    EXPECT_EQ(style.StyleName, "First");
    EXPECT_EQ(Variants(style, 1), (std::vector<std::string>{"aaaa", "bbbb", "aaaa"}));
    Style expected;
    expected.StyleName = "First";
    expected.StyleTextures[0] = {"aaaa", "bbbb", "aaaa"};
    EXPECT_EQ(style, expected);

    // A last record cut short in slot 28 does not keep what the record before it left there.
    std::string text = "3\r\n";
    // These 28 records fill the table, and the cut one after them is the 29th, which goes into
    // slot 28 again. The slot must return to defaults first: its height is then 175, not the 200
    // of the record before.
    for (int i = 0; i < 28; ++i) text += Record{}.Text();
    text += "Cut\r\nx";
    const StyleTable many = Load(text);
    EXPECT_EQ(many.StyleCount, 28);
    EXPECT_EQ(many.Slot(28).StyleName, "Cut");
    EXPECT_EQ(many.Slot(28).CeilingHeight, 175);
    EXPECT_EQ(many.Slot(28).StyleDescription, "");
}

TEST(LoadStyles, FileWithoutRecordsOrWithTrailingBlankLinesAddsNoStyle) {
    // The count is 1 both without records and with one, so the next check looks at the slot itself
    // to see that nothing was stored.
    EXPECT_EQ(Load("3\r\n").StyleCount, 1);
    EXPECT_EQ(Load("3").Slot(1), Style{});
    EXPECT_EQ(Load("3\r\n\r\n  \r\n").StyleCount, 1);
    EXPECT_EQ(LoadRecords({Record{}}).StyleCount, 1);
    // Blank lines after the last record must not be taken for the name of a third one.
    const StyleTable trailing = Load("3\r\n" + Record{}.Text() + Record{}.Text() + "\r\n\r\n");
    EXPECT_EQ(trailing.StyleCount, 2);
}

TEST(LoadStyles, WrongVersionEndsTheProgramWithItsMessage) {
    EXPECT_EQ(FatalMessageOf("2\r\n" + Record{}.Text()),
              "Fatal Error: Styles Version Error, was 2 should be 3");
    // The version is read as the number at the start of the line; the words after it do not
    // matter.
    EXPECT_EQ(FatalMessageOf("4 styles follow\r\n"),
              "Fatal Error: Styles Version Error, was 4 should be 3");
    EXPECT_EQ(FatalMessageOf("-3\r\n"), "Fatal Error: Styles Version Error, was -3 should be 3");
    // No number at all reads as 0, as DOS's Read gave at the end of a file.
    EXPECT_EQ(FatalMessageOf(""), "Fatal Error: Styles Version Error, was 0 should be 3");
    EXPECT_EQ(FatalMessageOf("Styles\r\n"), "Fatal Error: Styles Version Error, was 0 should be 3");
    EXPECT_EQ(FatalMessageOf("\r\n\r\n  3\r\n"), "(no fatal error)");  // blank lines before it
}

// A styles.inf that is missing or is not a regular file (a FIFO is never opened) cannot be
// read, and the defaults stay.
TEST(LoadStyles, MissingOrNonRegularFileKeepsTheDefaults) {
    test::TempDir dir;
    StyleTable defaults;
    SetStyleDefaults(defaults);
    // Each call loads again into a fresh table, so it sees whatever stands under the name at that
    // moment: nothing at first, then each kind of entry in turn.
    const auto loaded = [&] {
        StyleTable styles;
        SetStyleDefaults(styles);
        LoadStyles(styles, dir.File("styles.inf"));
        return styles;
    };
    EXPECT_EQ(loaded().StyleCount, 1);
    EXPECT_EQ(loaded().Slots, defaults.Slots);
    for (const test::FileKind kind : test::NonRegularKinds) {
        SCOPED_TRACE(kind);
        test::MakeNonRegular(dir.Path("styles.inf"), kind);
        EXPECT_EQ(loaded().StyleCount, 1);
        EXPECT_EQ(loaded().Slots, defaults.Slots);
    }
}

TEST(LoadStyles, ReadsTheFile) {
    test::TempDir dir;
    const std::string path = dir.Write("styles.inf", "3\r\n" + Record{}.Text());
    StyleTable styles;
    SetStyleDefaults(styles);
    LoadStyles(styles, path);
    EXPECT_EQ(styles.Slot(1).StyleName, "Base");
}

TEST(StyleTable, IndexOutsideTheTableReadsStyle1) {
    StyleTable styles = LoadRecords({Record{.name = "One"}, Record{.name = "Two"}});
    // Slots count from 1 to 28, so 0 and 29 are the nearest values outside, and both fall back to
    // style 1.
    EXPECT_EQ(styles.Slot(0).StyleName, "One");
    EXPECT_EQ(styles.Slot(29).StyleName, "One");
    EXPECT_EQ(styles.Slot(255).StyleName, "One");
    EXPECT_EQ(styles.Slot(2).StyleName, "Two");
    EXPECT_EQ(styles.Slot(28).StyleName, "No Name!");  // inside the table, beyond StyleCount
    // Compares addresses: the fallback must give the slot in the table itself, as a change made to
    // a copy would be lost.
    EXPECT_EQ(&styles.MutableSlot(-4), &styles.Slots[0]);
    // The fallback works for each index separately: variants 0 and 4 read variant 1 of the same
    // group, while group 0 reads group 1 and keeps variant 2.
    EXPECT_EQ(styles.Slot(1).Texture(1, 0), styles.Slot(1).Texture(1, 1));
    EXPECT_EQ(styles.Slot(1).Texture(1, 4), styles.Slot(1).Texture(1, 1));
    EXPECT_EQ(styles.Slot(1).Texture(0, 2), styles.Slot(1).Texture(1, 2));
}

TEST(ValidateStyles, RepairsVariantsFromTheAlreadyRepairedFirstOne) {
    StyleTable styles;
    SetStyleDefaults(styles);
    // Slot 5 lies beyond the StyleCount of 1, so this also shows that repair is not limited to the
    // styles counted.
    Style& style = styles.MutableSlot(5);
    // The first variant has to be repaired before the others: "ab" becomes cop1_1, and that is
    // what the empty second and the short third then copy. In group 5 the valid door_x stays
    // between two repaired neighbours.
    style.StyleTextures[0] = {"ab", "", "cd"};
    style.StyleTextures[4] = {"", "door_x", ""};
    style.CeilingHeight = 0;
    style.Theme = 200;
    ValidateStyles(styles);
    EXPECT_EQ(Variants(style, 1), (std::vector<std::string>(3, "cop1_1")));
    EXPECT_EQ(Variants(style, 5), (std::vector<std::string>{"DOOR01_2", "door_x", "DOOR01_2"}));
    EXPECT_EQ(style.CeilingHeight, 175);
    EXPECT_EQ(style.Theme, 3);
}

}  // namespace
}  // namespace tavrok
