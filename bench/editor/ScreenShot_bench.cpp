// The screen shot of 307,200 bytes on the virtual clock, so that its 483 notice waits take no
// time: the notices drawn, the pixels read and the file written, against the file write alone
// and the pixel read alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/SafeFileWrite.h"
#include "editor/help/ScreenShot.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

// The font is loaded on the first call and shared by later ones; if loading yields nothing, a
// default-constructed font takes its place.
const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// The process id in the name keeps two runs at the same time from writing the same file. Within
// one run the benchmarks share the path, so each removes the file when its loop ends.
std::string ShotPath() {
    return (std::filesystem::temp_directory_path() /
            ("tavrok-bench-shot-" + std::to_string(getpid()) + ".raw"))
        .string();
}

struct ShotScreen {
    // The order of the members matters: graphics is built from the framebuffer, and widgets from
    // graphics and platform, so each must be declared after what it uses.
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, BenchFont()};
    HeadlessPlatform platform;
    Widgets widgets{graphics, platform};
    ShotScreen() {
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                // The cast keeps the low 8 bits, so the colours wrap round: x = 100, y = 50 gives
                // 850, stored as 82. Neighbouring pixels in a row therefore differ.
                graphics.PutPixel(x, y, static_cast<uint8_t>(x * 7 + y * 3));
            }
        }
    }
};

void BM_ScreenShot(benchmark::State& state) {
    ShotScreen screen;
    const std::string path = ShotPath();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ScreenShot(screen.graphics, screen.widgets, screen.platform, path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenShot)->Unit(benchmark::kMillisecond);

void BM_ScreenShotFileWriteAlone(benchmark::State& state) {
    const std::string path = ShotPath();
    // One byte per pixel, built before the loop so that only the write is timed.
    const std::string bytes(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, '\x11');
    for (auto _ : state) {
        benchmark::DoNotOptimize(SafeWriteFile(path, bytes));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenShotFileWriteAlone)->Unit(benchmark::kMillisecond);

void BM_ScreenShotPixelReadAlone(benchmark::State& state) {
    ShotScreen screen;
    std::string picture;
    for (auto _ : state) {
        // Clearing normally keeps the string's capacity, so passes after the first add bytes
        // without growing it again.
        picture.clear();
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                picture.push_back(static_cast<char>(screen.graphics.GetPixel(x, y)));
            }
        }
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_ScreenShotPixelReadAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrok
