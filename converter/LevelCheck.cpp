/*
 * Looks for faults in a level both in its blocks and in the map text made from it. CountMap
 * reduces the text to totals and a player start flag, which the caller hands to CheckLevel.
 * CheckLevel walks the grid through CheckBlock, then adds the level-wide findings to the same
 * list, and FindingLine puts one finding into words. The level is only read.
 */
#include "LevelCheck.h"

#include <algorithm>

#include "../core/BlockCodes.h"

namespace tavrok {
namespace {

// An east-west door stands across an east-west passage. The surface of the east-west teleporter
// runs east-west, so it is walked through from the north or the south; that of the north-south
// one from the west or the east.
bool PassedEastWest(uint8_t object) {
    return IsDoor(object) ? IsEastWestDoor(object) : object == object_code::TeleporterNorthSouth;
}

bool HasBlock(const Level& level, int x, int y) { return BlockAt(level, x, y).Shape != 0; }

struct Side {
    int dx, dy;
    const char* name;
};
constexpr Side West{-1, 0, "west"}, East{1, 0, "east"}, North{0, -1, "north"}, South{0, 1, "south"};

void CheckBlock(const Level& level, int x, int y, std::vector<LevelFinding>& findings) {
    const Block& block = BlockAt(level, x, y);
    auto add = [&](std::string text) { findings.push_back({x, y, std::move(text)}); };
    // A target needs both coordinates: (5,0) counts as not set.
    const bool targetSet = block.TargetX != 0 && block.TargetY != 0;
    if (targetSet && !HasBlock(level, block.TargetX, block.TargetY)) {
        add("the target link points to (" + std::to_string(block.TargetX) + "," +
            std::to_string(block.TargetY) + "), where there is no block");
    }
    if (!targetSet && IsTeleporter(block.Object)) {
        add("the teleporter has no target: it sends the player out of the level");
    }
    if (!targetSet && IsButton(block.Object)) add("the button has no target: it opens nothing");
    // The target checks above apply to blocks without a shape too; the room checks below need a
    // shape and a door or teleporter.
    if (block.Shape == 0 || !(IsDoor(block.Object) || IsTeleporter(block.Object))) return;
    const bool eastWest = PassedEastWest(block.Object);
    const Side& first = eastWest ? West : North;
    const Side& second = eastWest ? East : South;
    const bool firstRoom = HasBlock(level, x + first.dx, y + first.dy);
    const bool secondRoom = HasBlock(level, x + second.dx, y + second.dy);
    if (IsDoor(block.Object)) {
        // Each closed side of a door is a finding of its own, so one door can give two. A
        // teleporter is reported only when both sides are closed.
        for (const auto& [side, room] : {std::pair{first, firstRoom}, {second, secondRoom}}) {
            if (!room)
                add(std::string("the door opens onto solid rock on its ") + side.name + " side");
        }
    } else if (!firstRoom && !secondRoom) {
        add(std::string("the teleporter has no room on either side (") + first.name + " and " +
            second.name + ")");
    }
}

}  // namespace

MapCounts CountMap(std::string_view mapText) {
    MapCounts counts;
    int depth = 0;
    while (!mapText.empty()) {
        // A last line without a line end gives npos, which min turns into the rest of the text;
        // the min below then keeps the removal from running past the end.
        const std::size_t end = std::min(mapText.find('\n'), mapText.size());
        std::string_view line = mapText.substr(0, end);
        mapText.remove_prefix(std::min(end + 1, mapText.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line == "{") {
            // The depth before the brace decides: at 0 it opens an entity, deeper down a brush.
            // The lines {, {, }, } count as one entity and one brush. Only a brace alone on its
            // line counts.
            ++(depth == 0 ? counts.Entities : counts.Brushes);
            ++depth;
        } else if (line == "}") {
            if (depth > 0) --depth;
        } else if (depth == 1 && line == "\"classname\" \"info_player_start\"") {
            counts.PlayerStart = true;
        }
    }
    return counts;
}

std::string FindingLine(const LevelFinding& finding) {
    const std::string where = finding.Column == 0 ? "(level)"
                                                  : "(" + std::to_string(finding.Column) + "," +
                                                        std::to_string(finding.Row) + ")";
    return where + " " + finding.Text;
}

std::vector<LevelFinding> CheckLevel(const Level& level, const MapCounts& map) {
    std::vector<LevelFinding> findings;
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) CheckBlock(level, x, y, findings);
    }
    auto add = [&findings](std::string text) { findings.push_back({0, 0, std::move(text)}); };
    if (!map.PlayerStart) add("no player start: the level cannot be played");
    // One is taken off MessageCount first, so the finding appears from EditorMessageSlots + 1
    // upwards.
    if (level.Messages.MessageCount - 1 >= EditorMessageSlots) {
        add("the message table is full (" + std::to_string(EditorMessageSlots) +
            " messages): the editor takes no more");
    }
    // The limit itself still passes: 1024 entities give no finding, 1025 do. The brush limit below
    // works the same way.
    if (map.Entities > EngineEntityLimit) {
        add("the map has " + std::to_string(map.Entities) + " entities; Quake loads at most " +
            std::to_string(EngineEntityLimit));
    }
    if (map.Brushes > ClassicBrushLimit) {
        add("the map has " + std::to_string(map.Brushes) + " brushes; above " +
            std::to_string(ClassicBrushLimit) + " the map compilers switch to a larger format");
    }
    return findings;
}

}  // namespace tavrok
