#pragma once
// The two walks over the grid: world brushes into worldspawn, then every other entity. Both
// visit rows 1..50 and, within a row, columns 1..50.
#include "Conversion.h"

namespace tavrok {

// StylePlugin is not empty and not "*noplug" in any letter case.
bool StylePluginSet(const Style& style);
// The block's Architecture is 3 and StyleExtra is not "*noxtra" in any letter case.
bool ExtraApplies(const Conversion& run, int x, int y);

// The block's own world pieces when no plug-in dresses it: room shell, teleporter frame, shooter
// housing, architecture, start pad and door frame, in that order.
void WriteBuiltInBrushes(Conversion& run, int x, int y);

void BrushPassBlock(Conversion& run, int x, int y);
void EntityPassBlock(Conversion& run, int x, int y);
void BrushPass(Conversion& run);
void EntityPass(Conversion& run);

// The header, worldspawn with the brush pass, the entity pass and the trailer.
void WriteMap(Conversion& run);

}  // namespace tavrok
