#pragma once
// The Current Block Info panel: what the block under the cursor holds, in seven lines (light,
// sound, object, entity, architecture, message, target).
#include <array>
#include <string>

#include "core/Labels.h"
#include "core/Level.h"
#include "platform/Graphics.h"

namespace tavrok {

// The seven values shown for block (column, row). Doors, teleporters and buttons show no
// object and the end of level no entity: they have no label of their own.
std::array<std::string, 7> BlockInfoTexts(const Level& level,
                                          const ArchitectureLabels& architectureLabels, int column,
                                          int row);

// Redraws the panel's fields, labels and M and R buttons and writes the block's values.
void ShowBlockInfo(Graphics& graphics, const Level& level,
                   const ArchitectureLabels& architectureLabels, int column, int row);

}  // namespace tavrok
