// The ceiling traps: the crusher ("Splat") and the spike shooter, each fired by a touch
// trigger on the floor of its block.
#include "BlockTextures.h"
#include "Entities.h"
#include "ThemeTables.h"

namespace tavrok {
namespace {

// The trigger's half width from its size in percent of a block.
constexpr int32_t HalfWidth(int32_t size) { return (size * 150 / 100) / 2; }

}  // namespace

void WriteTouchTrigger(Conversion& run, int x, int y, int32_t halfWidth, int sounds, int wait) {
    const int32_t cx = BlockUnits * x + 75, cy = BlockUnits * y + 75;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "trigger_multiple");
    // The target is the trigger's own block, whose trap carries the same TargetName.
    run.map.WriteKeyValue("target", TargetName(x, y));
    run.map.WriteKeyValue("sounds", sounds);
    run.map.WriteKeyValue("wait", wait);
    run.map.WriteKeyValue("delay", "0");
    run.map.WriteKeyValue("health", "0");
    // For size 75, HalfWidth gives 75 * 150 / 100 = 112, halved to 56, so the trigger is 112 units
    // wide. It is 15 high, from the floor up.
    run.map.WriteBoxBrush(cx - halfWidth, cy - halfWidth, 0, cx + halfWidth, cy + halfWidth, 15,
                          FloorTexture(run, x, y));
    run.map.EndEntity();
}

void WriteCrusher(Conversion& run, int x, int y) {
    if (BlockAt(run.level, x, y).Baddie != 1) return;
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t h = run.style.CeilingHeight;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "func_door");
    run.map.WriteKeyValue("angle", "-2");
    run.map.WriteKeyValue("speed", "700");
    run.map.WriteKeyValue("targetname", TargetName(x, y));
    run.map.WriteKeyValue("sounds", "4");
    run.map.WriteKeyValue("delay", "0");
    run.map.WriteKeyValue("dmg", "60");
    run.map.WriteKeyValue("lip", "20");
    run.map.WriteBoxBrush(bx + 35, by + 35, h - 5, bx + 115, by + 115, h, "COP3_2");
    // The rod makes the door tall enough to travel. With h = 200 the brushes span 195 to 400; less
    // the lip of 20 the door drops 185, so the plate stops about 10 above the floor and the rod's
    // top, at about 215, still reaches past the ceiling.
    run.map.WriteBoxBrush(bx + 70, by + 70, h, bx + 80, by + 80, 2 * h, "METAL1_3");
    run.map.EndEntity();
    // Written after EndEntity, because entities cannot nest.
    WriteTouchTrigger(run, x, y, HalfWidth(75), 4, 1);
}

void WriteSpikeShooter(Conversion& run, int x, int y) {
    if (BlockAt(run.level, x, y).Baddie != 2) return;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "trap_spikeshooter");
    run.map.WriteOrigin(BlockCentre(x), BlockCentre(y), run.style.CeilingHeight - 24,
                        OriginEnd::AtQuote);
    run.map.WriteKeyValue("angle", "-2");
    run.map.WriteKeyValue("targetname", TargetName(x, y));
    // In Quake, spawnflag 2 makes trap_spikeshooter fire lasers instead of spikes.
    if (SpikeShooterFiresLasers(run.style.Theme)) run.map.WriteKeyValue("spawnflags", "2");
    run.map.EndEntity();
    WriteTouchTrigger(run, x, y, HalfWidth(80), 0, 0);
}

}  // namespace tavrok
