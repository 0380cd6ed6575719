// The framebuffer as the window shows it, on SDL's window-less video driver, whose windows
// have a surface in memory like a real one: every window pixel against the framebuffer pixel
// under it, after whole frames, after small changes, a palette change and a resize.
#include "platform/WindowPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/PresentGeometry.h"

namespace tavrok {
namespace {

class WindowPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("picture", 0, 0, 2 * ScreenWidth, 2 * ScreenHeight, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        for (int i = 0; i < 256; ++i) {
            framebuffer_.Colours[static_cast<std::size_t>(i)] = {static_cast<uint8_t>(i % 64),
                                                                 static_cast<uint8_t>((i / 4) % 64),
                                                                 static_cast<uint8_t>(63 - i % 64)};
        }
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                framebuffer_.Set(x, y, static_cast<uint8_t>(x * 3 + y * 7));
            }
        }
    }
    void TearDown() override {
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
    }

    // The first window pixel that does not show the framebuffer pixel under it (or the black
    // of the bars beside the picture), "" when every one does.
    std::string WindowDiffers() {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        const std::array<uint32_t, 256> colours = PresentColours(framebuffer_.Colours);
        const ViewRect view = LetterboxRect(surface->w, surface->h);
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const bool inside = x >= view.X && x < view.X + view.Width && y >= view.Y &&
                                    y < view.Y + view.Height;
                const PixelPosition under = WindowToFramebuffer(x, y, surface->w, surface->h);
                const uint32_t expected =
                    inside ? colours[framebuffer_.At(under.X, under.Y)] : 0xFF000000u;
                if ((row[x] & 0xFFFFFFu) != (expected & 0xFFFFFFu)) {
                    return "window (" + std::to_string(x) + "," + std::to_string(y) + ")";
                }
            }
        }
        return "";
    }

    SDL_Window* window_ = nullptr;
    Framebuffer framebuffer_;
    WindowPicture picture_;
};

TEST_F(WindowPictureTest, TheFirstFrameShowsEveryPixelAsASquareOfTheScale) {
    EXPECT_TRUE(picture_.Show(window_, framebuffer_, true));
    EXPECT_EQ(WindowDiffers(), "");
}

TEST_F(WindowPictureTest, ChangedRowsAreSentAndAnUnchangedFrameSendsNothing) {
    ASSERT_TRUE(picture_.Show(window_, framebuffer_, true));
    EXPECT_FALSE(picture_.Show(window_, framebuffer_, false));
    framebuffer_.Set(0, 0, 1);
    framebuffer_.Set(639, 479, 2);  // the first and the last row: every row between is checked
    framebuffer_.Set(320, 200, 3);
    EXPECT_TRUE(picture_.Show(window_, framebuffer_, false));
    EXPECT_EQ(WindowDiffers(), "");
    // Drawn over and back: the pixels are as they were shown, so nothing is sent.
    const uint8_t shown = framebuffer_.At(100, 100);
    framebuffer_.Set(100, 100, static_cast<uint8_t>(shown + 1));
    framebuffer_.Set(100, 100, shown);
    EXPECT_FALSE(picture_.Show(window_, framebuffer_, false));
    // An exposed window is sent whole although nothing changed.
    EXPECT_TRUE(picture_.Show(window_, framebuffer_, true));
}

TEST_F(WindowPictureTest, APaletteChangeRecoloursEveryPixel) {
    ASSERT_TRUE(picture_.Show(window_, framebuffer_, true));
    framebuffer_.Colours[7] = {63, 63, 0};
    EXPECT_TRUE(picture_.Show(window_, framebuffer_, false));
    EXPECT_EQ(WindowDiffers(), "");
}

TEST_F(WindowPictureTest, AResizedWindowIsLetterboxedWithTheNearestPixels) {
    ASSERT_TRUE(picture_.Show(window_, framebuffer_, true));
    for (const auto& [width, height] : {std::pair{1000, 600}, {700, 900}, {641, 481}, {320, 240}}) {
        SDL_SetWindowSize(window_, width, height);
        SDL_PumpEvents();
        EXPECT_TRUE(picture_.Show(window_, framebuffer_, false)) << width << "x" << height;
        EXPECT_EQ(WindowDiffers(), "") << width << "x" << height;
        framebuffer_.Set(5, 470, static_cast<uint8_t>(framebuffer_.At(5, 470) + 1));
        picture_.Show(window_, framebuffer_, false);
        EXPECT_EQ(WindowDiffers(), "") << "after a change at " << width << "x" << height;
    }
}

}  // namespace
}  // namespace tavrok
