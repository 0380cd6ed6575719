// Undo through the real wiring: the drop command with the step it records (the door's copy of
// the level, the comparison, the window title's check), and CTRL-Z and CTRL-Y with their
// redraw. bytes_per_step is the history's own count of the memory it holds, per step, after
// ten thousand drops on a level that fills up.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/Editor.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& UndoBenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

struct WiredEditor {
    WiredEditor() {
        WireEditor(editor);
        SetupScreen(editor, true);
    }
    // Drop number i: the blocks of the grid in turn, dropped and taken away again.
    void Drop(int i) {
        const int cell = i % (2 * BlockCount);
        const int k = cell % BlockCount;
        editor.map.CursorColumn = k % GridSize + 1;
        editor.map.CursorRow = k / GridSize + 1;
        RunPass(editor, keys::None);
        RunPass(editor, cell < BlockCount ? keys::Space : keys::Backspace);
    }
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, UndoBenchFont()};
    HeadlessPlatform platform;
    Editor editor{platform, graphics};
};

void BM_DropRecordedAsAStep(benchmark::State& state) {
    WiredEditor wired;
    int i = 0;
    for (auto _ : state) wired.Drop(i++);
    const EditHistory& history = wired.editor.history;
    state.counters["bytes_per_step"] =
        static_cast<double>(history.UsedBytes()) / static_cast<double>(history.StepCount());
}
BENCHMARK(BM_DropRecordedAsAStep)->Unit(benchmark::kMicrosecond);

void BM_TenThousandDropsInTheHistory(benchmark::State& state) {
    for (auto _ : state) {
        WiredEditor wired;
        for (int i = 0; i < 10000; ++i) wired.Drop(i);
        const EditHistory& history = wired.editor.history;
        state.counters["history_bytes"] = static_cast<double>(history.UsedBytes());
        state.counters["bytes_per_step"] =
            static_cast<double>(history.UsedBytes()) / static_cast<double>(history.StepCount());
    }
}
BENCHMARK(BM_TenThousandDropsInTheHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

// An undo and its redo, with their redraws and status texts.
void BM_UndoAndRedoOfADrop(benchmark::State& state) {
    WiredEditor wired;
    for (int i = 0; i < 100; ++i) wired.Drop(i);
    for (auto _ : state) {
        RunPass(wired.editor, keys::CtrlZ);
        RunPass(wired.editor, keys::CtrlY);
    }
}
BENCHMARK(BM_UndoAndRedoOfADrop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
