// tavrok-shot2png: the editor's raw screen shot becomes a PNG with the same indices and the
// editor's colours (its palette file, with the six colours the editor sets itself over it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Files.h"
#include "PngPicture.h"
#include "TempDir.h"
#include "editor/panels/PaletteFile.h"
#include "editor/panels/Screen.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;

// The shell first changes to dir, so relative names in the arguments and both output files land
// there. The arguments go in unquoted, so a caller quotes any path that may hold spaces. Gives the
// exit code, or -1 when the command did not end by exiting.
int RunTool(const std::string& arguments, const fs::path& dir) {
    const std::string command =
        "cd '" + dir.string() + "' && '" TAVROK_SHOT2PNG "' " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShotToPng, TheShotReadsBackWithTheEditorsColours) {
    test::TempDir dir;
    std::vector<uint8_t> shot(ScreenWidth * ScreenHeight);
    // Values run 0..250 and start again: byte 250 is 250, byte 251 is 0. 251 is prime and does not
    // divide the shot's 307200 bytes, so neighbouring rows start on different values and a shifted
    // or repeated row shows up.
    for (std::size_t i = 0; i < shot.size(); ++i) shot[i] = static_cast<uint8_t>(i % 251);
    test::WriteBytes(dir.Path() / "shot.raw", shot);
    const fs::path palette = fs::path(TAVROK_BUILD_DATA_DIR) / PaletteFileName;

    // With no output name given, the picture's name comes from the shot's: shot.raw becomes
    // shot.png.
    ASSERT_EQ(RunTool("shot.raw --palette '" + palette.string() + "'", dir.Path()), 0)
        << test::ReadText(dir.Path() / "err.txt");
    EXPECT_EQ(test::ReadText(dir.Path() / "out.txt"), "Wrote shot.png\n");
    const auto picture = test::DecodePng(test::ReadText(dir.Path() / "shot.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, ScreenWidth);
    EXPECT_EQ(picture->Height, ScreenHeight);
    EXPECT_EQ(picture->Indices, shot);

    const auto bytes = test::ReadBytes(palette);
    const std::optional<Palette> file = PaletteFromBytes(bytes);
    ASSERT_TRUE(file);
    ASSERT_EQ(picture->Palette.size(), 256u);
    // Brings DAC levels to the 8-bit scale of the PNG's palette before comparing.
    auto eight = [](const DacColour& c) {
        return std::array<uint8_t, 3>{DacTo8Bit(c.Red), DacTo8Bit(c.Green), DacTo8Bit(c.Blue)};
    };
    EXPECT_EQ(picture->Palette[211], eight((*file)[211])) << "from the palette file";
    for (const EditorColour& colour : EditorColours) {
        EXPECT_EQ(picture->Palette[colour.Index], eight(colour.Value)) << int{colour.Index};
    }
}

TEST(ShotToPng, WhatIsNotAShotIsRefused) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "short.raw", std::vector<uint8_t>(1000, 3));
    EXPECT_EQ(RunTool("short.raw out.png", dir.Path()), 1);
    EXPECT_EQ(test::ReadText(dir.Path() / "err.txt"),
              "tavrok-shot2png: short.raw is 1000 bytes, not a screen shot of 307200\n");
    EXPECT_EQ(RunTool("missing.raw", dir.Path()), 1);
    EXPECT_EQ(test::ReadText(dir.Path() / "err.txt"), "tavrok-shot2png: cannot read missing.raw\n");
    // Three names are a usage error, with exit code 2; unusable input gives 1.
    EXPECT_EQ(RunTool("a b c", dir.Path()), 2);
    EXPECT_FALSE(fs::exists(dir.Path() / "out.png"));
}

}  // namespace
}  // namespace tavrok
