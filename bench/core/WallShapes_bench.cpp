// ClassifyWallShapes over a full grid, against the floor of any such pass: a bare loop that
// reads the five Shape bytes of every block.
#include <benchmark/benchmark.h>

#include "core/WallShapes.h"

namespace tavrok {
namespace {

Level FullGrid() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    for (Block& block : level.Grid) block.Shape = 1;
    return level;
}

void BM_ClassifyWallShapes(benchmark::State& state) {
    Level level = FullGrid();
    for (auto _ : state) {
        ClassifyWallShapes(level);
        benchmark::DoNotOptimize(level.Grid.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClassifyWallShapes);

// Each block's own Shape and its four neighbours', the ones beyond the border read as 0.
void BM_ReadFiveShapes(benchmark::State& state) {
    Level level = FullGrid();
    const auto& grid = level.Grid;
    for (auto _ : state) {
        unsigned sum = 0;
        for (int y = 0; y < GridSize; ++y) {
            for (int x = 0; x < GridSize; ++x) {
                const auto at = static_cast<std::size_t>(y * GridSize + x);
                sum += grid[at].Shape;
                sum += y > 0 ? grid[at - GridSize].Shape : 0;
                sum += x > 0 ? grid[at - 1].Shape : 0;
                sum += x < GridSize - 1 ? grid[at + 1].Shape : 0;
                sum += y < GridSize - 1 ? grid[at + GridSize].Shape : 0;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadFiveShapes);

}  // namespace
}  // namespace tavrok
