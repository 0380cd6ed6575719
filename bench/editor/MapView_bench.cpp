// The whole map view redrawn at zoom level 1 (all 2500 blocks) from a busy level, against
// filling the same 400 x 400 pixels with one colour through the same graphics operations.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Level.h"
#include "editor/view/MapView.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// Every block a room with walls, a light or sound, discs, and many with bars, patterns and
// message marks.
void FillBusyLevel(Level& level) {
    ClearGrid(level);
    ResetMessages(level);
    for (int row = 1; row <= GridSize; ++row) {
        for (int column = 1; column <= GridSize; ++column) {
            Block& b = *MutableBlockAt(level, column, row);
            const int k = column * 7 + row * 3;
            b.Shape = static_cast<uint8_t>(1 + k % 15);
            b.Light = static_cast<uint8_t>(k % 3 == 0 ? 0 : 1 + k % 13);
            b.Sound = static_cast<uint8_t>(k % 2 == 0 ? 0 : 1 + k % 8);
            b.Entity = static_cast<uint8_t>(1 + k % 14);
            b.Object = static_cast<uint8_t>(1 + k % 35);
            b.Baddie = static_cast<uint8_t>(k % 4 == 0 ? 1 : 0);
            b.Architecture = static_cast<uint8_t>(k % 11);
            b.Plugin = static_cast<uint8_t>(k % 3 == 1 ? 1 : 0);
        }
    }
    for (int i = 0; i < EditorMessageSlots - 1; ++i) {
        AddMessage(level, 1 + (i * 13) % 50, 1 + (i * 7) % 50, 1, "a message");
    }
}

struct BenchScreen {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, BenchFont()};
    std::unique_ptr<Level> level = std::make_unique<Level>(EditorMessageSlots);
    Viewport viewport;
};

void BM_RedrawViewBusyZoom1(benchmark::State& state) {
    BenchScreen screen;
    FillBusyLevel(*screen.level);
    screen.viewport.SetZoom(1);
    for (auto _ : state) {
        RedrawView(screen.graphics, *screen.level, screen.viewport);
        benchmark::DoNotOptimize(screen.framebuffer->Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawViewBusyZoom1)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_FillViewWithOneColour(benchmark::State& state) {
    BenchScreen screen;
    int colour = 0;
    for (auto _ : state) {
        // A changing colour, so that every pass really writes every pixel.
        screen.graphics.SetFillStyle(FillStyle::Solid, static_cast<uint8_t>(colour++ & 0xFF));
        screen.graphics.Bar(ViewLeft, ViewTop, ViewRight, ViewBottom);
        benchmark::DoNotOptimize(screen.framebuffer->Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillViewWithOneColour)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
