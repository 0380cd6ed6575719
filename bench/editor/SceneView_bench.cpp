// The 3D view of the full 50 x 50 keep level: one frame at 640 x 480 from the centre of the grid
// (it should take less than a display frame, 16.7 ms, on one core), one walk step of V as the
// editor draws it (400 x 400 into the palette), and the scene made anew, as after every change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/LevelFile.h"
#include "editor/scene/LevelScene.h"
#include "editor/scene/PaletteMatch.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;

struct Keep {
    Level level{ConverterMessageSlots};
    StyleTable styles;
    Settings settings;
    PluginList plugins;
    Keep() {
        const fs::path examples = TAVROK_EXAMPLES;
        SetStyleDefaults(styles);
        LoadStyles(styles, (examples / "styles.inf").string());
        settings.PluginDir = (examples / "plug-ins").string() + "/";
        ScanPlugins(plugins, settings);
        ClearGrid(level);
        ResetMessages(level);
        LoadLevel(level, plugins, (examples / "levels" / "keep.lev").string());
    }
    LevelScene Scene() const {
        return BuildLevelScene(level, styles, settings, plugins, TextureColours{});
    }
};

const Keep& KeepLevel() {
    static const Keep keep;
    return keep;
}

void BM_KeepFrame(benchmark::State& state) {
    const LevelScene scene = KeepLevel().Scene();
    SceneRenderer renderer;
    RgbPicture picture{640, 480, {}};
    for (auto _ : state) {
        renderer.Render(scene.View, {EyeOfBlock(25, 25), Facing::North}, picture);
        benchmark::DoNotOptimize(picture.Pixels.data());
    }
    state.counters["faces"] = static_cast<double>(scene.View.Faces.size());
}
BENCHMARK(BM_KeepFrame)->Unit(benchmark::kMillisecond);

// A step east and back in the map view's 400 x 400, each frame put into palette indices.
void BM_KeepWalkStep(benchmark::State& state) {
    const LevelScene scene = KeepLevel().Scene();
    SceneRenderer renderer;
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {uint8_t(i % 64), uint8_t(i / 4 % 64), uint8_t(i / 16 % 64)};
    const PaletteMatch match(palette);
    RgbPicture picture{400, 400, {}};
    std::vector<uint8_t> indices(400 * 400);
    int column = 25;
    for (auto _ : state) {
        column = column == 25 ? 26 : 25;
        renderer.Render(scene.View, {EyeOfBlock(column, 25), Facing::East}, picture);
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = match.Nearest(picture.Pixels[i]);
        benchmark::DoNotOptimize(indices.data());
    }
}
BENCHMARK(BM_KeepWalkStep)->Unit(benchmark::kMillisecond);

void BM_KeepScene(benchmark::State& state) {
    for (auto _ : state) {
        const LevelScene scene = KeepLevel().Scene();
        benchmark::DoNotOptimize(scene.View.Faces.data());
    }
}
BENCHMARK(BM_KeepScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrok
