// Any text as a plug-in file: read into memory, then replayed in both passes, with and without
// the block's own pieces, in the three plug-in modes, on blocks at the grid's corner and in
// a small room. A missing number must end in a ConversionFailure, nothing else.
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "Conversion.h"
#include "ConversionFailure.h"
#include "PluginRunner.h"
#include "core/WallShapes.h"

using namespace tavrok;

namespace {
class NullBuffer : public std::streambuf {
  protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

Level MakeLevel() {
    Level level(ConverterMessageSlots);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) SetBlockField(level, BlockField::Shape, 1, x, y);
    const auto set = [&](BlockField field, int value, int x, int y) {
        SetBlockField(level, field, value, x, y);
    };
    set(BlockField::Object, 33, 1, 1);  // a button
    set(BlockField::Light, 3, 1, 1);
    set(BlockField::Architecture, 3, 2, 2);
    set(BlockField::Plugin, 1, 2, 2);
    set(BlockField::Object, 25, 2, 2);  // a door
    set(BlockField::Baddie, 2, 3, 3);
    set(BlockField::Entity, 16, 3, 3);
    ClassifyWallShapes(level);
    return level;
}

void Replay(Conversion& run) {
    const int blocks[][2] = {{1, 1}, {2, 2}, {3, 3}, {50, 50}};
    for (uint8_t mode = 1; mode <= 3; ++mode) {
        run.PluginMode = mode;
        for (const auto& block : blocks) {
            const BuiltIns builtIns = mode == 1 ? BuiltIns::With : BuiltIns::Without;
            try {
                RunPluginBrushes(run, "FUZZ.PLG", builtIns, block[0], block[1]);
            } catch (const ConversionFailure&) {
            }
            try {
                RunPluginEntities(run, "FUZZ.PLG", builtIns, block[0], block[1]);
            } catch (const ConversionFailure&) {
            }
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Level level = MakeLevel();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StyleTable styles;
    styles.MutableSlot(1).CeilingHeight = size % 2 ? 65535 : 175;
    Settings settings;
    PluginList plugins;
    NullBuffer sink;
    std::ostream out(&sink);
    MapWriter map(out);
    Random random(1);
    Conversion run(level, styles, settings, plugins, map, random, out);
    const LoadedPlugin& plugin = run.pluginFiles.Keep("FUZZ.PLG", "FUZZ.PLG", text);
    // A pass that read to its end has no failure; one that stopped names a line of the file.
    for (const PluginPass* pass : {&plugin.File.Brushes, &plugin.File.Entities})
        if (pass->Failure && (pass->Failure->Line < 1 || pass->Failure->Line > int(size) + 1))
            std::abort();
    Replay(run);
    return 0;
}
