// A drop on a block with its "redraw around the block", alone and as the SPACE command with
// its undo step, against what that redraw is made of: the wall-shape pass over the whole grid
// and five DrawBlocks (the block and its four neighbours), measured in the same run. Each drop
// changes the block, a door and an ordinary block in turn, so that every pass really rewrites the
// level.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/BlockCodes.h"
#include "core/Level.h"
#include "core/WallShapes.h"
#include "editor/Editor.h"
#include "editor/EditorMain.h"
#include "editor/commands/EditCommands.h"
#include "editor/commands/RunCommand.h"
#include "editor/view/MapView.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {
namespace {

const StrokeFont& BenchFont() {
    static const StrokeFont font = LoadDefaultFont().value_or(StrokeFont{});
    return font;
}

constexpr int DropColumn = 20;
constexpr int DropRow = 20;

// Every block a lit room with sounds, items and monsters here and there.
void FillGrid(Level& level) {
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            Block& b = *MutableBlockAt(level, x, y);
            b.Shape = 1;
            b.Light = static_cast<uint8_t>((x + y) % 3 == 0 ? 2 : 0);
            b.Sound = static_cast<uint8_t>(x % 7 == 0 ? 1 : 0);
            b.Object = static_cast<uint8_t>((x * y) % 11 == 0 ? 3 : 0);
            b.Entity = static_cast<uint8_t>((x + 2 * y) % 13 == 0 ? 4 : 0);
        }
    }
    ClassifyWallShapes(level);
}

struct BenchEditor {
    BenchEditor() {
        FillGrid(editor.core.level);
        editor.map.CursorColumn = DropColumn;
        editor.map.CursorRow = DropRow;
        editor.map.viewport.OriginColumn = 5;
        editor.map.viewport.OriginRow = 5;
        RedrawView(graphics, editor.core.level, editor.map.viewport);
    }
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, BenchFont()};
    HeadlessPlatform platform;
    Editor editor{platform, graphics};
};

void BM_DropWithRedrawAroundTheBlock(benchmark::State& state) {
    BenchEditor bench;
    PanelSelection& selection = bench.editor.panelSelection;
    selection.CurrentCategory = 1;
    int type = 0;
    for (auto _ : state) {
        selection.Selections[0] = static_cast<uint8_t>(type++ % 2 == 0 ? 3 : 1);  // Door NS, Normal
        DropCurrentItem(bench.editor);
        benchmark::DoNotOptimize(bench.framebuffer->Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DropWithRedrawAroundTheBlock)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same drop as SPACE runs it in the editor: through the wired command, so that the undo
// step it makes (the level as it was, and what the drop changed) is counted too.
void BM_DropCommandWithItsUndoStep(benchmark::State& state) {
    BenchEditor bench;
    WireEditor(bench.editor);
    PanelSelection& selection = bench.editor.panelSelection;
    selection.CurrentCategory = 1;
    int type = 0;
    for (auto _ : state) {
        selection.Selections[0] = static_cast<uint8_t>(type++ % 2 == 0 ? 3 : 1);  // Door NS, Normal
        RunCommand(bench.editor, Command::DropItem);
        benchmark::DoNotOptimize(bench.framebuffer->Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DropCommandWithItsUndoStep)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_ClassifyWallShapesAndFiveDrawBlocks(benchmark::State& state) {
    BenchEditor bench;
    Level& level = bench.editor.core.level;
    const Viewport& view = bench.editor.map.viewport;
    int type = 0;
    for (auto _ : state) {
        // The same change of the block as the drop makes, written straight into the level.
        Block& b = *MutableBlockAt(level, DropColumn, DropRow);
        const bool door = type++ % 2 == 0;
        b.Shape = door ? 2 : 1;
        b.Object = door ? object_code::DoorNorthSouth : object_code::None;
        ClassifyWallShapes(level);
        DrawBlock(bench.graphics, level, view, DropColumn, DropRow);
        DrawBlock(bench.graphics, level, view, DropColumn - 1, DropRow);
        DrawBlock(bench.graphics, level, view, DropColumn, DropRow - 1);
        DrawBlock(bench.graphics, level, view, DropColumn + 1, DropRow);
        DrawBlock(bench.graphics, level, view, DropColumn, DropRow + 1);
        benchmark::DoNotOptimize(bench.framebuffer->Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClassifyWallShapesAndFiveDrawBlocks)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
