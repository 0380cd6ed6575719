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

// What the panel shows, so that a cursor move redraws only the lines that change. Whoever
// draws over the panel (the screen rebuild) resets it.
struct BlockInfoState {
    bool Drawn = false;  // the labels and the M and R buttons are on the screen
    std::array<std::string, 7> Shown;
};

// Shows block (column, row): the labels "L:" to "A:" and the raised M and R buttons the first
// time, then each line whose value differs from what it shows, its field drawn again first.
void ShowBlockInfo(BlockInfoState& panel, Graphics& graphics, const Level& level,
                   const ArchitectureLabels& architectureLabels, int column, int row);

}  // namespace tavrok
