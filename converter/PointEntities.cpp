// Point entities: explosive box, lights, ambient sounds, health packs, items, player starts and
// monsters.
#include "../core/BlockCodes.h"
#include "Entities.h"
#include "EntityPlacement.h"
#include "EntityTables.h"

namespace tavrok {
namespace {

struct Centre {
    int32_t X = 0;
    int32_t Y = 0;
};
Centre CentreOf(int x, int y) { return {BlockCentre(x), BlockCentre(y)}; }

// Writes one pack at a position already worked out by WriteHealth. A null spawnflags leaves the
// key out altogether rather than writing an empty value.
void WriteHealthPack(Conversion& run, const char* spawnflags, int32_t x, int32_t y) {
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "item_health");
    if (spawnflags != nullptr) run.map.WriteKeyValue("spawnflags", spawnflags);
    run.map.WriteOrigin(x, y, HealthHeight, OriginEnd::AtQuote);
    run.map.WriteKeyValue("angle", "90");
    run.map.EndEntity();
}

}  // namespace

void WriteExplosiveBox(Conversion& run, int x, int y) {
    if (BlockAt(run.level, x, y).Architecture != architecture_code::ExplosiveBox) return;
    const Centre c = CentreOf(x, y);
    // PlaceBlockEntities lays out the block's entities together, and each writer takes its own
    // part: the box here, items in WriteHealth and WriteItem, actor in WriteActor. The offset is
    // added to the block's centre.
    const Offset o = PlaceBlockEntities(run, x, y).explosiveBox;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "misc_explobox");
    // The origin's ending differs by entity: AtQuote for health and items, TrailingBlank for the
    // box, lights, sounds and actors. Keep the argument when copying a writer.
    run.map.WriteOrigin(c.X + o.dx, c.Y + o.dy, ItemHeight, OriginEnd::TrailingBlank);
    run.map.EndEntity();
}

void WriteLight(Conversion& run, int x, int y) {
    // Light codes above 13 name no light: no entity.
    const auto kind = LightTable(BlockAt(run.level, x, y).Light, run.random);
    // The lookup is made once and kept, since it is given run.random: classname, brightness and
    // style must come from the same answer.
    if (!kind) return;
    const Centre c = CentreOf(x, y);
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", kind->classname);
    run.map.WriteOrigin(c.X, c.Y, 120, OriginEnd::TrailingBlank);
    run.map.WriteKeyValue("light", kind->brightness);
    run.map.WriteKeyValue("style", kind->style);
    run.map.WriteKeyValue("angle", "90");
    run.map.EndEntity();
}

void WriteAmbientSound(Conversion& run, int x, int y) {
    // Sound codes above 8 name no sound: no entity.
    const std::string_view classname = SoundClassname(BlockAt(run.level, x, y).Sound, run.random);
    // Tested before BeginEntity, so a block without a sound leaves no empty entity in the map.
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X, c.Y, 75, OriginEnd::TrailingBlank);
    run.map.WriteKeyValue("angle", "90");
    run.map.EndEntity();
}

void WriteHealth(Conversion& run, int x, int y) {
    const auto packs = HealthPacks(BlockAt(run.level, x, y).Object);
    if (packs.empty()) return;
    const BlockLayout layout = PlaceBlockEntities(run, x, y);
    const Centre c = CentreOf(x, y);
    // Pack i takes slot i of the layout, so items needs at least as many slots as the longest pack
    // list. Two offsets add up: with the centre at 225, a pack dx of -16 and a slot dx of 10 give
    // x = 219.
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Offset o = layout.items[i];
        WriteHealthPack(run, packs[i].spawnflags, c.X + packs[i].dx + o.dx,
                        c.Y + packs[i].dy + o.dy);
    }
}

void WriteItem(Conversion& run, int x, int y) {
    const std::string_view classname = ItemClassname(BlockAt(run.level, x, y).Object);
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    // A single item takes the first slot, the one the first health pack would use.
    const Offset o = PlaceBlockEntities(run, x, y).items[0];
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X + o.dx, c.Y + o.dy, ItemHeight, OriginEnd::AtQuote);
    run.map.EndEntity();
}

void WriteActor(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    // Player starts and monsters share the Entity code and this writer; a code without a classname
    // writes nothing.
    const std::string_view classname = ActorClassname(block.Entity);
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    const Offset o = PlaceBlockEntities(run, x, y).actor;
    // Player starts stand lower than monsters.
    const int32_t z = IsMonster(block.Entity) ? MonsterHeight : PlayerStartHeight;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X + o.dx, c.Y + o.dy, z, OriginEnd::TrailingBlank);
    // A facing code outside 1..4 names no angle: the line is left out (Quake then faces east).
    if (const auto angle = AngleTable(block.Angle)) run.map.WriteKeyValue("angle", *angle);
    run.map.EndEntity();
}

}  // namespace tavrok
