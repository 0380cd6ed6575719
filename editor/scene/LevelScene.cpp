#include "editor/scene/LevelScene.h"

#include <cmath>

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
    return column >= 1 && column <= GridSize && row >= 1 && row <= GridSize &&
           BlockAt(level, column, row).Shape != 0;
}

std::optional<ViewPosition> DefaultViewPosition(const Level& level) {
    std::optional<ViewPosition> firstRoom;
    for (int row = 1; row <= GridSize; ++row) {
        for (int column = 1; column <= GridSize; ++column) {
            const Block& block = BlockAt(level, column, row);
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
    if (settings.WadFile.empty()) return {};
    return TextureColours(LoadWadColours(std::string(settings.WadFile.view())));
}

LevelScene BuildLevelScene(const Level& level, const StyleTable& styles, const Settings& settings,
                           const PluginList& plugins, const TextureColours& colours) {
    LevelScene scene;
    scene.Geometry = BuildMapGeometry(level, styles, settings, plugins, ViewSeed);
    scene.View = BuildScene(scene.Geometry, colours);
    return scene;
}

namespace {

// Where the segment a + t (b - a), t in 0..1, is inside the brush: the t it enters and leaves.
bool SegmentEntersBrush(const MapBrush& brush, const GeometryPoint& a, const GeometryPoint& b) {
    constexpr double Margin = 1e-6;
    double enter = 0, leave = 1;
    const GeometryPoint d{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    for (const MapPlane& plane : brush.Planes) {
        const GeometryPoint u{plane.A.X - plane.B.X, plane.A.Y - plane.B.Y, plane.A.Z - plane.B.Z};
        const GeometryPoint v{plane.C.X - plane.B.X, plane.C.Y - plane.B.Y, plane.C.Z - plane.B.Z};
        const GeometryPoint n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
        const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
        if (length == 0) continue;
        const double start =
            (n.X * (a.X - plane.B.X) + n.Y * (a.Y - plane.B.Y) + n.Z * (a.Z - plane.B.Z)) / length;
        const double along = (n.X * d.X + n.Y * d.Y + n.Z * d.Z) / length;
        if (std::fabs(along) < 1e-12) {
            if (start >= -Margin) return false;  // beside the plane, outside all along
            continue;
        }
        const double t = -start / along;
        if (along < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter >= leave - Margin) return false;
    }
    return true;
}

}  // namespace

bool PathIsClear(const Scene& scene, const GeometryPoint& from, const GeometryPoint& to) {
    for (const MapBrush* brush : scene.Solids) {
        if (SegmentEntersBrush(*brush, from, to)) return false;
    }
    return true;
}

std::optional<ViewPosition> Walk(const Level& level, const Scene& scene, ViewPosition from,
                                 int steps) {
    const GeometryPoint step = FacingStep(from.Looking);
    ViewPosition to = from;
    to.Column += static_cast<int>(step.X) * steps;
    to.Row += static_cast<int>(step.Y) * steps;
    if (!IsRoomBlock(level, to.Column, to.Row)) return std::nullopt;
    if (!PathIsClear(scene, EyeOfBlock(from.Column, from.Row), EyeOfBlock(to.Column, to.Row)))
        return std::nullopt;
    return to;
}

}  // namespace tavrok
