// A full 50 x 50 level converted without a plug-in and under a style plug-in of ten brush
// records and three entity records, each run from a fresh conversion writing its .map file as
// gridbake does (so the plug-in file is read and parsed in every run, as gridbake does once).
// The plug-in run should stay within twice the plain one. BM_ReadPluginFile is the cost of
// reading the file once: reading it for every block and pass, as the DOS converter did, would
// cost 5,000 times that.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "Conversion.h"
#include "GridPasses.h"
#include "MapOutputFile.h"
#include "PluginFile.h"
#include "core/WallShapes.h"

namespace tavrok {
namespace {

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

std::string Box(std::string_view condition, std::string_view x1, std::string_view y1,
                std::string_view z1, std::string_view x2, std::string_view y2, std::string_view z2,
                std::string_view texture) {
    return Lines({"--", "1", condition, x1, y1, z1, x2, y2, z2, texture});
}

std::string SixFace(std::string_view condition, int x1, int y1, int z1, int x2, int y2, int z2,
                    std::string_view texture) {
    std::string text = Lines({"--", "2", condition});
    const int corners[6][9] = {
        {x1, y2, z2, x2, y2, z2, x2, y1, z2}, {x2, y2, z2, x2, y2, z1, x2, y1, z1},
        {x2, y2, z1, x1, y2, z1, x1, y1, z1}, {x1, y2, z1, x1, y2, z2, x1, y1, z2},
        {x1, y1, z2, x2, y1, z2, x2, y1, z1}, {x1, y2, z2, x1, y2, z1, x2, y2, z1}};
    for (const auto& face : corners) {
        std::string line;
        for (int point = 0; point < 3; ++point)
            line += "( " + std::to_string(face[point * 3]) + " " +
                    std::to_string(face[point * 3 + 1]) + " " +
                    std::to_string(face[point * 3 + 2]) + " ) ";
        text += Lines({line + std::string(texture) + " 0 8 0 1 1"});
    }
    return text;
}

// The trimmed hall of the examples and a little more: skirting and cornice on every wall, a
// beam through every block, a lamp bracket on the row - 1 walls; a light, a sound and a named
// marker in every block. Silent, the same ten records carry a condition that the style's
// plug-in never meets and there are no entity records: the map is that of the level without
// a plug-in, and what the run costs more is the plug-in's own work.
std::string BenchPlugin(bool silent = false) {
    std::string text = Lines({"2", "bench: trims, beams, three entities", "-", "-", "1", "1", "1",
                              "1", "1", "1", "1", "1", "1", "1", "-- brushes --", "10"});
    const auto keep = [silent](std::string_view condition) {
        return silent ? std::string_view("%NONORTHPLG") : condition;
    };
    text += SixFace(keep("%NONORTHBLK"), 0, 144, 15, 150, 150, 23, "metal1_2");
    text += SixFace(keep("%NOSOUTHBLK"), 0, 0, 15, 150, 6, 23, "metal1_2");
    text += Box(keep("%NOWESTBLK"), "144", "0", "15", "150", "150", "23", "metal1_2");
    text += Box(keep("%NOEASTBLK"), "0", "0", "15", "6", "150", "23", "metal1_2");
    text += Box(keep("%NONORTHBLK"), "0", "142", "%CEIHEI - 8", "150", "150", "%CEIHEI", "%WALLS");
    text += Box(keep("%NOSOUTHBLK"), "0", "0", "%CEIHEI - 8", "150", "8", "%CEIHEI", "%WALLS");
    text += Box(keep("%NOWESTBLK"), "142", "0", "%CEIHEI - 8", "150", "150", "%CEIHEI", "%WALLS");
    text += Box(keep("%NOEASTBLK"), "0", "0", "%CEIHEI - 8", "8", "150", "%CEIHEI", "%WALLS");
    text += Box(keep("%NORMAL"), "0", "68", "%CEIHEI - 12", "150", "82", "%CEIHEI", "wood1_1");
    text += Box(keep("%NOSOUTHBLK"), "67", "0", "100", "83", "10", "116", "metal1_2");
    if (silent) return text + Lines({"-- entities --", "0", "--"});
    text += Lines({"-- entities --", "3",          "--",       "1",       "light", "origin",
                   "75 75 %CEIHEI",  "light",      "150",      "%ENDKEY", "--",    "2",
                   "ambient_drip",   "origin",     "75 75 64", "%ENDKEY", "--",    "3",
                   "info_null",      "targetname", "spot",     "%ENDKEY", "--"});
    return text;
}

// Every block holds a light, a sound, an item or a monster in turn.
Level FullLevel() {
    Level level(ConverterMessageSlots);
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            Block& block = *MutableBlockAt(level, x, y);
            block.Shape = 1;
            const int n = (y - 1) * GridSize + x;
            if (n % 4 == 0) block.Light = static_cast<uint8_t>(1 + n % 13);
            if (n % 4 == 1) block.Sound = static_cast<uint8_t>(1 + n % 8);
            if (n % 4 == 2) block.Object = static_cast<uint8_t>(1 + n % 24);
            if (n % 4 == 3) block.Entity = static_cast<uint8_t>(1 + n % 14);
        }
    }
    ClassifyWallShapes(level);
    return level;
}

struct BenchFiles {
    BenchFiles() {
        std::random_device entropy;
        dir = std::filesystem::temp_directory_path() /
              ("tavrok-plg-bench-" + std::to_string(entropy()));
        std::filesystem::create_directory(dir);
        std::ofstream(dir / "BENCH.PLG", std::ios::binary) << BenchPlugin();
        std::ofstream(dir / "SILENT.PLG", std::ios::binary) << BenchPlugin(true);
        settings.PluginDir = dir.string() + "/";
    }
    ~BenchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    Level level = FullLevel();
    Settings settings;
    PluginList plugins;
};

void ConvertFullLevel(benchmark::State& state, std::string_view stylePlugin) {
    BenchFiles files;
    StyleTable styles;
    styles.MutableSlot(1).StylePlugin = stylePlugin;
    const std::string target = (files.dir / "full.map").string();
    for (auto _ : state) {
        MapOutputFile file(target);
        MapWriter map(file.Stream());
        std::ostringstream console;
        Random random(1);
        Conversion run(files.level, styles, files.settings, files.plugins, map, random, console);
        WriteMap(run);
        file.Commit();
    }
    state.counters["map_bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

void BM_FullLevelWithoutPlugin(benchmark::State& state) { ConvertFullLevel(state, "*noplug"); }
void BM_FullLevelWithStylePlugin(benchmark::State& state) { ConvertFullLevel(state, "BENCH.PLG"); }

void BM_FullLevelWithSilentStylePlugin(benchmark::State& state) {
    ConvertFullLevel(state, "SILENT.PLG");
}

void BM_ReadPluginFile(benchmark::State& state) {
    const std::string text = BenchPlugin();
    for (auto _ : state) benchmark::DoNotOptimize(ReadPluginFile(text));
}

BENCHMARK(BM_FullLevelWithoutPlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLevelWithStylePlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLevelWithSilentStylePlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPluginFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrok
