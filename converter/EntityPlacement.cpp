#include "EntityPlacement.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <vector>

#include "../core/BlockCodes.h"
#include "Entities.h"
#include "EntityTables.h"
#include "GameBoxes.h"
#include "GridPasses.h"

namespace tavrok {
namespace {

// Room left between a moved entity and what it is moved away from: a box that only touches a
// brush is held by it in some engines.
constexpr int32_t Clearance = 1;
// Moves are tried on a lattice of this step, nearest first, up to half a block each way.
constexpr int32_t Step = 5;
constexpr int32_t Reach = 75;
// Pieces up to this height are stood on, not run into: the floor slab (15), the start pad (20),
// the floor button, the traps' touch triggers and the rims of liquid pits.
constexpr int32_t StandingHeight = 20;
constexpr int32_t FloorTop = 15;

enum class Kind { ExplosiveBox, Actor, PlayerStart, Item };

struct Rect {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

bool Overlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2) { return a1 < b2 && b1 < a2; }

bool OverlapWithClearance(const Rect& a, const Rect& b) {
    return Overlap(a.x1 - Clearance, a.x2 + Clearance, b.x1, b.x2) &&
           Overlap(a.y1 - Clearance, a.y2 + Clearance, b.y1, b.y2);
}

// One entity of the block: its writer's place (block space) and the game's size.
struct Placed {
    Kind kind = Kind::Item;
    GameSize size;
    int32_t x = 0, y = 0, z = 0;
    Offset* offset = nullptr;

    Rect Footprint(Offset o) const {
        const GameBox b = ClearanceBox(size.box);
        return {x + o.dx + b.minX, y + o.dy + b.minY, x + o.dx + b.maxX, y + o.dy + b.maxY};
    }
    // The heights in which a brush stops the entity. One that drops must find its way down and
    // stand on the floor: everything from the standing height up to where it starts or to the
    // top of its box on the floor, whichever is higher. A brush only around the start is left on
    // the way down (the game lands a drop that starts in a brush but is not wholly in it).
    // One that stays needs its whole box clear.
    std::pair<int32_t, int32_t> Heights() const {
        const GameBox b = ClearanceBox(size.box);
        const int32_t bottom = z + size.lift + b.minZ;
        if (size.settling == Settling::Stays) return {bottom, z + size.lift + b.maxZ};
        return {StandingHeight, std::max(bottom, FloorTop + b.maxZ - b.minZ)};
    }
};

// Two entities that must not share ground: items are only touched, so items may lie together,
// and an item under a player start is picked up as the player appears.
bool MustStandApart(Kind a, Kind b) {
    if (a == Kind::Item && b == Kind::Item) return false;
    if ((a == Kind::Item && b == Kind::PlayerStart) || (a == Kind::PlayerStart && b == Kind::Item))
        return false;
    return true;
}

// The brushes that an entity must stand clear of, from the built-in pieces of the block and its
// eight neighbours written into the run's piece recorder: the world pieces, door leaves,
// buttons and the crusher's plate.
std::vector<WrittenBox> SolidBoxesAround(Conversion& run, int x, int y) {
    PieceRecorder& recorder = run.pieces;
    recorder.boxes.clear();
    recorder.discarded.str("");
    recorder.writer.RecordBoxes(&recorder.boxes);
    Conversion scratch(run.level, run.styles, run.settings, run.plugins, recorder.writer,
                       recorder.random, recorder.discarded);
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (!OnGrid(nx, ny)) continue;
            WriteBuiltInBrushes(scratch, nx, ny);
            WriteDoorPair(scratch, nx, ny);
            WriteButton(scratch, nx, ny);
            WriteCrusher(scratch, nx, ny);
        }
    }
    // Liquids ("*water2" and the like) are fallen into, not run into. The teleport surface lets
    // things through too, but whoever starts in it is sent away at once: it counts as solid.
    std::vector<WrittenBox> solids;
    for (WrittenBox& b : recorder.boxes) {
        if (!b.texture.starts_with('*') || b.texture == "*teleport") solids.push_back(std::move(b));
    }
    return solids;
}

// Every lattice move within reach, nearest first; moves equally far in the order north, west,
// east, south, the order in which a block's walls are written.
const std::vector<Offset>& Moves() {
    static const std::vector<Offset> moves = [] {
        std::vector<Offset> all;
        for (int32_t dy = -Reach; dy <= Reach; dy += Step) {
            for (int32_t dx = -Reach; dx <= Reach; dx += Step) all.push_back({dx, dy});
        }
        std::stable_sort(all.begin(), all.end(), [](const Offset& a, const Offset& b) {
            return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
        });
        return all;
    }();
    return moves;
}

// The lattice moves that take an entity from its block's centre into one of the four blocks
// beside it, up to the far side of that block, nearest first (equally far in the order of
// Moves()).
const std::vector<Offset>& NeighbourMoves() {
    static const std::vector<Offset> moves = [] {
        std::vector<Offset> all;
        const int32_t far = BlockUnits + Reach;
        for (int32_t dy = -far; dy <= far; dy += Step) {
            for (int32_t dx = -far; dx <= far; dx += Step) {
                if (std::abs(dx) > Reach || std::abs(dy) > Reach) all.push_back({dx, dy});
            }
        }
        std::stable_sort(all.begin(), all.end(), [](const Offset& a, const Offset& b) {
            return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
        });
        return all;
    }();
    return moves;
}

// A block a large monster may be moved into wholly: a room with no door, teleporter, button,
// piece or trap in the way and no actor of its own.
bool IsOpenBlock(const Block& block) {
    return block.Shape != 0 && !IsBlockSpecial(block.Object) && block.Architecture == 0 &&
           block.Baddie == 0 && ActorClassname(block.Entity).empty();
}

class BlockPlacer {
  public:
    BlockPlacer(Conversion& run, int x, int y)
        : run_(run), x_(x), y_(y), solids_(SolidBoxesAround(run, x, y)) {}

    void Place(Placed& entity) {
        // First within the block; a large monster that fits nowhere inside reaches over an edge
        // into a neighbour that is open and holds no actor of its own.
        for (bool reachOut : {false, true}) {
            for (const Offset& move : Moves()) {
                if (Free(entity, move, reachOut)) {
                    *entity.offset = move;
                    placed_.push_back(entity);
                    return;
                }
            }
        }
        // A monster in a doorway without room beside the leaf and jambs goes wholly into the
        // nearest open block beside the door, to the spot nearest the doorway where it stands
        // clear.
        if (entity.kind == Kind::Actor && IsDoor(BlockAt(run_.level, x_, y_).Object)) {
            for (const Offset& move : NeighbourMoves()) {
                if (FreeInNeighbour(entity, move)) {
                    *entity.offset = move;
                    placed_.push_back(entity);
                    const Rect f = entity.Footprint(move);
                    run_.movedIn.push_back({f.x1, f.y1, f.x2, f.y2});
                    return;
                }
            }
        }
        placed_.push_back(entity);  // nowhere free: left where its writer puts it
    }

  private:
    // The footprint lies wholly in one of the four blocks beside this one, that block is open,
    // and the entity stands clear there of every solid brush and of that block's own items.
    bool FreeInNeighbour(const Placed& entity, Offset move) const {
        const Rect f = entity.Footprint(move);
        const int nx = x_ + (f.x1 >= BlockUnits * (x_ + 1) ? 1 : f.x2 <= BlockUnits * x_ ? -1 : 0);
        const int ny = y_ + (f.y1 >= BlockUnits * (y_ + 1) ? 1 : f.y2 <= BlockUnits * y_ ? -1 : 0);
        if ((nx == x_) == (ny == y_) || !OnGrid(nx, ny)) return false;
        const int32_t bx = BlockUnits * nx, by = BlockUnits * ny;
        if (f.x1 < bx || f.x2 > bx + BlockUnits || f.y1 < by || f.y2 > by + BlockUnits)
            return false;
        const Block& neighbour = BlockAt(run_.level, nx, ny);
        if (!IsOpenBlock(neighbour)) return false;
        const auto [low, high] = entity.Heights();
        for (const WrittenBox& b : solids_) {
            if (OverlapWithClearance(f, {b.x1, b.y1, b.x2, b.y2}) && Overlap(low, high, b.z1, b.z2))
                return false;
        }
        // Clear of the neighbour's items where their writers put them, and of a monster moved
        // in there from another doorway.
        for (const Placed& item : ItemsOf(nx, ny)) {
            if (OverlapWithClearance(f, item.Footprint({}))) return false;
        }
        for (const MovedFootprint& other : run_.movedIn) {
            if (OverlapWithClearance(f, {other.x1, other.y1, other.x2, other.y2})) return false;
        }
        return true;
    }

    // The items of block (x, y) at their writers' places.
    std::vector<Placed> ItemsOf(int x, int y) const {
        const Block& block = BlockAt(run_.level, x, y);
        const int32_t cx = BlockUnits * x + BlockUnits / 2, cy = BlockUnits * y + BlockUnits / 2;
        std::vector<Placed> items;
        for (const HealthPack& pack : HealthPacks(block.Object)) {
            items.push_back({Kind::Item, *GameSizeOf("item_health"), cx + pack.dx, cy + pack.dy,
                             HealthHeight, nullptr});
        }
        if (const std::string_view item = ItemClassname(block.Object); !item.empty())
            items.push_back({Kind::Item, *GameSizeOf(item), cx, cy, ItemHeight, nullptr});
        return items;
    }

    bool Free(const Placed& entity, Offset move, bool reachOut) const {
        const Rect f = entity.Footprint(move);
        if (!OnOpenGround(f, reachOut)) return false;
        const auto [low, high] = entity.Heights();
        for (const WrittenBox& b : solids_) {
            if (OverlapWithClearance(f, {b.x1, b.y1, b.x2, b.y2}) && Overlap(low, high, b.z1, b.z2))
                return false;
        }
        for (const Placed& other : placed_) {
            if (MustStandApart(entity.kind, other.kind) &&
                OverlapWithClearance(f, other.Footprint(*other.offset)))
                return false;
        }
        return true;
    }

    bool OnOpenGround(const Rect& f, bool reachOut) const {
        const int32_t bx = BlockUnits * x_, by = BlockUnits * y_;
        const bool inside =
            f.x1 >= bx && f.x2 <= bx + BlockUnits && f.y1 >= by && f.y2 <= by + BlockUnits;
        if (inside) return true;
        if (!reachOut) return false;
        // Each block position the footprint reaches into.
        for (int ny = y_ - 1; ny <= y_ + 1; ++ny) {
            for (int nx = x_ - 1; nx <= x_ + 1; ++nx) {
                if (nx == x_ && ny == y_) continue;
                const int32_t nbx = BlockUnits * nx, nby = BlockUnits * ny;
                if (!Overlap(f.x1, f.x2, nbx, nbx + BlockUnits) ||
                    !Overlap(f.y1, f.y2, nby, nby + BlockUnits))
                    continue;
                const Block& neighbour = BlockAt(run_.level, nx, ny);
                if (neighbour.Shape == 0 || !ActorClassname(neighbour.Entity).empty()) return false;
            }
        }
        return true;
    }

    Conversion& run_;
    int x_, y_;
    std::vector<WrittenBox> solids_;
    std::vector<Placed> placed_;
};

// Every block with a block special, a piece or a trap marks the 3 x 3 around it.
std::bitset<BlockCount> BlocksNearFixtures(const Level& level) {
    std::bitset<BlockCount> near;
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            const Block& b = BlockAt(level, x, y);
            if (!IsBlockSpecial(b.Object) && b.Architecture == 0 && b.Baddie == 0) continue;
            for (int ny = std::max(y - 1, 1); ny <= std::min(y + 1, GridSize); ++ny)
                for (int nx = std::max(x - 1, 1); nx <= std::min(x + 1, GridSize); ++nx)
                    near.set(GridIndex(nx, ny));
        }
    }
    return near;
}

// True when an entity of the block may stand in something: two of the block's entities must
// stand apart (the explosive box, the actor and the items, which may lie together, as one), or
// a piece that writes solid brushes (a door, teleporter, button, architecture piece or trap)
// stands on it or on a neighbour. Entities alone at their writers' places in plain rooms (an
// actor at the centre, health packs around it) are clear of their walls, floors and ceilings.
bool MayNeedAMove(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    const bool items = !HealthPacks(block.Object).empty() || !ItemClassname(block.Object).empty();
    const int apart = (block.Architecture == architecture_code::ExplosiveBox ? 1 : 0) +
                      (ActorClassname(block.Entity).empty() ? 0 : 1) + (items ? 1 : 0);
    if (apart >= 2) return true;
    if (!run.nearFixtures) run.nearFixtures = BlocksNearFixtures(run.level);
    return (*run.nearFixtures)[GridIndex(x, y)];
}

BlockLayout JudgeBlockEntities(Conversion& run, int x, int y) {
    BlockLayout layout;
    const Block& block = BlockAt(run.level, x, y);
    if (!MayNeedAMove(run, x, y)) return layout;
    const int32_t cx = BlockUnits * x + BlockUnits / 2, cy = BlockUnits * y + BlockUnits / 2;
    std::vector<Placed> entities;
    if (block.Architecture == architecture_code::ExplosiveBox) {
        entities.push_back({Kind::ExplosiveBox, *GameSizeOf("misc_explobox"), cx, cy, ItemHeight,
                            &layout.explosiveBox});
    }
    if (const std::string_view actor = ActorClassname(block.Entity); !actor.empty()) {
        const bool start = !IsMonster(block.Entity);
        entities.push_back({start ? Kind::PlayerStart : Kind::Actor, *GameSizeOf(actor), cx, cy,
                            start ? PlayerStartHeight : MonsterHeight, &layout.actor});
    }
    const auto packs = HealthPacks(block.Object);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        entities.push_back({Kind::Item, *GameSizeOf("item_health"), cx + packs[i].dx,
                            cy + packs[i].dy, HealthHeight, &layout.items[i]});
    }
    if (const std::string_view item = ItemClassname(block.Object); !item.empty()) {
        entities.push_back({Kind::Item, *GameSizeOf(item), cx, cy, ItemHeight, &layout.items[0]});
    }
    BlockPlacer placer(run, x, y);
    for (Placed& entity : entities) placer.Place(entity);
    return layout;
}

}  // namespace

BlockLayout PlaceBlockEntities(Conversion& run, int x, int y) {
    const int index = (y - 1) * GridSize + x;
    if (run.placedBlock != index) {
        run.placedLayout = JudgeBlockEntities(run, x, y);
        run.placedBlock = index;
    }
    return run.placedLayout;
}

}  // namespace tavrok
