/*
 * Checks the binary PPM made from a framebuffer, first in memory and then as a file on disk.
 */
#include "editor/FramebufferDump.h"

#include <gtest/gtest.h>

#include "EditorTestSession.h"

namespace tavrok::test {
namespace {

TEST(FramebufferDump, WritesThePixelsInTheirPresentedColours) {
    auto screen = std::make_unique<Framebuffer>();
    // Palette components run from 0 to 63, so 63 must come out as 255.
    screen->Colours[7] = {63, 32, 1};
    // The last pixel starts at byte (479 * 640 + 639) * 3 = 921597 after the header, the final
    // triple of the image.
    screen->Set(639, 479, 7);
    screen->Set(1, 0, 7);
    const std::string ppm = FramebufferToPpm(*screen);
    const std::string header = "P6\n640 480\n255\n";
    ASSERT_EQ(ppm.size(), header.size() + 640 * 480 * 3);
    EXPECT_EQ(ppm.substr(0, header.size()), header);
    const auto at = [&](int x, int y, int c) {
        // Where char is signed, 255 would read as -1 without the cast.
        return static_cast<uint8_t>(
            ppm[header.size() + static_cast<std::size_t>((y * 640 + x) * 3 + c)]);
    };
    EXPECT_EQ(at(1, 0, 0), 255);
    EXPECT_EQ(at(1, 0, 1), DacTo8Bit(32));
    EXPECT_EQ(at(1, 0, 2), DacTo8Bit(1));
    EXPECT_EQ(at(639, 479, 0), 255);
    EXPECT_EQ(at(0, 0, 0), 0);

    TempDir dir;
    const std::string path = (dir.Path() / "screen.ppm").string();
    ASSERT_TRUE(WriteFramebufferPpm(*screen, path));
    EXPECT_EQ(ReadText(path), ppm);
    // No .part file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(WriteFramebufferPpm(*screen, (dir.Path() / "no" / "such.ppm").string()));
}

}  // namespace
}  // namespace tavrok::test
