/*
 * Checks small helpers for words, letter case, numbers, paths and file existence, mostly by
 * running tables of inputs through one function. CountWords and GetWord follow the same rule: each
 * single space separates, so doubled, leading and trailing spaces make empty words. The path
 * helpers agree on where a path is cut: after its last separator and at the last dot of the name.
 * Only the FileExists test touches the disk.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace tavrok {
namespace {

TEST(CountWords, CountsSpacesPlusOne) {
    // "a b c " has three spaces and so counts 4, the last word being empty. Even an empty text
    // counts 1, and a tab separates nothing.
    const std::pair<const char*, int> cases[] = {{"", 1},         {"one", 1}, {"one two", 2},
                                                 {"a  b", 3},     {" ", 2},   {"a b c ", 4},
                                                 {"tab\there", 1}};
    for (const auto& [text, words] : cases)
        EXPECT_EQ(CountWords(text), words) << '"' << text << '"';
}

TEST(GetWord, TakesTheTextBetweenSpaces) {
    // Words are numbered from 1. In "a  b" word 2 is the empty text between the two spaces and b
    // is word 3. An empty result can therefore mean an empty word or a number out of range.
    const struct {
        const char* text;
        int n;
        const char* word;
    } cases[] = {
        {"one two three", 1, "one"},
        {"one two three", 2, "two"},
        {"one two three", 3, "three"},
        {"one two three", 4, ""},
        {"one two three", 0, ""},
        {"one two three", -1, ""},
        {"a  b", 2, ""},
        {"a  b", 3, "b"},
        {"", 1, ""},
        {" lead", 1, ""},
        {" lead", 2, "lead"},
        {"end ", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWord(c.text, c.n), c.word) << '"' << c.text << "\" word " << c.n;
}

TEST(UpperCase, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("torch.plg"), "TORCH.PLG");
    // The byte 0xE9 is a letter in Latin-1 but has to pass through unchanged.
    EXPECT_EQ(UpperCase("Mixed_Case-09 \xe9"), "MIXED_CASE-09 \xe9");
}

TEST(NumberToText, WritesDecimal) {
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(-42), "-42");
    EXPECT_EQ(NumberToText(35024), "35024");
}

TEST(TextToNumber, WholeNumbersAfterLeadingBlanksElseZero) {
    // Stricter than LeadingNumber: anything after the digits, even a blank, gives 0. A number too
    // large also gives 0 instead of a limit, so callers cannot tell a failure from a real zero.
    const std::pair<const char*, long> cases[] = {
        {"42", 42},
        {"  42", 42},
        {"\t7", 7},
        {"-15", -15},
        {"+8", 8},
        {"", 0},
        {"   ", 0},
        {"12a", 0},
        {"12 ", 0},
        {"a12", 0},
        {"-", 0},
        {"+-3", 0},
        {"99999999999999999999999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TextToNumber(text), number) << '"' << text << '"';
}

TEST(SplitPath, AtTheLastSeparatorAndTheDotOfTheName) {
    // A dot in the directory starts no extension, as "dir.v2/castle" shows. Backslash, slash and
    // colon all separate, and the separator stays with the directory, so the three parts joined
    // give the path again.
    const struct {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    } cases[] = {
        {"C:\\TEMP\\TAVZ2741.LEV", "C:\\TEMP\\", "TAVZ2741", ".LEV"},
        {"c:castle.map", "c:", "castle", ".map"},
        {"/tmp/TAVZ0001.lev", "/tmp/", "TAVZ0001", ".lev"},
        {"levels/castle", "levels/", "castle", ""},
        {"castle.lev", "", "castle", ".lev"},
        {"dir.v2/castle", "dir.v2/", "castle", ""},
        {"/home/me/castle.v2.lev", "/home/me/", "castle.v2", ".lev"},
        {"/home/me/a_long_level_name.level", "/home/me/", "a_long_level_name", ".level"},
        {"/home/me/", "/home/me/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.Directory, c.directory);
        EXPECT_EQ(parts.Name, c.name);
        EXPECT_EQ(parts.Extension, c.extension);
    }
    // A directory of 102 characters has to come back uncut.
    const std::string longDirectory = "/" + std::string(100, 'd') + "/";
    EXPECT_EQ(SplitPath(longDirectory + "x.lev").Directory, longDirectory);
}

TEST(BasePathOf, DirectoryAndName) {
    // The editor's save name: each of these gives c:\levels\castle, then ".lev" is added.
    for (const char* path :
         {"c:\\levels\\castle", "c:\\levels\\castle.map", "c:\\levels\\castle.lev"})
        EXPECT_EQ(BasePathOf(path, false), "c:\\levels\\castle") << path;
    EXPECT_EQ(BasePathOf("/tmp/TAVZ2741.lev", false), "/tmp/TAVZ2741");
    // The second argument decides whether the extension is kept.
    EXPECT_EQ(BasePathOf("/tmp/TAVZ2741.lev", true), "/tmp/TAVZ2741.lev");
    EXPECT_EQ(FileNameOf("/tmp/TAVZ2741.lev", false), "TAVZ2741");
    EXPECT_EQ(FileNameOf("C:\\TEMP\\TAVZ2741.LEV", true), "TAVZ2741.LEV");
}

TEST(FileExists, TrueWhenTheFileOpensForReading) {
    test::TempDir dir;
    EXPECT_TRUE(FileExists(dir.Write("there.txt", "x")));
    EXPECT_TRUE(FileExists(dir.Write("empty.txt", "")));
    EXPECT_FALSE(FileExists(dir.File("missing.txt")));
}

}  // namespace
}  // namespace tavrok
