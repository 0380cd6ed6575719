// The block's own pieces, written through a plug-in one switch at a time. The start pad is
// never written through a plug-in.
#include "../core/BlockCodes.h"
#include "Architecture.h"
#include "BlockGeometry.h"
#include "Conversion.h"
#include "Entities.h"
#include "PluginRunner.h"

namespace tavrok {

void WritePluginBuiltInBrushes(Conversion& run, const PluginSwitches& s, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const uint8_t architecture = block.Architecture;
    const uint8_t object = block.Object;
    if (s.Ceiling) WriteCeiling(run, x, y);
    if (s.Walls) WriteWalls(run, x, y);
    if (s.Floor && !ReplacesFloor(architecture)) WriteFloor(run, x, y);
    if (s.Doors) {
        WriteDoorFrame(run, x, y);
        if (IsTeleporter(object)) WriteTeleporterFrame(run, x, y);
    }
    // Lights, sounds, items and monsters have no brushes of their own in this pass.
    if (s.Architecture && architecture != architecture_code::None) WriteArchitecture(run, x, y);
    if (s.Traps && block.Baddie == baddie_code::Shooter) WriteShooterHousing(run, x, y);
}

void WritePluginBuiltInEntities(Conversion& run, const PluginSwitches& s, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const uint8_t object = block.Object;
    const uint8_t entity = block.Entity;
    const uint8_t baddie = block.Baddie;
    if (s.Doors) {
        if (IsDoor(object)) {
            WriteDoorPair(run, x, y);
        } else if (IsTeleporter(object)) {
            WriteTeleporter(run, x, y);
        } else if (IsButton(object)) {
            run.console << "Set Button at " << x << "," << y << "\n";
            WriteButton(run, x, y);
        }
    }
    if (s.Lights && block.Light != 0) WriteLight(run, x, y);
    if (s.Sounds && block.Sound != 0) WriteAmbientSound(run, x, y);
    if (s.Items && IsHealth(object)) WriteHealth(run, x, y);
    if (s.Items && IsPickup(object)) WriteItem(run, x, y);
    if (s.Monsters && IsActor(entity)) WriteActor(run, x, y);
    // The level exit is written whatever the monsters switch says.
    if (entity == entity_code::EndOfLevel) WriteLevelExit(run, x, y);
    if (s.Architecture && block.Architecture == architecture_code::ExplosiveBox)
        WriteExplosiveBox(run, x, y);
    if (s.Traps && baddie == baddie_code::Splat) WriteCrusher(run, x, y);
    if (s.Traps && baddie == baddie_code::Shooter) WriteSpikeShooter(run, x, y);
}

}  // namespace tavrok
