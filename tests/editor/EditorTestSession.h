#pragma once
// A headless editor for the screen, widget and start-up tests: a framebuffer with the
// editor's font, a scripted platform, an Editor on them, and a working directory of its own
// holding the session fixtures (SETTINGS.INF, styles.inf), entered for the test's lifetime and
// named by TEMP, so that the temporary files of F4 and F5 stay in it too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "CurrentDirectory.h"
#include "EnvironmentVariable.h"
#include "Files.h"
#include "ScreenPixels.h"
#include "TempDir.h"
#include "TestFont.h"
#include "editor/Editor.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/widgets/Widgets.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"

namespace tavrok::test {

inline std::filesystem::path FixtureDir(const std::string& name) {
    return std::filesystem::path(TAVROK_FIXTURES) / "editor" / name;
}

// The editor's generated data files in the build tree.
inline std::filesystem::path BuildDataFile(std::string_view name) {
    return std::filesystem::path(TAVROK_BUILD_DATA_DIR) / name;
}

// A headless platform that lets a test look at the screen when the editor waits or reads
// the keyboard.
class SnoopingPlatform : public HeadlessPlatform {
  public:
    std::function<void(uint32_t delay_ms)> OnDelay;
    std::function<void()> OnKeyboard;
    int NowCalls = 0;  // how often the time of day was read
    TimeOfDay Now() override {
        ++NowCalls;
        return HeadlessPlatform::Now();
    }
    void DelayMs(uint32_t delay_ms) override {
        if (OnDelay) {
            OnDelay(delay_ms);
        }
        HeadlessPlatform::DelayMs(delay_ms);
    }
    KeyCode PollKey() override {
        if (OnKeyboard) {
            OnKeyboard();
        }
        return HeadlessPlatform::PollKey();
    }
    KeyCode ReadKey() override {
        if (OnKeyboard) {
            OnKeyboard();
        }
        return HeadlessPlatform::ReadKey();
    }
};

// A second screen on which a test draws what it expects.
struct ReferenceScreen {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    SnoopingPlatform platform;
    Widgets widgets{graphics, platform};
};

// Copies the fixture files of the named session into the directory and gives the directory.
inline const std::filesystem::path& CopySession(const std::string& fixture, const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(FixtureDir(fixture))) {
        std::filesystem::copy_file(entry.path(), dir.Path(entry.path().filename().string()));
    }
    return dir.Path();
}

struct EditorSession {
    // The fixture files of the named session in a fresh working directory, entered once the
    // editor is made and left before it goes.
    explicit EditorSession(const std::string& fixture = "session")
        : inside(CopySession(fixture, dir)) {}

    uint8_t Pixel(int x, int y) const { return framebuffer->At(x, y); }
    // Empty when the status bar shows `text` as ShowStatus draws it, the bevel's dark edge one
    // row under the bar included; otherwise the first pixel that differs.
    std::string StatusBarDifference(std::string_view text) const {
        ReferenceScreen reference;
        reference.widgets.ShowStatus(text);
        const ScreenRect bar = layout::StatusBar;
        return FirstDifference(*framebuffer, *reference.framebuffer, bar.X1, bar.Y1, bar.X2,
                               bar.Y2 + 1);
    }
    std::filesystem::path Path(const std::string& name) const { return dir.Path(name); }

    TempDir dir;
    // The autosave's state directory ($XDG_STATE_HOME/tavrok) inside the test's directory
    // while it lives, so that no test reads or writes the user's own recovery files.
    EnvironmentVariable stateHome{"XDG_STATE_HOME", (dir.Path() / "state").string()};
    EnvironmentVariable temp{"TEMP", dir.Dir()};
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    SnoopingPlatform platform;
    Editor editor{platform, graphics};
    CurrentDirectory inside;
};

}  // namespace tavrok::test
