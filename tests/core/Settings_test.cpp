/*
 * Checks how settings travel between a Settings object and its text file: one header line, then
 * five values in a fixed order. Loading is tried on text in memory first, then on real files,
 * where a failure ends in a fatal message that is compared word for word. Saving is checked by its
 * exact bytes, by loading the result again and by the result codes with their messages. Sample
 * supplies the filled object used on both sides.
 */
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CurrentDirectory.h"
#include "FatalMessage.h"
#include "FileKinds.h"
#include "Files.h"
#include "TempDir.h"
#include "core/FatalError.h"
#include "core/TextReader.h"

namespace tavrok {
namespace {

using test::FatalMessageOf;
using test::ReadText;
using test::TempDir;

// The five values all differ, so two fields swapped in reading or writing would show up in a
// comparison.
Settings Sample() {
    Settings settings;
    settings.WadFile = "/home/q/qbsp/quake101.wad";
    settings.BspDir = "/home/q/qbsp/";
    settings.QuakeDir = "/home/q/quake/";
    settings.PluginDir = "plug-ins/";
    settings.LastFile = "levels/castle.lev";
    return settings;
}

TEST(LoadSettings, ReadsTheFiveLinesAfterTheHeader) {
    for (const char* eol : {"\r\n", "\n"}) {
        // The header line may hold anything: it is skipped by position, not checked.
        const std::string text = std::string("anything") + eol + "/w.wad" + eol + "/bsp/" + eol +
                                 "/quake/" + eol + "plug-ins/" + eol + "my.lev" + eol;
        // Starts from filled settings so that each value below must have come from the text.
        Settings settings = Sample();
        LoadSettingsFromText(settings, text);
        EXPECT_EQ(settings.WadFile, "/w.wad");
        EXPECT_EQ(settings.BspDir, "/bsp/");
        EXPECT_EQ(settings.QuakeDir, "/quake/");
        EXPECT_EQ(settings.PluginDir, "plug-ins/");
        EXPECT_EQ(settings.LastFile, "my.lev");
    }
}

TEST(LoadSettings, MissingLinesReadEmpty) {
    Settings settings = Sample();
    // The text ends inside its third line, without a line end, and that line still counts. The
    // three fields after it become empty instead of keeping the values from Sample.
    LoadSettingsFromText(settings, "[Directories]\r\n/w.wad\r\n/bsp/");
    EXPECT_EQ(settings.WadFile, "/w.wad");
    EXPECT_EQ(settings.BspDir, "/bsp/");
    EXPECT_EQ(settings.QuakeDir, "");
    EXPECT_EQ(settings.PluginDir, "");
    EXPECT_EQ(settings.LastFile, "");
}

TEST(LoadSettings, LinesAreCutTo255Characters) {
    Settings settings;
    // The 45 characters over the limit are dropped with their line. If they were left to be read,
    // they would land in BspDir in place of "next".
    LoadSettingsFromText(settings, "[Directories]\r\n" + std::string(300, 'w') + "\r\nnext\r\n");
    EXPECT_EQ(settings.WadFile, std::string(255, 'w'));
    EXPECT_EQ(settings.BspDir, "next");
}

// Each message keeps its text and gains a line naming the file and the reason. What is there
// but is not a regular file (a FIFO is never opened, so the test cannot hang) and a file
// larger than the reader takes fail as a read error.
TEST(LoadSettings, FailuresAreFatalAndNameTheFileAndTheReason) {
    TempDir dir;
    // Moves into the empty directory before the expected text is built, because the message names
    // the directory in which a relative path was looked for.
    test::CurrentDirectory inside(dir.Path());
    Settings settings;
    const std::string in = " (looked for in " + std::filesystem::current_path().string() + ")";
    // The hint on creating the file belongs to the missing file alone; the read errors below end
    // after the directory.
    EXPECT_EQ(FatalMessageOf([&] { LoadSettings(settings, "SETTINGS.INF"); }),
              "Error Openin SETTINGS.INF !\nSETTINGS.INF: No such file or directory" + in +
                  "\nTo create it, run tavrok-setup in this directory, or copy "
                  "examples/SETTINGS.INF here.");
    for (const test::FileKind kind : test::NonRegularKinds) {
        SCOPED_TRACE(kind);
        test::MakeNonRegular(dir.Path("SETTINGS.INF"), kind);
        EXPECT_EQ(
            FatalMessageOf([&] { LoadSettings(settings, "SETTINGS.INF"); }),
            "Error in loading Settings from File !\nSETTINGS.INF: " + test::ReasonFor(kind) + in);
    }
    // The last non-regular entry still holds the name and has to go before a regular file can be
    // written there.
    std::filesystem::remove(dir.Path("SETTINGS.INF"));
    dir.Write("SETTINGS.INF", "");
    // Grows the empty file to one byte over the limit without building that much text in memory.
    std::filesystem::resize_file(dir.Path("SETTINGS.INF"), MaxFileBytes + 1);
    EXPECT_EQ(FatalMessageOf([&] { LoadSettings(settings, "SETTINGS.INF"); }),
              "Error in loading Settings from File !\nSETTINGS.INF: File too large" + in);
    // None of the failed loads may have changed a field.
    EXPECT_EQ(settings, Settings{});
}

TEST(LoadSettings, ControlCharactersOfTheNameAreShownEscaped) {
    Settings settings;
    // The escape character must come out as the four visible characters \x1b in both places where
    // the name appears, so that a terminal shows the name instead of obeying it.
    EXPECT_EQ(FatalMessageOf([&] { LoadSettings(settings, "SET\x1b[2JTINGS.INF"); }),
              "Error Openin SET\\x1b[2JTINGS.INF !\nSET\\x1b[2JTINGS.INF: No such file or "
              "directory (looked for in " +
                  std::filesystem::current_path().string() + ")\n" +
                  std::string(SettingsCreateHint));
}

TEST(SaveSettings, WritesExactlySixCrLfLines) {
    TempDir dir;
    const std::string path = dir.File("SETTINGS.INF");
    ASSERT_EQ(SaveSettings(Sample(), path), SaveSettingsResult::Saved);
    // Compared as raw bytes, since loading accepts both kinds of line end and would not notice a
    // bare LF.
    EXPECT_EQ(ReadText(path),
              "[Directories]\r\n/home/q/qbsp/quake101.wad\r\n/home/q/qbsp/\r\n/home/q/quake/\r\n"
              "plug-ins/\r\nlevels/castle.lev\r\n");
    Settings loaded;
    LoadSettings(loaded, path);
    EXPECT_EQ(loaded, Sample());
}

TEST(SaveSettings, ReplacesTheOldFile) {
    TempDir dir;
    // The old file has fewer lines than the new one; the directory listing at the end shows that
    // no temporary file stays behind.
    const std::string path = dir.Write("SETTINGS.INF", "[Directories]\r\nold\r\n");
    ASSERT_EQ(SaveSettings(Sample(), path), SaveSettingsResult::Saved);
    Settings loaded;
    LoadSettings(loaded, path);
    EXPECT_EQ(loaded, Sample());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"SETTINGS.INF"});
}

TEST(SaveSettings, FileThatCannotBeCreatedIsReported) {
    TempDir dir;
    // The directory "gone" does not exist, and saving reports that instead of creating it.
    EXPECT_EQ(SaveSettings(Sample(), dir.File("gone/SETTINGS.INF")),
              SaveSettingsResult::CannotCreate);
    EXPECT_EQ(SaveSettingsMessage(SaveSettingsResult::CannotCreate),
              "Error Saving Settings while Quiting.");
    EXPECT_EQ(SaveSettingsMessage(SaveSettingsResult::WriteFailed),
              "Error in save Settings to File !");
    EXPECT_EQ(SaveSettingsMessage(SaveSettingsResult::Saved), "");
}

TEST(SetSettingsDefaults, LinuxEquivalentsOfTheDosDefaults) {
    Settings settings;
    // The home directory is passed with its final slash and the rest is appended to it. An empty
    // one becomes "./", which keeps the paths relative instead of starting them at the root.
    SetSettingsDefaults(settings, "/home/player/");
    EXPECT_EQ(settings.WadFile, "/home/player/qbsp/quake101.wad");
    EXPECT_EQ(settings.BspDir, "/home/player/qbsp/");
    EXPECT_EQ(settings.QuakeDir, "/home/player/quake/");
    EXPECT_TRUE(settings.PluginDir.str().ends_with("/tavrok/plug-ins/")) << settings.PluginDir;
    EXPECT_EQ(settings.LastFile, "mymap.lev");
    SetSettingsDefaults(settings, "");
    EXPECT_EQ(settings.QuakeDir, "./quake/");
}

}  // namespace
}  // namespace tavrok
