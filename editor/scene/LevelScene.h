#pragma once
// A level's 3D view: the map the converter makes of it, kept as its scene, and where an eye may
// stand and walk in it. Eyes stand at the centre of a block, at the player's view height above
// its floor.
#include <cstdint>
#include <optional>

#include "core/Level.h"
#include "core/Plugins.h"
#include "core/Settings.h"
#include "core/Styles.h"
#include "editor/scene/Scene.h"
#include "editor/scene/SceneRenderer.h"

namespace tavrok {

constexpr double EyeHeight = 46;  // the game's view height above the floor
constexpr uint32_t ViewSeed = 1;  // the random choices of the view's map: one level, one look

struct ViewPosition {
    int Column = 1;
    int Row = 1;
    Facing Looking = Facing::North;
    friend bool operator==(const ViewPosition&, const ViewPosition&) = default;
};

// The facing of a block's Angle (1 North .. 4 West); North for any other value.
Facing FacingOfAngle(uint8_t angle);
// A block of the grid that holds a room (positions without one are solid).
bool IsRoomBlock(const Level& level, int column, int row);
// The player start's block and its angle; else the first block with a room, row by row,
// facing north; nullopt for a level without a room.
std::optional<ViewPosition> DefaultViewPosition(const Level& level);
GeometryPoint EyeOfBlock(int column, int row);

struct LevelScene {
    MapGeometry Geometry;
    Scene View;
};

// The texture colours of the settings' WAD2 file; steady colours when it cannot be read. The
// file is read again only when its name, size or time changed since the last call.
TextureColours ColoursOfSettings(const Settings& settings);

// Throws ConversionFailure when the converter would fail (a plug-in that cannot be read).
LevelScene BuildLevelScene(const Level& level, const StyleTable& styles, const Settings& settings,
                           const PluginList& plugins, const TextureColours& colours);

// The segment from one point to another passes through no solid world brush (walls, columns,
// frames; door leaves open in the game and are passed).
bool PathIsClear(const Scene& scene, const GeometryPoint& from, const GeometryPoint& to);

// One block ahead (steps 1) or back (steps -1), keeping the facing; nullopt when that block
// holds no room or a wall stands between.
std::optional<ViewPosition> Walk(const Level& level, const Scene& scene, ViewPosition from,
                                 int steps);

}  // namespace tavrok
