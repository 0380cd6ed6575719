#include "GameStanding.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "GameBoxes.h"

namespace tavrok::test {
namespace {

constexpr long DropDistance = 256;

struct Sized {
    std::string name;
    GameSize size;
    Point3 origin;
    bool item = false, start = false;
};

std::vector<Sized> SizedEntities(const MapFile& map) {
    std::vector<Sized> found;
    for (std::size_t i = 1; i < map.entities.size(); ++i) {
        const Entity& e = map.entities[i];
        const auto size = GameSizeOf(e.Classname());
        const auto origin = e.Origin();
        if (!size || !origin) continue;
        const std::string c = e.Classname();
        found.push_back({c + " at line " + std::to_string(e.line), *size, *origin,
                         c.starts_with("item_") || c.starts_with("weapon_"),
                         c.starts_with("info_player")});
    }
    return found;
}

// Every brush that stops a moving box: the world's and those of doors and buttons; triggers
// and liquids let things through.
std::vector<Box> TeleportTriggers(const MapFile& map) {
    std::vector<Box> triggers;
    for (const Entity& e : map.entities) {
        if (e.Classname() != "trigger_teleport") continue;
        for (const Brush& b : e.brushes) triggers.push_back(b.ToBox());
    }
    return triggers;
}

std::vector<Box> SolidBrushes(const MapFile& map) {
    std::vector<Box> solids;
    for (const Entity& e : map.entities) {
        if (e.Classname().starts_with("trigger_")) continue;
        for (const Brush& b : e.brushes) {
            if (!b.IsLiquid()) solids.push_back(b.ToBox());
        }
    }
    return solids;
}

Box Placed(const GameBox& b, const Point3& at) {
    return {at.x + b.minX, at.y + b.minY, at.z + b.minZ,
            at.x + b.maxX, at.y + b.maxY, at.z + b.maxZ};
}

bool Apart(long a1, long a2, long b1, long b2) { return a2 <= b1 || b2 <= a1; }
bool Overlaps(const Box& a, const Box& b) {
    return !Apart(a.x1, a.x2, b.x1, b.x2) && !Apart(a.y1, a.y2, b.y1, b.y2) &&
           !Apart(a.z1, a.z2, b.z1, b.z2);
}
bool FootprintsOverlap(const Box& a, const Box& b) {
    return !Apart(a.x1, a.x2, b.x1, b.x2) && !Apart(a.y1, a.y2, b.y1, b.y2);
}

// The bottom of the box where the drop ends, nullopt when the entity is lost.
std::optional<long> Drop(const Box& start, const std::vector<Box>& solids) {
    const long height = start.z2 - start.z1;
    // Bottom heights at which the box is in a brush: (z1 - height, z2) of each brush under it.
    std::vector<std::pair<long, long>> inBrush;
    for (const Box& s : solids) {
        if (FootprintsOverlap(start, s)) inBrush.push_back({s.z1 - height, s.z2});
    }
    const long limit = start.z1 - DropDistance;
    long bottom = start.z1;
    for (bool moved = true; moved;) {  // leave the brushes the drop starts in
        moved = false;
        for (const auto& [low, high] : inBrush) {
            if (low < bottom && bottom < high) bottom = low, moved = true;
        }
    }
    if (bottom <= limit) return std::nullopt;  // wholly in brushes
    long floor = LONG_MIN;
    for (const auto& [low, high] : inBrush) {
        if (high <= bottom) floor = std::max(floor, high);
    }
    if (floor == LONG_MIN || floor < limit) return std::nullopt;  // nothing to land on
    return floor;
}

}  // namespace

int SizedEntityCount(const MapFile& map) { return static_cast<int>(SizedEntities(map).size()); }

std::vector<std::string> StandingProblems(const MapFile& map, SpawnCheck check) {
    const std::vector<Box> solids = SolidBrushes(map);
    const std::vector<Box> teleports = TeleportTriggers(map);
    const std::vector<Sized> entities = SizedEntities(map);
    std::vector<std::string> problems;
    auto inBrush = [&solids](const Box& box) {
        return std::any_of(solids.begin(), solids.end(),
                           [&box](const Box& s) { return Overlaps(box, s); });
    };
    for (const Sized& e : entities) {
        const Point3 start{e.origin.x, e.origin.y, e.origin.z + e.size.lift};
        if (check == SpawnCheck::Strict && inBrush(Placed(ClearanceBox(e.size.box), start))) {
            problems.push_back(e.name + " starts in a brush");
        }
        const Box world = Placed(WorldBox(e.size.box), start);
        // A monster or player standing in a teleporter is sent away as the level starts.
        auto teleported = [&](const Box& box) {
            return e.size.solid && std::any_of(teleports.begin(), teleports.end(),
                                               [&box](const Box& t) { return Overlaps(box, t); });
        };
        if (e.size.settling == Settling::Stays) {
            if (inBrush(world)) problems.push_back(e.name + " is in a wall");
            if (teleported(world)) problems.push_back(e.name + " is teleported away");
            continue;
        }
        const auto bottom = Drop(world, solids);
        if (!bottom) {
            problems.push_back(e.name + " does not land");
            continue;
        }
        Box rest = world;
        rest.z2 += *bottom - rest.z1;
        rest.z1 = *bottom;
        if (inBrush(rest)) problems.push_back(e.name + " lands in a wall");
        if (teleported(rest)) problems.push_back(e.name + " is teleported away");
    }
    // Items are only touched: they may lie together, and one under a player start is picked up
    // as the player appears. Every other pair stops each other.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        for (std::size_t j = i + 1; j < entities.size(); ++j) {
            const Sized& a = entities[i];
            const Sized& b = entities[j];
            if ((a.item && b.item) || (a.item && b.start) || (a.start && b.item)) continue;
            if (FootprintsOverlap(Placed(a.size.box, a.origin), Placed(b.size.box, b.origin))) {
                problems.push_back(a.name + " and " + b.name + " share ground");
            }
        }
    }
    return problems;
}

}  // namespace tavrok::test
