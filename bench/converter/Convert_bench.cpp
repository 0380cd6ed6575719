// Converting a full 50 x 50 level against writing the same number of bytes to the same kind of
// file: the conversion should cost no more than a few times the bare write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "Conversion.h"
#include "GridPasses.h"
#include "MapOutputFile.h"
#include "core/Level.h"
#include "core/WallShapes.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;

// Every block holds a light, a sound, an item or a monster in turn; a message on every tenth
// block while the converter's message table has room (100 messages).
Level FullLevel() {
    Level level(ConverterMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            Block& block = *MutableBlockAt(level, x, y);
            block.Shape = 1;
            const int n = (y - 1) * GridSize + x;
            switch (n % 4) {
                case 0:
                    block.Light = static_cast<uint8_t>(1 + n % 13);
                    break;
                case 1:
                    block.Sound = static_cast<uint8_t>(1 + n % 8);
                    break;
                case 2:
                    block.Object = static_cast<uint8_t>(1 + n % 24);
                    break;
                default:
                    block.Entity = static_cast<uint8_t>(1 + n % 14);
                    break;
            }
            if (n % 10 == 0 && level.Messages.MessageCount <= level.Messages.Capacity()) {
                AddMessage(level, x, y, static_cast<uint8_t>(1 + n % 3), "A message on this block");
            }
        }
    }
    ClassifyWallShapes(level);
    return level;
}

struct BenchRun {
    Level level = FullLevel();
    StyleTable styles;
    Settings settings;
    PluginList plugins;
    Random random{1};
    std::ostringstream console;
    fs::path target = fs::temp_directory_path() /
                      ("tavrok-bench-" + std::to_string(std::random_device{}()) + ".map");
    BenchRun() { SetStyleDefaults(styles); }
    ~BenchRun() { fs::remove(target); }

    std::size_t Convert() {
        MapOutputFile file(target.string());
        MapWriter writer(file.Stream());
        Conversion run(level, styles, settings, plugins, writer, random, console);
        WriteMap(run);
        file.Commit();
        return static_cast<std::size_t>(fs::file_size(target));
    }
};

void BM_ConvertFullLevel(benchmark::State& state) {
    BenchRun bench;
    std::size_t bytes = 0;
    for (auto _ : state) bytes = bench.Convert();
    state.counters["map_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ConvertFullLevel)->Unit(benchmark::kMillisecond);

// The same bytes, written through the same new-file-and-rename path in 4 KiB pieces.
void BM_WriteSameBytes(benchmark::State& state) {
    BenchRun bench;
    bench.Convert();
    std::string text(static_cast<std::size_t>(fs::file_size(bench.target)), 'x');
    for (auto _ : state) {
        MapOutputFile file(bench.target.string());
        for (std::size_t at = 0; at < text.size(); at += 4096) {
            file.Stream().write(
                text.data() + at,
                static_cast<std::streamsize>(std::min<std::size_t>(4096, text.size() - at)));
        }
        file.Commit();
    }
    state.counters["map_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrok
