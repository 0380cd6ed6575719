// The cost of one autosave on a full level (every block in use, a full message table): the
// bytes of the recovery file, and the whole safe write into a directory (temporary file, the
// flush to disk, the rename), which is what the editor pays every minute of unsaved work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "EditorLevels.h"
#include "core/RecoveryFile.h"

namespace tavrok {
namespace {

void BM_RecoveryBytesOfFullLevel(benchmark::State& state) {
    const Level level = FullLevel();
    const PluginList plugins;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = RecoveryToBytes("/home/me/levels/castle.lev", level, plugins);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecoveryBytesOfFullLevel)->Unit(benchmark::kMicrosecond);

// The whole autosave, into a directory of the temporary directory.
void BM_AutosaveOfFullLevel(benchmark::State& state) {
    const Level level = FullLevel();
    const PluginList plugins;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "tavrok-bench-autosave";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "castle.lev.0000000000000000.recovery").string();
    for (auto _ : state) {
        if (!WriteRecoveryFile(path, "/home/me/levels/castle.lev", level, plugins).Ok()) {
            state.SkipWithError("the recovery file could not be written");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AutosaveOfFullLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadRecoveryOfFullLevel(benchmark::State& state) {
    const PluginList plugins;
    const std::string file = RecoveryToBytes("/home/me/levels/castle.lev", FullLevel(), plugins);
    const Level blank(EditorMessageSlots);
    for (auto _ : state) {
        auto recovery = RecoveryFromBytes(file, plugins, blank);
        benchmark::DoNotOptimize(recovery);
    }
}
BENCHMARK(BM_ReadRecoveryOfFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
