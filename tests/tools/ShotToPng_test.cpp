// tavrok-shot2png: the editor's raw screen shot becomes a PNG with the same indices and the
// editor's colours (its palette file, with the six colours the editor sets itself over it).
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// The tool in dir with the arguments, ended after 10 s should it ever wait.
int RunTool(const std::string& arguments, const fs::path& dir) {
    const std::string command = "cd '" + dir.string() + "' && timeout 10 '" TAVROK_SHOT2PNG "' " +
                                arguments + " > out.txt 2> err.txt";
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

// Whatever is not a screen shot is refused with its reason, without waiting on a FIFO or reading
// a device, and a picture never replaces the shot it would be made of.
TEST(ShotToPng, WhatIsNotAShotIsRefusedWithItsReason) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "short.raw", std::vector<uint8_t>(1000, 3));
    test::WriteBytes(dir.Path() / "shot.png", std::vector<uint8_t>(ScreenWidth * ScreenHeight, 3));
    fs::create_directory(dir.Path() / "folder");
    ASSERT_EQ(mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string Arguments;
        std::string Error;
    };
    for (const Case& c : {
             Case{"short.raw out.png",
                  "cannot read the screen shot short.raw: 1000 bytes, not 307200"},
             Case{"missing.raw out.png",
                  "cannot read the screen shot missing.raw: No such file or directory"},
             Case{"folder out.png", "cannot read the screen shot folder: Is a directory"},
             Case{"fifo out.png", "cannot read the screen shot fifo: not a regular file"},
             Case{"/dev/zero out.png", "cannot read the screen shot /dev/zero: not a regular file"},
             Case{"shot.png",
                  "the picture shot.png would replace the screen shot it is made of; "
                  "name another OUT.png"},
             Case{"shot.png out.png --palette folder",
                  "cannot read the palette file folder: Is a directory"},
         }) {
        SCOPED_TRACE(c.Arguments);
        EXPECT_EQ(RunTool(c.Arguments, dir.Path()), 1);
        EXPECT_EQ(test::ReadText(dir.Path() / "err.txt"), "tavrok-shot2png: " + c.Error + "\n");
        EXPECT_FALSE(fs::exists(dir.Path() / "out.png"));
    }
    EXPECT_EQ(test::ReadBytes(dir.Path() / "shot.png").size(), 307200u) << "the shot is as it was";
    EXPECT_EQ(RunTool("a b c", dir.Path()), 2);
}

}  // namespace
}  // namespace tavrok
