// The real window, where a display exists (under Xvfb in CI); skipped without one.
#include "platform/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVROK_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVROK_LEAK_CHECKS 1
#endif
#ifdef TAVROK_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace tavrok {
namespace {

// The display's own libraries (D-Bus, the X extensions SDL loads and unloads) keep a few
// allocations for the life of the process; they are not ours to free, so a window test
// does not count them.
struct DisplayLibraryAllocations {
#ifdef TAVROK_LEAK_CHECKS
    __lsan::ScopedDisabler disabler;
#endif
};

TEST(SdlPlatform, WithoutADisplayCreationFailsWithAReason) {
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
        std::getenv("SDL_VIDEODRIVER") != nullptr) {
        GTEST_SKIP() << "a display is available or a video driver is chosen";
    }
    const Framebuffer fb;
    std::string error;
    EXPECT_EQ(SdlPlatform::Create(fb, &error), nullptr);
    EXPECT_NE(error.find("cannot open a display"), std::string::npos) << error;
}

// The platform's window, on the display there is; the test is skipped without one.
struct SdlWindow : ::testing::Test {
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no DISPLAY";
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        platform = SdlPlatform::Create(fb, &error);
        ASSERT_NE(platform, nullptr) << error;
    }

    DisplayLibraryAllocations ignored;  // for the life of the test
    Framebuffer fb;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlWindow, OpensShowsAndHidesAWindowOnADisplay) {
    EXPECT_FALSE(platform->InGraphicsMode());
    platform->EnterGraphicsMode();
    EXPECT_TRUE(platform->InGraphicsMode());
    EXPECT_NE(SDL_GetWindowFlags(platform->Window()) & SDL_WINDOW_SHOWN, 0u);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(platform->Window(), &width, &height);
    EXPECT_EQ(width * 3, height * 4);
    EXPECT_GE(width, ScreenWidth);
    fb.Set(10, 10, 15);
    EXPECT_EQ(platform->PollKey(), keys::None);
    const uint64_t before = platform->TicksMs();
    platform->Tone(600, 30);
    EXPECT_GE(platform->TicksMs() - before, 30u);
    platform->LeaveGraphicsMode();
    EXPECT_FALSE(platform->InGraphicsMode());
    EXPECT_EQ(SDL_GetWindowFlags(platform->Window()) & SDL_WINDOW_SHOWN, 0u);
}

TEST_F(SdlWindow, ClosingTheWindowArrivesAsEsc) {
    platform->EnterGraphicsMode();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(platform->ReadKey(), keys::Esc);
}

TEST_F(SdlWindow, TheMouseServiceHidesTheSystemPointerWhileItRuns) {
    platform->EnterGraphicsMode();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    platform->StartMouse();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the editor draws its own pointer";
    // At most the event of where the mouse stands now waits; nothing from before the start.
    platform->PollMouseEvent();
    EXPECT_EQ(platform->PollMouseEvent(), std::nullopt);
    platform->StopMouse();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
}  // namespace tavrok
