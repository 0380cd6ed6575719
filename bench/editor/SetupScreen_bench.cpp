// SetupScreen draws the whole editor screen: every panel, text, the icon and the full map
// view. Measured against the cheapest full-view drawing there is, one solid fill of the
// 400 x 400 view through the same framebuffer, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/Level.h"
#include "editor/Editor.h"
#include "editor/panels/Screen.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// Every block of the grid present, with lights, sounds, items and monsters sprinkled in.
void FillGrid(Level& level) {
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            SetBlockField(level, BlockField::Shape, 16, x, y);
            SetBlockField(level, BlockField::Light, (x + y) % 3 == 0 ? 2 : 0, x, y);
            SetBlockField(level, BlockField::Sound, x % 7 == 0 ? 1 : 0, x, y);
            SetBlockField(level, BlockField::Object, (x * y) % 11 == 0 ? 3 : 0, x, y);
            SetBlockField(level, BlockField::Entity, (x + 2 * y) % 13 == 0 ? 4 : 0, x, y);
        }
    }
}

struct BenchScreen {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, BenchFont()};
    HeadlessPlatform platform;
    Editor editor{platform, graphics};
};

void BM_SetupScreenFullGrid(benchmark::State& state) {
    BenchScreen screen;
    FillGrid(screen.editor.core.level);
    for (auto _ : state) {
        SetupScreen(screen.editor, true);
        benchmark::DoNotOptimize(screen.framebuffer->Pixels.data());
    }
}
BENCHMARK(BM_SetupScreenFullGrid)->Unit(benchmark::kMicrosecond);

void BM_FillMapViewOneColour(benchmark::State& state) {
    BenchScreen screen;
    uint8_t colour = 1;
    for (auto _ : state) {
        screen.graphics.SetFillStyle(FillStyle::Solid, colour);
        screen.graphics.Bar(15, 30, 414, 429);
        colour = static_cast<uint8_t>(colour == 1 ? 2 : 1);  // every pass changes every pixel
        benchmark::DoNotOptimize(screen.framebuffer->Pixels.data());
    }
}
BENCHMARK(BM_FillMapViewOneColour)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
