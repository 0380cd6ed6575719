// One main-loop pass with a cursor move (the old and the new cursor block drawn again and the
// block info shown), against the two block drawings alone in the same run; and a pass without
// an event, which must draw nothing, so that the window presents nothing either.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Level.h"
#include "editor/Editor.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

// How much the two blocks the cursor moves between differ.
enum Neighbours {
    SameRoom = 0,  // the same light, sound and architecture; another item and monster
    AllLines = 1,  // every line of the block info differs
};

// A wired editor on its full screen, the cursor on block (10, 10), beside it block (11, 10).
struct LoopBench {
    explicit LoopBench(Neighbours neighbours = SameRoom) {
        WireEditor(editor);
        SetupScreen(editor, true);
        Level& level = editor.core.level;
        *MutableBlockAt(level, 10, 10) =
            Block{.Shape = 1, .Light = 3, .Sound = 2, .Object = 12, .Entity = 9, .Architecture = 4};
        *MutableBlockAt(level, 11, 10) =
            Block{.Shape = 1, .Light = 3, .Sound = 2, .Object = 6, .Entity = 5, .Architecture = 4};
        if (neighbours == AllLines) {
            Block& other = *MutableBlockAt(level, 11, 10);
            other.Light = 9;
            other.Sound = 7;
            other.Architecture = 8;
            other.TargetX = 12;
            other.TargetY = 7;
            AddMessage(level, 11, 10, 1, "A message for the block info");
        }
        editor.map.CursorColumn = 10;
        editor.map.CursorRow = 10;
        RunPass(editor, keys::None);
    }
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, BenchFont()};
    HeadlessPlatform platform;
    Editor editor{platform, graphics};
};

void BM_PassWithCursorMove(benchmark::State& state) {
    LoopBench bench(static_cast<Neighbours>(state.range(0)));
    bool right = true;
    for (auto _ : state) {
        RunPass(bench.editor, right ? keys::Right : keys::Left);
        right = !right;
        benchmark::DoNotOptimize(bench.framebuffer->Pixels.data());
    }
}
BENCHMARK(BM_PassWithCursorMove)
    ->ArgName("all_lines_differ")
    ->Arg(SameRoom)
    ->Arg(AllLines)
    ->Unit(benchmark::kMicrosecond);

void BM_TwoDrawBlocks(benchmark::State& state) {
    LoopBench bench;
    const Viewport& view = bench.editor.map.viewport;
    for (auto _ : state) {
        DrawBlock(bench.graphics, bench.editor.core.level, view, 10, 10);
        DrawBlock(bench.graphics, bench.editor.core.level, view, 11, 10);
        benchmark::DoNotOptimize(bench.framebuffer->Pixels.data());
    }
}
BENCHMARK(BM_TwoDrawBlocks)->Unit(benchmark::kMicrosecond);

void BM_PassWithoutEvent(benchmark::State& state) {
    LoopBench bench;
    const uint64_t before = bench.framebuffer->Generation;
    for (auto _ : state) {
        RunPass(bench.editor, keys::None);
    }
    if (bench.framebuffer->Generation != before) {
        state.SkipWithError("a pass without an event drew on the screen");
    }
    state.counters["frames_changed"] = static_cast<double>(bench.framebuffer->Generation - before);
}
BENCHMARK(BM_PassWithoutEvent)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tavrok
