// The block's own pieces, written through a plug-in one switch at a time. The start pad is
// never written through a plug-in.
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
    if (s.Floor && architecture <= 6) WriteFloor(run, x, y);
    if (s.Doors) {
        WriteDoorFrame(run, x, y);
        if (object == 31 || object == 32) WriteTeleporterFrame(run, x, y);
    }
    // Lights, sounds, items and monsters have no brushes of their own in this pass.
    if (s.Architecture && architecture != 0) WriteArchitecture(run, x, y);
    if (s.Traps && block.Baddie == 2) WriteShooterHousing(run, x, y);
}

void WritePluginBuiltInEntities(Conversion& run, const PluginSwitches& s, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const uint8_t object = block.Object;
    const uint8_t entity = block.Entity;
    const uint8_t baddie = block.Baddie;
    if (s.Doors) {
        if (object >= 25 && object <= 30) {
            WriteDoorPair(run, x, y);
        } else if (object == 31 || object == 32) {
            WriteTeleporter(run, x, y);
        } else if (object > 32) {
            run.console << "Set Button at " << x << "," << y << "\n";
            WriteButton(run, x, y);
        }
    }
    if (s.Lights && block.Light != 0) WriteLight(run, x, y);
    if (s.Sounds && block.Sound != 0) WriteAmbientSound(run, x, y);
    if (s.Items && object >= 1 && object <= 5) WriteHealth(run, x, y);
    if (s.Items && object >= 6 && object <= 24) WriteItem(run, x, y);
    if (s.Monsters && entity >= 1 && entity <= 14) WriteActor(run, x, y);
    // The level exit is written whatever the monsters switch says.
    if (entity == 16) WriteLevelExit(run, x, y);
    if (s.Architecture && block.Architecture == 2) WriteExplosiveBox(run, x, y);
    if (s.Traps && baddie == 1) WriteCrusher(run, x, y);
    if (s.Traps && baddie == 2) WriteSpikeShooter(run, x, y);
}

}  // namespace tavrok
