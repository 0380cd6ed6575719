#pragma once
// A headless editor for the screen, widget and start-up tests: a framebuffer with the
// editor's font, a scripted platform, an Editor on them, and a working directory of its own
// holding the session fixtures (SETTINGS.INF, styles.inf), entered for the test's lifetime.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "editor/Widgets.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "platform/StrokeFont.h"

namespace tavrok::test {

inline const StrokeFont& EditorFont() {
    static const StrokeFont font = [] {
        std::string error;
        std::optional<StrokeFont> loaded = LoadDefaultFont(&error);
        if (!loaded) {
            ADD_FAILURE() << "the editor's font is missing: " << error;
            return StrokeFont{};
        }
        return *loaded;
    }();
    return font;
}

inline std::filesystem::path FixtureDir(const std::string& name) {
    return std::filesystem::path(TAVROK_FIXTURES) / "editor" / name;
}

// The editor's generated data files in the build tree.
inline std::filesystem::path BuildDataFile(std::string_view name) {
    return std::filesystem::path(TAVROK_BUILD_DATA_DIR) / name;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A unique directory under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        std::mt19937_64 random(seed() ^ static_cast<uint64_t>(
                                             std::chrono::steady_clock::now().time_since_epoch().count()));
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("tavrok-editor-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) {
                break;
            }
        }
    }
    ~TempDir() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A headless platform that lets a test look at the screen when the editor waits.
class SnoopingPlatform : public HeadlessPlatform {
public:
    std::function<void(uint32_t delay_ms)> OnDelay;
    void DelayMs(uint32_t delay_ms) override {
        if (OnDelay) {
            OnDelay(delay_ms);
        }
        HeadlessPlatform::DelayMs(delay_ms);
    }
};

// A second screen on which a test draws what it expects.
struct ReferenceScreen {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    HeadlessPlatform platform;
    Widgets widgets{graphics, platform};
};

struct EditorSession {
    // Copies the fixture files of the named session into a fresh working directory.
    explicit EditorSession(const std::string& fixture = "session") {
        for (const auto& entry : std::filesystem::directory_iterator(FixtureDir(fixture))) {
            std::filesystem::copy_file(entry.path(), dir.Path() / entry.path().filename());
        }
        std::filesystem::current_path(dir.Path());
    }
    ~EditorSession() {
        std::error_code error;
        std::filesystem::current_path(previous, error);
    }

    uint8_t Pixel(int x, int y) const { return framebuffer->At(x, y); }
    std::filesystem::path Path(const std::string& name) const { return dir.Path() / name; }

    std::filesystem::path previous = std::filesystem::current_path();
    TempDir dir;
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    SnoopingPlatform platform;
    Editor editor{platform, graphics};
};

// The first pixel where two screens differ inside a rectangle, as text; empty when none.
inline std::string FirstDifferenceIn(const Framebuffer& a, const Framebuffer& b, int x1, int y1,
                                     int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): " +
                       std::to_string(a.At(x, y)) + " vs " + std::to_string(b.At(x, y));
            }
        }
    }
    return {};
}

// How many pixels of the colour lie in the rectangle (both corners included).
inline int CountColour(const Framebuffer& screen, uint8_t colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            n += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace tavrok::test
