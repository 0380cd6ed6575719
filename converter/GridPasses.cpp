/*
 * Turns a loaded level into map text by walking the grid twice, once for the world's brushes and
 * once for the other entities. WriteMap frames both walks: the brush pass runs while worldspawn is
 * open, the entity pass after it is closed. In either pass a block goes to the plug-ins first, and
 * the built-in pieces are written from here only when no plug-in handled it. Level, style,
 * settings and output all travel in the one Conversion.
 */
#include "GridPasses.h"

#include <bitset>

#include "../core/BlockCodes.h"
#include "../core/Text.h"
#include "Architecture.h"
#include "BlockGeometry.h"
#include "Entities.h"
#include "PluginRunner.h"
#include "ThemeTables.h"

namespace tavrok {
namespace {

enum class Pass { Brushes, Entities };

void RunPlugin(Conversion& run, Pass pass, uint8_t mode, std::string_view fileName,
               BuiltIns builtIns, int x, int y) {
    // Set before the run and not put back after it, so between runs the mode is that of the last
    // plug-in started here.
    run.PluginMode = mode;
    if (pass == Pass::Brushes) {
        RunPluginBrushes(run, fileName, builtIns, x, y);
    } else {
        RunPluginEntities(run, fileName, builtIns, x, y);
    }
}

// Whether the style sets a plug-in and an extra: looked up once a pass, not for every block.
struct StyleSwitches {
    explicit StyleSwitches(const Style& style)
        : plugin(StylePluginSet(style)), extra(NamesExtra(style.StyleExtra.view())) {}
    bool plugin = false;
    bool extra = false;
};

// Rules 1 to 3 of both passes; false when no plug-in handles the block.
bool RunBlockPlugins(Conversion& run, Pass pass, const StyleSwitches& switches, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const bool extraApplies = block.Architecture == architecture_code::StyleExtra && switches.extra;
    // Most blocks of most levels have none of the three.
    if (!switches.plugin && !HasPlugin(block) && !extraApplies) return false;
    const std::string_view blockPlugin = run.plugins.Name(block.Plugin);
    const std::string_view extra = run.style.StyleExtra.view();
    // The first plug-in run of a block gets BuiltIns::With, later ones get Without. A block with a
    // shape, its own plug-in and the extra, in a style with a plug-in, has three runs: style With,
    // block Without, extra Without. With Shape 0 the style's plug-in is passed over, and the
    // block's own runs first, With.
    if (block.Shape != 0 && switches.plugin) {
        RunPlugin(run, pass, PluginModeStyle, run.style.StylePlugin.view(), BuiltIns::With, x, y);
        if (HasPlugin(block)) {
            RunPlugin(run, pass, PluginModeBlock, blockPlugin, BuiltIns::Without, x, y);
        }
        if (extraApplies) RunPlugin(run, pass, PluginModeExtra, extra, BuiltIns::Without, x, y);
        return true;
    }
    if (HasPlugin(block)) {
        RunPlugin(run, pass, PluginModeBlock, blockPlugin, BuiltIns::With, x, y);
        if (extraApplies) RunPlugin(run, pass, PluginModeExtra, extra, BuiltIns::Without, x, y);
        return true;
    }
    if (extraApplies) {
        RunPlugin(run, pass, PluginModeExtra, extra, BuiltIns::With, x, y);
        return true;
    }
    // Reached when only the style has a plug-in and the block's Shape is 0: the caller then writes
    // the built-in pieces.
    return false;
}

void WriteBuiltInEntities(Conversion& run, int x, int y) {
    // Not an else-chain: a block with a light, a sound and an actor writes all three, in this
    // order.
    const Block& block = BlockAt(run.level, x, y);
    if (block.Architecture == architecture_code::ExplosiveBox) WriteExplosiveBox(run, x, y);
    if (block.Light != 0) WriteLight(run, x, y);
    if (block.Sound != 0) WriteAmbientSound(run, x, y);
    if (IsHealth(block.Object)) WriteHealth(run, x, y);
    if (IsPickup(block.Object)) WriteItem(run, x, y);
    if (IsDoor(block.Object)) WriteDoorPair(run, x, y);
    if (IsTeleporter(block.Object)) WriteTeleporter(run, x, y);
    if (IsButton(block.Object)) WriteButton(run, x, y);
    if (IsActor(block.Entity)) WriteActor(run, x, y);
    if (block.Entity == entity_code::EndOfLevel) WriteLevelExit(run, x, y);
    if (block.Baddie == baddie_code::Splat) WriteCrusher(run, x, y);
    if (block.Baddie == baddie_code::Shooter) WriteSpikeShooter(run, x, y);
}

void WriteBlockBrushes(Conversion& run, const StyleSwitches& switches, int x, int y) {
    if (!RunBlockPlugins(run, Pass::Brushes, switches, x, y)) WriteBuiltInBrushes(run, x, y);
}

void WriteBlockEntities(Conversion& run, const StyleSwitches& switches, int x, int y) {
    if (!RunBlockPlugins(run, Pass::Entities, switches, x, y)) WriteBuiltInEntities(run, x, y);
}

// The blocks that some message slot names, in use or not: the only ones worth looking up the
// level's messages for, which a whole pass would otherwise do 2500 times.
std::bitset<BlockCount> BlocksNamedByMessages(const Level& level) {
    std::bitset<BlockCount> named;
    for (int i = 1; i <= level.Messages.Capacity(); ++i) {
        const MessageEntry& entry = level.Messages.Slot(i);
        // A slot whose position is off the grid is skipped, as it has no bit to set; two slots
        // naming one block share its bit.
        if (OnGrid(entry.Column, entry.Row)) named.set(GridIndex(entry.Column, entry.Row));
    }
    return named;
}

// Positions count from 1 and the row moves slowest: (1,1), (2,1) up to (50,1), then (1,2). The
// order of the text in the map follows from this.
template <typename PerBlock>
void WalkGrid(Conversion& run, PerBlock perBlock) {
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) perBlock(run, x, y);
    }
}

}  // namespace

void WriteBuiltInBrushes(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    // Only the shell depends on Shape; the pieces after it have their own tests, so a block
    // without a shape can still get them.
    if (block.Shape != 0 && !ReplacesFloor(block.Architecture)) {
        WriteRoomShell(run, x, y, WithFloor::Yes, WithCeiling::Yes);
    }
    if (IsTeleporter(block.Object)) WriteTeleporterFrame(run, x, y);
    if (block.Baddie == baddie_code::Shooter) WriteShooterHousing(run, x, y);
    if (block.Architecture != architecture_code::None) WriteArchitecture(run, x, y);
    if (block.Entity == entity_code::PlayerStart) WriteStartPad(run, x, y);
    WriteDoorFrame(run, x, y);
}

bool StylePluginSet(const Style& style) { return NamesPlugin(style.StylePlugin.view()); }

// The same test as RunBlockPlugins makes with its switches; the two have to agree.
bool ExtraApplies(const Conversion& run, int x, int y) {
    return BlockAt(run.level, x, y).Architecture == architecture_code::StyleExtra &&
           NamesExtra(run.style.StyleExtra.view());
}

void BrushPassBlock(Conversion& run, int x, int y) {
    // For a single block the style is looked up at each call, so a style changed between calls
    // takes effect.
    WriteBlockBrushes(run, StyleSwitches(run.style), x, y);
}

void EntityPassBlock(Conversion& run, int x, int y) {
    WriteMessageTrigger(run, x, y);  // whatever the rest of the block holds
    WriteBlockEntities(run, StyleSwitches(run.style), x, y);
}

void BrushPass(Conversion& run) {
    const StyleSwitches switches(run.style);
    WalkGrid(run, [&switches](Conversion& pass, int x, int y) {
        WriteBlockBrushes(pass, switches, x, y);
    });
}

void EntityPass(Conversion& run) {
    const StyleSwitches switches(run.style);
    // Taken once before the walk, so it holds only while nothing changes the level's messages
    // during the pass.
    const std::bitset<BlockCount> named = BlocksNamedByMessages(run.level);
    WalkGrid(run, [&switches, &named](Conversion& pass, int x, int y) {
        if (named[GridIndex(x, y)]) WriteMessageTrigger(pass, x, y);
        WriteBlockEntities(pass, switches, x, y);
    });
}

void WriteMap(Conversion& run) {
    MapWriter& map = run.map;
    MapWriter::Hold hold(map);  // a map is tens of thousands of short lines
    map.WriteLine("// Map done with Tavrok Vimbel v0.6");
    map.WriteLine("");
    map.BeginEntity();
    map.WriteKeyValue("classname", "worldspawn");
    map.WriteKeyValue("wad", run.settings.WadFile.view());
    map.WriteKeyValue("message", run.level.LevelName.view());
    map.WriteKeyValue("worldtype", WorldType(run.style.Theme));
    map.WriteKeyValue("light", WorldLight(run.style.Theme));
    // Has to stay between BeginEntity and EndEntity: a brush belongs to the entity whose braces
    // enclose it.
    BrushPass(run);
    map.EndEntity();
    EntityPass(run);
    map.WriteLine("");
    map.WriteLine("// Map Done");
    // Hands on the text still held and lets a failed write reach the caller as MapWriteError,
    // which the destructor of Hold would swallow.
    hold.Release();
}

}  // namespace tavrok
