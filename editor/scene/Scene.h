#pragma once
// What the 3D view draws, made once per level change: every face of the brushes a player sees
// (trigger volumes are unseen in the game and left out), each with its colour already shaded by
// the way it faces, and a solid box for each monster, item, weapon, player start and light.
#include <vector>

#include "converter/geometry/BrushFaces.h"
#include "converter/geometry/MapGeometry.h"
#include "editor/scene/SceneColours.h"

namespace tavrok {

struct SceneFace {
    std::vector<GeometryPoint> Points;  // convex, in map units
    GeometryPoint Normal;               // unit length, toward where it is seen from
    double Distance = 0;                // Normal . p on the face
    Rgb Colour;                         // shaded by its direction
    bool Glows = false;                 // not darkened with distance (lights)
    int Box = -1;                       // the entity box it belongs to, -1 for brushes
};

// An entity's box, where the game settles it.
struct SceneBox {
    GeometryPoint Low, High;
    EntityKind Kind = EntityKind::None;
    bool Contains(const GeometryPoint& p) const {
        return p.X >= Low.X && p.X <= High.X && p.Y >= Low.Y && p.Y <= High.Y && p.Z >= Low.Z &&
               p.Z <= High.Z;
    }
};

struct Scene {
    std::vector<SceneFace> Faces;
    std::vector<SceneBox> Boxes;
    // The planes of the world's solid brushes, for the walk's "not into a wall".
    std::vector<std::vector<BrushPlane>> Solids;
};

// The brightness of a face by its normal: floors brightest, ceilings darkest, each wall
// direction its own; a slope in between.
double DirectionShade(const GeometryPoint& normal);

Scene BuildScene(const MapGeometry& geometry, const TextureColours& colours);

}  // namespace tavrok
