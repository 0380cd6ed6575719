// Any level file converts into a well-formed map: every brush a box of positive volume, every
// line in its form. The first three bytes choose the style's theme and ceiling height.
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>

#include "Conversion.h"
#include "GridPasses.h"
#include "MapReader.h"
#include "core/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavrok;
    if (size < 3) return 0;
    StyleTable styles;
    SetStyleDefaults(styles);
    Style& style = styles.MutableSlot(1);
    style.Theme = data[0];
    style.CeilingHeight = static_cast<uint16_t>(data[1] << 8 | data[2]);
    ValidateStyles(styles);
    Level level(ConverterMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    const PluginList plugins;  // no plug-ins: the brush and entity passes alone
    LoadLevelFromBytes(level, plugins, std::span<const uint8_t>(data + 3, size - 3));
    level.Style = 1;
    Settings settings;
    std::ostringstream text, console;
    MapWriter writer(text);
    Random random(1);
    Conversion run(level, styles, settings, plugins, writer, random, console);
    WriteMap(run);
    const test::MapFile map = test::ReadMap(text.str());
    for (const test::Entity& entity : map.entities) {
        for (const test::Brush& brush : entity.brushes) brush.ToBox();
    }
    return 0;
}
