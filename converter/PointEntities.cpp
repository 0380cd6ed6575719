// Point entities: explosive box, lights, ambient sounds, health packs, items, player starts and
// monsters.
#include "Entities.h"
#include "EntityTables.h"

namespace tavrok {
namespace {

struct Centre {
    int32_t X = 0;
    int32_t Y = 0;
};
Centre CentreOf(int x, int y) { return {BlockCentre(x), BlockCentre(y)}; }

void WriteHealthPack(Conversion& run, const char* spawnflags, int32_t x, int32_t y) {
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", "item_health");
    if (spawnflags != nullptr) run.map.WriteKeyValue("spawnflags", spawnflags);
    run.map.WriteOrigin(x, y, 50, OriginEnd::AtQuote);
    run.map.WriteKeyValue("angle", "90");
    run.map.WriteLine("}");
}

}  // namespace

void WriteExplosiveBox(Conversion& run, int x, int y) {
    if (BlockAt(run.level, x, y).Architecture != 2) return;
    const Centre c = CentreOf(x, y);
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", "misc_explobox");
    run.map.WriteOrigin(c.X, c.Y, 90, OriginEnd::TrailingBlank);
    run.map.WriteLine("}");
}

void WriteLight(Conversion& run, int x, int y) {
    // Light codes above 13 name no light: no entity.
    const auto kind = LightTable(BlockAt(run.level, x, y).Light, run.random);
    if (!kind) return;
    const Centre c = CentreOf(x, y);
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", kind->classname);
    run.map.WriteOrigin(c.X, c.Y, 120, OriginEnd::TrailingBlank);
    run.map.WriteKeyValue("light", kind->brightness);
    run.map.WriteKeyValue("style", kind->style);
    run.map.WriteKeyValue("angle", "90");
    run.map.WriteLine("}");
}

void WriteAmbientSound(Conversion& run, int x, int y) {
    // Sound codes above 8 name no sound: no entity.
    const std::string_view classname = SoundClassname(BlockAt(run.level, x, y).Sound, run.random);
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X, c.Y, 75, OriginEnd::TrailingBlank);
    run.map.WriteKeyValue("angle", "90");
    run.map.WriteLine("}");
}

void WriteHealth(Conversion& run, int x, int y) {
    const Centre c = CentreOf(x, y);
    switch (BlockAt(run.level, x, y).Object) {
        case 1:  // 15 points
            WriteHealthPack(run, "1", c.X, c.Y);
            break;
        case 2:  // 25 points
            WriteHealthPack(run, "0", c.X, c.Y);
            break;
        case 3:  // 40 points: a small and a normal pack
            WriteHealthPack(run, "1", c.X - 25, c.Y - 20);
            WriteHealthPack(run, nullptr, c.X + 25, c.Y + 20);
            break;
        case 4:  // 75 points: three normal packs
            WriteHealthPack(run, nullptr, c.X - 25, c.Y - 20);
            WriteHealthPack(run, nullptr, c.X + 25, c.Y - 20);
            WriteHealthPack(run, nullptr, c.X, c.Y + 20);
            break;
        case 5:  // mega health
            WriteHealthPack(run, "2", c.X, c.Y);
            break;
        default:
            break;
    }
}

void WriteItem(Conversion& run, int x, int y) {
    const std::string_view classname = ItemClassname(BlockAt(run.level, x, y).Object);
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X, c.Y, 90, OriginEnd::AtQuote);
    run.map.WriteLine("}");
}

void WriteActor(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const std::string_view classname = ActorClassname(block.Entity);
    if (classname.empty()) return;
    const Centre c = CentreOf(x, y);
    const int32_t z = block.Entity <= 2 ? 50 : 90;  // player starts stand lower than monsters
    run.map.WriteLine("{");
    run.map.WriteKeyValue("classname", classname);
    run.map.WriteOrigin(c.X, c.Y, z, OriginEnd::TrailingBlank);
    // A facing code outside 1..4 names no angle: the line is left out (Quake then faces east).
    if (const auto angle = AngleTable(block.Angle)) run.map.WriteKeyValue("angle", *angle);
    run.map.WriteLine("}");
}

}  // namespace tavrok
