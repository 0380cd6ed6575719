/*
 * Turns a level into the 3D scene the editor shows and answers where an eye may stand and walk in
 * it. BuildLevelScene runs the converter's geometry and derives the drawable scene from it, with
 * texture colours that ColoursOfSettings supplies. Walk first asks the level grid whether the
 * target block is a room, then PathIsClear tests the eye's straight path against the solid brushes
 * collected in the scene. Level and scene must therefore describe the same map.
 */
#include "editor/scene/LevelScene.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "converter/BlockGeometry.h"
#include "converter/MapWriter.h"
#include "converter/geometry/LevelGeometry.h"
#include "core/BlockCodes.h"

namespace tavrok {

Facing FacingOfAngle(uint8_t angle) {
    switch (angle) {
        case 2:
            return Facing::East;
        case 3:
            return Facing::South;
        case 4:
            return Facing::West;
        default:
            return Facing::North;
    }
}

bool IsRoomBlock(const Level& level, int column, int row) {
    // The grid counts from 1, and the bounds are tested before BlockAt, so callers such as Walk
    // may pass positions off its edge.
    return column >= 1 && column <= GridSize && row >= 1 && row <= GridSize &&
           BlockAt(level, column, row).Shape != 0;
}

std::optional<ViewPosition> DefaultViewPosition(const Level& level) {
    std::optional<ViewPosition> firstRoom;
    for (int row = 1; row <= GridSize; ++row) {
        for (int column = 1; column <= GridSize; ++column) {
            const Block& block = BlockAt(level, column, row);
            // A player start ends the search at once, even when a room was met earlier; firstRoom
            // is only the fallback.
            if (block.Entity == entity_code::PlayerStart)
                return ViewPosition{column, row, FacingOfAngle(block.Angle)};
            if (!firstRoom && block.Shape != 0) firstRoom = ViewPosition{column, row};
        }
    }
    return firstRoom;
}

GeometryPoint EyeOfBlock(int column, int row) {
    return {double(BlockCentre(column)), double(BlockCentre(row)), FloorTop + EyeHeight};
}

TextureColours ColoursOfSettings(const Settings& settings) {
    // The colours of the last file read, kept while its name, size and time stay: each V reads
    // a WAD2 file of megabytes only when it changed.
    struct Read {
        std::string Path;
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Time;
        TextureColours Colours;
    };
    static std::optional<Read> last;
    const std::string path(settings.WadFile.view());
    if (path.empty()) return {};
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const auto time =
        error ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, error);
    // Without a size and time there is nothing to compare, so this result is not kept and the next
    // call tries the file again.
    if (error) return TextureColours(LoadWadColours(path));  // its reason, as the file gives it
    if (!last || last->Path != path || last->Size != size || last->Time != time)
        last = Read{path, size, time, TextureColours(LoadWadColours(path))};
    return last->Colours;
}

LevelScene BuildLevelScene(const Level& level, const StyleTable& styles, const Settings& settings,
                           const PluginList& plugins, const TextureColours& colours) {
    LevelScene scene;
    scene.Geometry = BuildMapGeometry(level, styles, settings, plugins, ViewSeed);
    scene.View = BuildScene(scene.Geometry, colours);
    return scene;
}

namespace {

// Whether the segment a + t (b - a), t in 0..1, passes through the inside of the brush: where
// it enters by every plane comes before where it leaves by any.
bool SegmentEntersBrush(const std::vector<BrushPlane>& planes, const GeometryPoint& a,
                        const GeometryPoint& b) {
    constexpr double Margin = 1e-6;
    double enter = 0, leave = 1;
    const GeometryPoint d = b - a;
    for (const BrushPlane& plane : planes) {
        if (!plane.IsPlane()) continue;
        // Start is the signed distance of a from the plane, positive outside, and along is its
        // change towards b. For a slab from X 0 to 16 and a path from X -32 to 32, the west plane
        // gives 32 / 64 = 0.5 as entry and the east plane 48 / 64 = 0.75 as exit, so the path
        // passes through.
        const double start = Dot(plane.Normal, a) - plane.Distance;
        const double along = Dot(plane.Normal, d);
        if (std::fabs(along) < 1e-12) {
            if (start >= -Margin) return false;  // beside the plane, outside all along
            continue;
        }
        const double t = -start / along;
        if (along < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // The margin lets a path that merely touches an edge or corner count as clear.
        if (enter >= leave - Margin) return false;
    }
    return true;
}

}  // namespace

bool PathIsClear(const Scene& scene, const GeometryPoint& from, const GeometryPoint& to) {
    for (const std::vector<BrushPlane>& brush : scene.Solids)
        if (SegmentEntersBrush(brush, from, to)) return false;
    return true;
}

std::optional<ViewPosition> Walk(const Level& level, const Scene& scene, ViewPosition from,
                                 int steps) {
    const GeometryPoint step = FacingStep(from.Looking);
    ViewPosition to = from;
    // Negative steps move against the facing, so walking back does not turn the eye.
    to.Column += static_cast<int>(step.X) * steps;
    to.Row += static_cast<int>(step.Y) * steps;
    if (!IsRoomBlock(level, to.Column, to.Row)) return std::nullopt;
    if (!PathIsClear(scene, EyeOfBlock(from.Column, from.Row), EyeOfBlock(to.Column, to.Row)))
        return std::nullopt;
    return to;
}

}  // namespace tavrok
