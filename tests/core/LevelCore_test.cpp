/*
 * Starts the level core in prepared directories and checks what it read from the style table, the
 * settings and the plug-in directory. Files are found relative to the current directory, so each
 * start test enters its directory before calling StartLevelCore. Startup errors are fatal and
 * arrive as a signal carrying the full message, which the tests compare word for word. The last
 * test covers how such a signal is printed.
 */
#include "core/LevelCore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "CurrentDirectory.h"
#include "FatalMessage.h"
#include "Files.h"
#include "TempDir.h"
#include "core/FatalError.h"
#include "core/Styles.h"

namespace tavrok {
namespace {

using test::CurrentDirectory;
using test::FatalMessageOf;
using test::ReadText;
using test::TempDir;

// The leading 3 is the format version. The lines end in CR LF, like those of the shipped file.
constexpr const char* StylesText =
    "3\r\nBase\r\nfloor_1\r\nceil_1\r\nwall_1\r\nwall_2\r\ndoor_1\r\n200\r\n2\r\nA style\r\n"
    "button_1\r\n*noplug\r\n*noxtra\r\n-\r\n";

void WriteWorkingDirectory(const TempDir& dir) {
    dir.Write("styles.inf", StylesText);
    // The fourth line of the section is the plug-in directory, which has to match the directory
    // created below.
    dir.Write("SETTINGS.INF",
              "[Directories]\r\n/w.wad\r\n/bsp/\r\n/quake/\r\nplug-ins/\r\nmy.lev\r\n");
    std::filesystem::create_directory(dir.Path() / "plug-ins");
    dir.Write("plug-ins/TORCH.PLG", "2\r\nTorches\r\n");
}

TEST(StartLevelCore, FillsTheStructuresFromTheCurrentDirectory) {
    TempDir dir;
    WriteWorkingDirectory(dir);
    // Declared after the temporary directory, so it is destroyed before it.
    CurrentDirectory inside(dir.Path());
    LevelCore core(EditorMessageSlots);
    // Old values are put in first, so the checks show that starting resets the level and doesn't
    // rely on a new one.
    core.level.LevelName = "old";
    core.level.Style = 3;
    core.level.Grid[10].Shape = 5;
    AddMessage(core.level, 1, 1, 1, "old");
    StartLevelCore(core);
    EXPECT_EQ(core.level.LevelName, "No Name Level");
    EXPECT_EQ(core.level.Style, 1);
    EXPECT_EQ(core.level.Grid[10], Block{});
    // A count of 1 means no messages, so the old one is gone.
    EXPECT_EQ(core.level.Messages.MessageCount, 1);
    EXPECT_EQ(core.styles.StyleCount, 1);
    EXPECT_EQ(core.styles.Slot(1).StyleName, "Base");
    EXPECT_EQ(core.settings.PluginDir, "plug-ins/");
    EXPECT_EQ(core.plugins.PluginCount, 1);
    EXPECT_EQ(core.plugins.Name(1), "TORCH.PLG");
}

TEST(StartLevelCore, MissingStylesKeepTheDefaults) {
    TempDir dir;
    WriteWorkingDirectory(dir);
    // Only the style file is missing. That is no error: one default style remains.
    std::filesystem::remove(dir.Path() / "styles.inf");
    CurrentDirectory inside(dir.Path());
    LevelCore core(ConverterMessageSlots);
    StartLevelCore(core);
    EXPECT_EQ(core.styles.StyleCount, 1);
    EXPECT_EQ(core.styles.Slot(1), Style{});
}

TEST(StartLevelCore, MissingSettingsOrWrongStylesAreFatal) {
    TempDir dir;
    WriteWorkingDirectory(dir);
    CurrentDirectory inside(dir.Path());
    std::filesystem::remove(dir.Path() / "SETTINGS.INF");
    LevelCore core(EditorMessageSlots);
    // Read after the directory change, because the messages name the directory that was searched.
    const std::string in = " (looked for in " + std::filesystem::current_path().string() + ")";
    EXPECT_EQ(FatalMessageOf([&] { StartLevelCore(core); }),
              "Error Openin SETTINGS.INF !\nSETTINGS.INF: No such file or directory" + in +
                  "\nTo create it, run tavrok-setup in this directory, or copy "
                  "examples/SETTINGS.INF here.");
    // SETTINGS.INF is still missing here, yet the style error is the one reported, so the styles
    // are checked before the settings.
    dir.Write("styles.inf", "2\r\n");
    EXPECT_EQ(FatalMessageOf([&] { StartLevelCore(core); }),
              "Fatal Error: Styles Version Error, was 2 should be 3\nstyles.inf: a style table of "
              "another format" +
                  in + "\n" + std::string(StylesVersionHint));
}

// The shipped working directory starts both programs, and its styles need no repair.
TEST(StartLevelCore, ExampleDirectoryStarts) {
    CurrentDirectory inside(std::filesystem::path(TAVROK_SOURCE_DIR) / "examples");
    // Uses the converter's message slots, while the first test uses the editor's.
    LevelCore core(ConverterMessageSlots);
    StartLevelCore(core);
    EXPECT_EQ(core.settings.PluginDir, "plug-ins/");
    ASSERT_GE(core.styles.StyleCount, 8);
    const std::string text = ReadText("styles.inf");
    std::set<int> themes;
    for (int i = 1; i <= core.styles.StyleCount; ++i) {
        const Style& style = core.styles.Slot(i);
        SCOPED_TRACE(style.StyleName.str());
        themes.insert(style.Theme);
        EXPECT_GE(style.ButtonTexture.size(), 4u);
        EXPECT_FALSE(style.StyleName.empty());
        EXPECT_FALSE(style.StyleDescription.empty());
        EXPECT_GE(style.CeilingHeight, 130);
        EXPECT_GE(style.Theme, 1);
        // Each texture name must occur in the raw text of the file. A name that was altered while
        // reading would not be found.
        for (int group = 1; group <= TextureGroups; ++group)
            for (int variant = 1; variant <= TextureVariants; ++variant)  // as written in the file
                EXPECT_NE(text.find(style.Texture(group, variant).str()), std::string::npos);
    }
    EXPECT_EQ(themes, (std::set<int>{1, 2, 3, 4, 5, 6})) << "a style for every theme";
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    // The first line break of the file must be CR LF, so the first LF comes directly after a CR.
    EXPECT_EQ(text.find("\r\n"), text.find('\n') - 1);
}

TEST(ReportFatalError, WritesTheMessageAndAnEmptyLine) {
    std::ostringstream out;
    // The result is 1. The message gets one line end and then an empty line.
    EXPECT_EQ(ReportFatalError(FatalErrorSignal("Error Openin SETTINGS.INF !"), out), 1);
    EXPECT_EQ(out.str(), "Error Openin SETTINGS.INF !\n\n");
    EXPECT_THROW(FatalError("x"), FatalErrorSignal);
}

}  // namespace
}  // namespace tavrok
