#pragma once
// The architecture pieces of a block: window, column, cage and liquid pit.
#include "Conversion.h"

namespace tavrok {

// By the block's Architecture: above 6 a liquid pit (with the room shell, without floor),
// 1 a window, 4 a column, 5 or 6 a cage; other codes write no brushes.
void WriteArchitecture(Conversion& run, int x, int y);
void WriteWindow(Conversion& run, int x, int y);
void WriteColumn(Conversion& run, int x, int y);
void WriteCage(Conversion& run, int x, int y);
void WriteLiquidPit(Conversion& run, int x, int y);

}  // namespace tavrok
