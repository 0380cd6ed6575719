#pragma once
// The entities of one block other than worldspawn: point entities for items, monsters, player
// starts, lights, sounds and the explosive box; brush entities for doors, buttons, teleporters,
// traps, messages and the level exit. Each writer writes complete entities, "{" to "}", for
// the block at column x, row y, and nothing when the block's code is not one it covers.
#include "Conversion.h"

namespace tavrok {

void WriteExplosiveBox(Conversion& run, int x, int y);  // Architecture 2
void WriteLight(Conversion& run, int x, int y);         // Light 1..13
void WriteAmbientSound(Conversion& run, int x, int y);  // Sound 1..8
void WriteHealth(Conversion& run, int x, int y);        // Object 1..5
void WriteItem(Conversion& run, int x, int y);          // Object 6..24
void WriteActor(Conversion& run, int x, int y);         // Entity 1..14

void WriteDoorPair(Conversion& run, int x, int y);    // Object 25..30
void WriteTeleporter(Conversion& run, int x, int y);  // Object 31, 32
void WriteButton(Conversion& run, int x, int y);      // Object above 32

// The trigger_multiple on the floor of a trap block that fires the trap named after it.
void WriteTouchTrigger(Conversion& run, int x, int y, int32_t halfWidth, int sounds, int wait);
void WriteCrusher(Conversion& run, int x, int y);       // Baddie 1
void WriteSpikeShooter(Conversion& run, int x, int y);  // Baddie 2

void WriteMessageTrigger(Conversion& run, int x, int y);  // a message on the block
void WriteLevelExit(Conversion& run, int x, int y);       // Entity 16

}  // namespace tavrok
