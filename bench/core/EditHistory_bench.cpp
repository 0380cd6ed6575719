// The undo history: the memory one step takes and the time to record it, for a drop with its
// reclassified neighbours and for a new map on a full level. The counter bytes_per_step is
// the history's own count of the memory it holds (the records and their heap parts), divided
// by the steps it keeps.
#include <benchmark/benchmark.h>

#include <string>

#include "EditorLevels.h"
#include "core/EditHistory.h"
#include "core/WallShapes.h"

namespace tavrok {
namespace {

// A drop of a Normal Block with a light on an empty block beside others: the block's shape,
// variant and light, and the shapes of its neighbours.
void BM_RecordDrop(benchmark::State& state) {
    Level level = EmptyLevel();
    WadFileText wad = "/home/me/qbsp/tavrok.wad";
    EditHistory history;
    int i = 0;
    for (auto _ : state) {
        const int x = 1 + (i * 2) % GridSize;
        const int y = 1 + (i * 2 / GridSize) % GridSize;
        history.Begin(level, wad.view());
        SetBlockField(level, BlockField::Variant, 2, x, y);
        SetBlockField(level, BlockField::Shape, 1, x, y);
        SetBlockField(level, BlockField::Light, 1 + i % 13, x, y);
        ClassifyWallShapes(level);
        history.End(level, wad.view(),
                    "drop Normal Block at (" + std::to_string(x) + "," + std::to_string(y) + ")");
        if (++i % 1250 == 0) level = EmptyLevel();
    }
    state.counters["bytes_per_step"] =
        static_cast<double>(history.UsedBytes()) / static_cast<double>(history.StepCount());
    state.counters["steps"] = static_cast<double>(history.StepCount());
}
BENCHMARK(BM_RecordDrop);

// Ten thousand drops: the memory of the whole history.
void BM_TenThousandDrops(benchmark::State& state) {
    for (auto _ : state) {
        Level level = EmptyLevel();
        WadFileText wad;
        EditHistory history;
        for (int i = 0; i < 10000; ++i) {
            const int x = 1 + i % GridSize;
            const int y = 1 + (i / GridSize) % GridSize;
            history.Begin(level, wad.view());
            SetBlockField(level, BlockField::Shape, 1, x, y);
            SetBlockField(level, BlockField::Light, 1 + i % 13, x, y);
            ClassifyWallShapes(level);
            history.End(level, wad.view(),
                        "drop Light at (" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
        state.counters["history_bytes"] = static_cast<double>(history.UsedBytes());
        state.counters["bytes_per_step"] = static_cast<double>(history.UsedBytes()) / 10000.0;
    }
}
BENCHMARK(BM_TenThousandDrops)->Unit(benchmark::kMillisecond);

// A new map on a full level: every block and message changes in one step.
void BM_RecordNewMapOfFullLevel(benchmark::State& state) {
    const Level full = FullLevel();
    WadFileText wad;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Level level = full;
        EditHistory history;
        history.Begin(level, wad.view());
        level.LevelName = "NoName !";
        level.NextMap = "Start";
        ClearGrid(level);
        ResetMessages(level);
        ClassifyWallShapes(level);
        history.End(level, wad.view(), "new map");
        bytes = history.UsedBytes();
    }
    state.counters["bytes_per_step"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordNewMapOfFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
