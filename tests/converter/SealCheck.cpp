/*
 * Decides whether the void around a map can reach places that should be closed off. CheckSeal cuts
 * space along the bounds of the boxes involved, which gives an uneven grid whose cells are each
 * wholly solid or wholly free, marks the cells of the solid world brushes, floods the free ones
 * from an outer corner and reports the places the flood touched. InsidePlaces supplies those
 * places from the level and the map. The grid must be built in a fixed order: add the bounds,
 * finish the axes, size the cell arrays, mark the solids, then flood.
 */
#include "SealCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

namespace tavrok::test {
namespace {

// Keeps a layer of empty cells on each side of the grid, so the flood can start in cell 0,0,0 and
// go round the whole level.
constexpr long Margin = 100;  // void around the level

// The distinct coordinates of every box bound along one axis: every cell between two
// neighbouring coordinates is either wholly inside a box or wholly outside it.
struct Axis {
    std::vector<long> cuts;
    void Add(long value) { cuts.push_back(value); }
    // Call it after the last Add and before Cells or Index. Sorting comes first because unique
    // drops only neighbouring duplicates: 150, 0, 150 becomes 0, 150, which is one cell.
    void Finish() {
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    // Needs at least one cut, as the unsigned subtraction would wrap on an empty list.
    std::size_t Cells() const { return cuts.size() - 1; }
    // Exact only for a value that was added; another one would be taken to the next higher cut.
    std::size_t Index(long value) const {
        return static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), value) -
                                        cuts.begin());
    }
};

// solid and reached hold one byte per cell, both indexed through At, and nx, ny and nz must be set
// before At is used.
struct Grid {
    std::array<Axis, 3> axes;
    std::vector<uint8_t> solid, reached;
    std::size_t nx = 0, ny = 0, nz = 0;
    // x runs fastest, then y, then z: with nx 4 and ny 3, cell 1,2,1 is at (1 * 3 + 2) * 4 + 1 =
    // 21.
    std::size_t At(std::size_t i, std::size_t j, std::size_t k) const {
        return (k * ny + j) * nx + i;
    }
    // Adds the bounds as cuts and nothing more; marking cells has to wait until the axes are
    // finished.
    void AddBox(const Box& b) {
        axes[0].Add(b.x1), axes[0].Add(b.x2);
        axes[1].Add(b.y1), axes[1].Add(b.y2);
        axes[2].Add(b.z1), axes[2].Add(b.z2);
    }
    // Calls f(i, j, k) for every cell inside the box.
    template <typename F>
    void ForCells(const Box& b, F f) const {
        // The upper index is excluded because it names the cell beyond the box. With cuts at 0,
        // 150 and 300, a box from 0 to 150 covers cell 0 alone, and a box without thickness covers
        // none.
        for (std::size_t k = axes[2].Index(b.z1); k < axes[2].Index(b.z2); ++k)
            for (std::size_t j = axes[1].Index(b.y1); j < axes[1].Index(b.y2); ++j)
                for (std::size_t i = axes[0].Index(b.x1); i < axes[0].Index(b.x2); ++i) f(i, j, k);
    }
};

// A breadth-first fill through shared faces, so cells that touch at an edge or corner do not leak
// into each other. Cell 0 must be free, which the margin guarantees.
void Flood(Grid& grid) {
    std::deque<std::array<std::size_t, 3>> queue{{0, 0, 0}};
    grid.reached[0] = 1;
    const std::array<std::size_t, 3> size{grid.nx, grid.ny, grid.nz};
    while (!queue.empty()) {
        const auto cell = queue.front();
        queue.pop_front();
        for (std::size_t axis = 0; axis < 3; ++axis) {
            for (int step : {-1, 1}) {
                auto next = cell;
                // Tested before the step down, since an unsigned index would wrap below 0.
                if (step < 0 && next[axis] == 0) continue;
                next[axis] = step < 0 ? next[axis] - 1 : next[axis] + 1;
                if (next[axis] >= size[axis]) continue;
                const std::size_t at = grid.At(next[0], next[1], next[2]);
                if (grid.solid[at] || grid.reached[at]) continue;
                // Marked when queued, not when taken out, so a cell enters the queue at most once.
                grid.reached[at] = 1;
                queue.push_back(next);
            }
        }
    }
}

}  // namespace

SealReport CheckSeal(const MapFile& map, const std::vector<std::pair<std::string, Box>>& inside) {
    std::vector<Box> solids;
    // The first entity is the world; the brushes of later entities are left out because they do
    // not seal.
    if (!map.entities.empty()) {
        for (const Brush& brush : map.entities.front().brushes) {
            if (!brush.IsLiquid()) solids.push_back(brush.ToBox());
        }
    }
    Grid grid;
    Box all{0, 0, 0, 1, 1, 1};
    auto grow = [&all](const Box& b) {
        all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::min(all.z1, b.z1),
               std::max(all.x2, b.x2), std::max(all.y2, b.y2), std::max(all.z2, b.z2)};
    };
    for (const Box& b : solids) grid.AddBox(b), grow(b);
    // The places need cuts of their own, both for Index to find their bounds exactly and to have
    // places beyond the solids lie within the grid.
    for (const auto& place : inside) grid.AddBox(place.second), grow(place.second);
    grid.AddBox({all.x1 - Margin, all.y1 - Margin, all.z1 - Margin, all.x2 + Margin,
                 all.y2 + Margin, all.z2 + Margin});
    for (Axis& axis : grid.axes) axis.Finish();
    grid.nx = grid.axes[0].Cells(), grid.ny = grid.axes[1].Cells(), grid.nz = grid.axes[2].Cells();
    grid.solid.assign(grid.nx * grid.ny * grid.nz, 0);
    grid.reached.assign(grid.solid.size(), 0);
    for (const Box& b : solids) {
        grid.ForCells(b, [&](std::size_t i, std::size_t j, std::size_t k) {
            grid.solid[grid.At(i, j, k)] = 1;
        });
    }
    Flood(grid);
    SealReport report;
    for (const auto& [name, box] : inside) {
        bool leaked = false;
        grid.ForCells(box, [&](std::size_t i, std::size_t j, std::size_t k) {
            // One reached cell is enough for a leak. A place wholly inside solid brushes is not
            // reached and counts as sealed.
            leaked = leaked || grid.reached[grid.At(i, j, k)] != 0;
        });
        if (leaked) {
            report.sealed = false;
            report.leaks.push_back(name);
        }
    }
    return report;
}

std::vector<std::pair<std::string, Box>> InsidePlaces(const Level& level, const MapFile& map,
                                                      int ceilingHeight) {
    std::vector<std::pair<std::string, Box>> places;
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            const Block& block = BlockAt(level, x, y);
            if (block.Shape == 0) continue;
            // Block 5 starts at 750 - 3800 = -3050 and ends 150 further on.
            const long bx = 150L * x - 3800, by = 150L * y - 3800;
            const long bottom = block.Architecture > 6 ? -45 : 15;
            places.push_back({"air of block " + std::to_string(x) + "," + std::to_string(y),
                              {bx, by, bottom, bx + 150, by + 150, ceilingHeight}});
        }
    }
    for (std::size_t i = 1; i < map.entities.size(); ++i) {
        const Entity& entity = map.entities[i];
        // An entity with brushes is no point entity and is skipped, as is one without an origin
        // below.
        if (!entity.brushes.empty()) continue;
        if (const auto o = entity.Origin()) {
            // The origin is widened to a cube of 2 units, because a box without volume would cover
            // no cell and could not be found leaking.
            places.push_back({entity.Classname() + " at line " + std::to_string(entity.line),
                              {o->x - 1, o->y - 1, o->z - 1, o->x + 1, o->y + 1, o->z + 1}});
        }
    }
    return places;
}

}  // namespace tavrok::test
