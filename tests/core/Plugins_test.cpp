/*
 * Checks how plug-in files are found, listed, looked up and read. ScanPlugins goes through the
 * directory in Settings, keeps regular .PLG files whose format number is 2, and fills a PluginList
 * sorted by name. Block data and callers then use a plug-in's number, which counts from 1;
 * FindPlugin returns 0 for a name that is not in the list. Each test works in its own temporary
 * directory or on text in memory, with Names turning the result into a vector for comparison.
 */
#include "core/Plugins.h"

#include <gtest/gtest.h>

#include <vector>

#include "CurrentDirectory.h"
#include "FileKinds.h"
#include "TempDir.h"
#include "core/Text.h"

namespace tavrok {
namespace {

using test::TempDir;

std::vector<std::string> Names(const PluginList& plugins) {
    std::vector<std::string> names;
    // Name takes the plug-in number from 1, while Entries counts from 0.
    for (int i = 1; i <= plugins.PluginCount; ++i) names.emplace_back(plugins.Name(i));
    return names;
}

Settings InDir(const TempDir& dir) {
    Settings settings;
    settings.PluginDir = dir.Dir();
    return settings;
}

PluginList Scan(const Settings& settings) {
    PluginList plugins;
    // Starts with a false count and an old third entry, so each test using this helper also checks
    // that a scan does not add to what was there.
    plugins.PluginCount = 3;
    plugins.Entries[2] = "STALE.PLG";
    ScanPlugins(plugins, settings);
    return plugins;
}

TEST(ScanPlugins, ListsFilesOfFormat2ByName) {
    TempDir dir;
    // TORCH is written before BARREL but listed after it, so the order comes from the names. The
    // other two each fail one condition: OLD has another format, and README another extension.
    dir.Write("TORCH.PLG", "2\r\nWall torches\r\n");
    dir.Write("OLD.PLG", "1\r\nAn old plug-in\r\n");
    dir.Write("BARREL.PLG", "2\r\nBarrels\r\n");
    dir.Write("README.TXT", "2\r\n");
    const PluginList plugins = Scan(InDir(dir));
    EXPECT_EQ(Names(plugins), (std::vector<std::string>{"BARREL.PLG", "TORCH.PLG"}));
    // The third entry held "STALE.PLG" before the scan, so unused entries must be emptied as well.
    for (int i = 3; i <= PluginSlots; ++i)
        EXPECT_EQ(plugins.Entries[static_cast<std::size_t>(i - 1)], "");
}

TEST(ScanPlugins, MatchesTheExtensionInAnyCase) {
    TempDir dir;
    for (const char* name : {"a.plg", "B.Plg", "C.PLG", "D.PLGX", "EPLG", ".PLG"})
        dir.Write(name, "2\r\n");
    // Names keep their own letters and are ordered by character code, which puts capitals before
    // "a". ".PLG" has no name before its extension and is left out.
    EXPECT_EQ(Names(Scan(InDir(dir))), (std::vector<std::string>{"B.Plg", "C.PLG", "a.plg"}));
}

TEST(ScanPlugins, UnreadableOrNumberlessFilesAndLongNamesAreLeftOut) {
    TempDir dir;
    // The number may stand after empty lines and spaces, and words may follow it. In WORDS.PLG the
    // first thing met is not a number, and the 2 on the next line is not searched for.
    dir.Write("GOOD.PLG", "\r\n  2 the format\r\n");
    dir.Write("EMPTY.PLG", "");
    dir.Write("WORDS.PLG", "two\r\n2\r\n");
    dir.Write("NEGATIVE.PLG", "-2\r\n");
    dir.Write("TOOLONGNAME.PLG", "2\r\n");  // 15 characters: more than an entry holds
    dir.Write("TWELVECH.PLG", "2\r\n");     // exactly 12
    std::filesystem::create_directory(dir.Path() / "FOLDER.PLG");
    EXPECT_EQ(Names(Scan(InDir(dir))), (std::vector<std::string>{"GOOD.PLG", "TWELVECH.PLG"}));
}

// The scan skips what is not a regular file (a FIFO's open would wait for ever; the test opens
// its other end nowhere) and goes on; a symbolic link to a plug-in file is one.
TEST(ScanPlugins, WhatIsNotARegularFileIsSkipped) {
    TempDir dir;
    test::MakeNonRegular(dir.Path("AFIFO.PLG"), test::FileKind::Fifo);
    test::MakeNonRegular(dir.Path("BDIR.PLG"), test::FileKind::Directory);
    test::MakeNonRegular(dir.Path("CNULL.PLG"), test::FileKind::Device);
    dir.Write("DGOOD.PLG", "2\r\nGood\r\n");
    std::filesystem::create_symlink(dir.Path("DGOOD.PLG"), dir.Path("ELINK.PLG"));
    const Settings settings = InDir(dir);
    EXPECT_EQ(Names(Scan(settings)), (std::vector<std::string>{"DGOOD.PLG", "ELINK.PLG"}));
    EXPECT_EQ(ReadPluginDescription(settings, "AFIFO.PLG"), "");
    EXPECT_EQ(ReadPluginDescription(settings, "ELINK.PLG"), "Good");
    // FileExists answers for regular files, so it is false here although both names are present.
    EXPECT_FALSE(FileExists(dir.File("AFIFO.PLG")));
    EXPECT_FALSE(FileExists(dir.File("BDIR.PLG")));
    EXPECT_TRUE(FileExists(dir.File("DGOOD.PLG")));
    // A FIFO in the plug-ins directory's own place lists nothing.
    Settings fifoDir;
    // The slash makes the FIFO's path stand where a directory is expected.
    fifoDir.PluginDir = dir.File("AFIFO.PLG") + "/";
    EXPECT_EQ(Scan(fifoDir).PluginCount, 0);
}

TEST(ScanPlugins, HoldsTheFirst64) {
    TempDir dir;
    for (int i = 0; i < 70; ++i) dir.Write("P" + std::to_string(100 + i) + ".PLG", "2\r\n");
    // This file must not use up a place: the format is checked before the limit of 64 is applied.
    // Of P100 to P169, the list then ends at P163.
    dir.Write("P000.PLG", "1\r\n");  // first by name, but of another format
    const PluginList plugins = Scan(InDir(dir));
    EXPECT_EQ(plugins.PluginCount, 64);
    EXPECT_EQ(plugins.Name(1), "P100.PLG");
    EXPECT_EQ(plugins.Name(64), "P163.PLG");
}

TEST(ScanPlugins, EmptyPluginDirIsTheCurrentDirectory) {
    TempDir dir;
    dir.Write("HERE.PLG", "2\r\n");
    // Declared after dir, so it is destroyed before the temporary directory is.
    test::CurrentDirectory inside(dir.Path());
    EXPECT_EQ(Names(Scan(Settings{})), (std::vector<std::string>{"HERE.PLG"}));
}

TEST(ScanPlugins, MissingDirectoryGivesAnEmptyList) {
    TempDir dir;
    Settings settings;
    settings.PluginDir = dir.Dir() + "missing/";
    // The helper sets the count to 3 beforehand, so 0 shows that a failed scan still empties the
    // list.
    EXPECT_EQ(Scan(settings).PluginCount, 0);
}

TEST(FindPlugin, IgnoresLetterCaseAndUnusedEntries) {
    PluginList plugins;
    plugins.Entries = {"TORCH.PLG", "BARREL.PLG", "UNUSED.PLG"};
    plugins.PluginCount = 2;
    EXPECT_EQ(FindPlugin(plugins, "torch.plg"), 1);
    EXPECT_EQ(FindPlugin(plugins, "Barrel.Plg"), 2);
    // The name is in Entries, but beyond the count of 2, so it does not belong to the list.
    EXPECT_EQ(FindPlugin(plugins, "UNUSED.PLG"), 0);
    EXPECT_EQ(FindPlugin(plugins, "TORCH"), 0);
    EXPECT_EQ(FindPlugin(plugins, ""), 0);
    PluginList none;
    // Unused entries are empty texts, so comparing them with "" would give a false match; the
    // count has to end the search.
    EXPECT_EQ(FindPlugin(none, ""), 0);
    // Number 0 means no plug-in, and 3 is past the count, so both give an empty name instead of
    // reading the array.
    EXPECT_EQ(plugins.Name(0), "");
    EXPECT_EQ(plugins.Name(3), "");
}

TEST(PluginFiles, VersionAndDescriptionFromTheHeaderLines) {
    // Version and description are read independently: a first line without a number still leaves
    // the second line as description, and a lone "2" has a version but no description. Line ends
    // may be with or without the carriage return, which is not kept.
    const struct {
        const char* text;
        std::optional<long> version;
        const char* description;
    } cases[] = {
        {"2\r\nWall torches\r\nmore\r\n", 2, "Wall torches"},
        {"2 plug-in format\nLF only\n", 2, "LF only"},
        {"\r\n\r\n3\r\n", 3,
         ""},  // the description is the second line, not the line after the number
        {"x\r\nDesc\r\n", std::nullopt, "Desc"},
        {"", std::nullopt, ""},
        {"2", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPluginVersionFromText(c.text), c.version);
        EXPECT_EQ(ReadPluginDescriptionFromText(c.text), c.description);
    }
    // A description keeps at most 255 characters, here out of 300.
    EXPECT_EQ(ReadPluginDescriptionFromText("2\r\n" + std::string(300, 'd')),
              std::string(255, 'd'));
}

TEST(PluginFiles, ReadFromThePluginsDirectory) {
    TempDir dir;
    dir.Write("TORCH.PLG", "2\r\nWall torches\r\n");
    const Settings settings = InDir(dir);
    PluginList plugins;
    plugins.Entries[0] = "TORCH.PLG";
    plugins.Entries[1] = "GONE.PLG";
    plugins.PluginCount = 2;
    EXPECT_EQ(ReadPluginVersion(plugins, settings, 1), 2);
    // A listed file that is gone and a number beyond the list give the same empty result, so
    // callers need not check either one first.
    EXPECT_EQ(ReadPluginVersion(plugins, settings, 2), std::nullopt);
    EXPECT_EQ(ReadPluginVersion(plugins, settings, 3), std::nullopt);
    EXPECT_EQ(ReadPluginDescription(settings, "TORCH.PLG"), "Wall torches");
    EXPECT_EQ(ReadPluginDescription(settings, "GONE.PLG"), "");
    EXPECT_EQ(ReadPluginDescription(settings, "torch.plg"), "Wall torches")
        << "a name typed in another letter case finds the file";
}

TEST(PluginPath, JoinsThePluginsDirectoryAndTheName) {
    Settings settings;
    // An empty directory must not get a slash, as "/A.PLG" would point to the root directory.
    EXPECT_EQ(PluginPath(settings, "A.PLG"), "A.PLG");
    settings.PluginDir = "plug-ins/";
    EXPECT_EQ(PluginPath(settings, "A.PLG"), "plug-ins/A.PLG");
    // The slash is added when it is lacking and not doubled when it is there, as "plug-ins/"
    // shows.
    settings.PluginDir = "/opt/plugs";  // typed without its closing '/'
    EXPECT_EQ(PluginPath(settings, "A.PLG"), "/opt/plugs/A.PLG");
}

}  // namespace
}  // namespace tavrok
