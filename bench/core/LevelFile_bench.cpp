// LoadLevel of a full level with messages and plug-ins, against reading the same file into
// memory with one read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/LevelFile.h"

namespace tavrok {
namespace {

// The order of the names fixes their numbers: the blocks of FullLevel use 1 to 5 for these five
// entries and 0 for none, so a name added or dropped here needs the 5 there changed too.
PluginList SomePlugins() {
    PluginList plugins;
    for (const char* name : {"TORCH.PLG", "BARREL.PLG", "PILLAR.PLG", "CRATES.PLG", "LAMP.PLG"})
        plugins.Entries[plugins.PluginCount++] = name;
    return plugins;
}

// Every block in use, every seventh with a plug-in, a full message table.
Level FullLevel() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    level.LevelName = "A full level for timing";
    level.NextMap = "e1m2";
    for (int i = 0; i < BlockCount; ++i) {
        Block& block = level.Grid[static_cast<std::size_t>(i)];
        block.Shape = 16;
        block.Light = static_cast<uint8_t>(i % 14);
        block.Object = static_cast<uint8_t>(i % 25);
        // Block 0 gets plug-in 1, block 7 gets 1 + 7 % 5 = 3 and block 14 gets 5; as 7 and 5 share
        // no factor, all five come up in turn.
        block.Plugin = static_cast<uint8_t>(i % 7 == 0 ? 1 + i % 5 : 0);
    }
    // No two messages share a block: message 49 goes to column 50 of row 1, message 50 to column 1
    // of row 2.
    for (int i = 1; i <= EditorMessageSlots; ++i)
        AddMessage(level, i % 50 + 1, i / 50 + 1, 1,
                   "A message of some length for block " + std::to_string(i));
    return level;
}

// Owns one saved level in the temporary directory, under a random name so that runs side by side
// do not collide, and deletes it when destroyed.
class LevelFileOnDisk {
  public:
    LevelFileOnDisk() {
        std::random_device entropy;
        path_ = (std::filesystem::temp_directory_path() /
                 ("tavrok-bench-" + std::to_string(entropy()) + ".lev"))
                    .string();
        SaveLevel(FullLevel(), SomePlugins(), path_);
    }
    ~LevelFileOnDisk() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The file is written on the first call, shared by the benchmarks that read from disk and deleted
// at normal program exit.
const LevelFileOnDisk& File() {
    static const LevelFileOnDisk file;
    return file;
}

void BM_LoadLevel(benchmark::State& state) {
    const PluginList plugins = SomePlugins();
    // One level is loaded over again in every pass, which keeps its construction out of the time.
    Level level(EditorMessageSlots);
    for (auto _ : state) {
        if (LoadLevel(level, plugins, File().Path()) != LoadResultLoaded)
            state.SkipWithError("load");
        benchmark::DoNotOptimize(level.Grid.data());
    }
}
BENCHMARK(BM_LoadLevel);

void BM_ReadFileOnce(benchmark::State& state) {
    // The file must fit in these 65,536 bytes, or the single read would stop short of its end.
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* file = std::fopen(File().Path().c_str(), "rb");
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_ReadFileOnce);

// The parse alone, from bytes already in memory.
void BM_LoadLevelFromBytes(benchmark::State& state) {
    const PluginList plugins = SomePlugins();
    // Saved and parsed with the same plug-in list, before the timed loop starts.
    const std::string bytes = LevelToBytes(FullLevel(), plugins);
    Level level(EditorMessageSlots);
    for (auto _ : state) {
        LoadLevelFromBytes(level, plugins,
                           {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        benchmark::DoNotOptimize(level.Grid.data());
    }
}
BENCHMARK(BM_LoadLevelFromBytes);

}  // namespace
}  // namespace tavrok
