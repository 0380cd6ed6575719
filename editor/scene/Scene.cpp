/*
 * Converts map geometry into coloured faces, entity boxes and the solid planes used for walking.
 * BuildScene gathers the brushes first, then shades their visible faces, then extracts the floors
 * among those faces, and last settles each entity's box on them. BoxOf decides whether an entity
 * has a box and where it rests, and AddBoxFaces appends that box to the same face list the brushes
 * use. The order matters, because the floors have to be known before a box can drop and before box
 * faces join the list.
 */
#include "editor/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "converter/GameBoxes.h"
#include "converter/geometry/BrushFaces.h"

namespace tavrok {
namespace {

constexpr double LightHalfSide = 4;  // lights are small cubes: nothing in the game has a size

Rgb Shaded(Rgb colour, double shade) {
    const auto scaled = [shade](uint8_t c) {
        return static_cast<uint8_t>(std::clamp(std::lround(c * shade), 0L, 255L));
    };
    return {scaled(colour.R), scaled(colour.G), scaled(colour.B)};
}

// Liquids (and the teleport surface) are walked into.
bool IsLiquid(const MapBrush& brush, const MapGeometry& geometry) {
    // One plane with a '*' texture is enough to make the whole brush a liquid.
    for (const MapPlane& plane : brush.Planes)
        if (geometry.TextureName(plane.Texture).starts_with('*')) return true;
    return false;
}

bool IsTrigger(const MapEntity& entity) { return entity.Classname().starts_with("trigger_"); }

// A face that looks upwards: its plane and the rectangle it spans seen from above.
struct FloorFace {
    GeometryPoint Normal;
    double Distance;
    double LowX, HighX, LowY, HighY;
};

std::vector<FloorFace> FloorFaces(const std::vector<SceneFace>& faces) {
    std::vector<FloorFace> floors;
    for (const SceneFace& face : faces) {
        // Faces steeper than about 45 degrees do not count as floors. The limit also keeps
        // Normal.Z well above zero for the division in FloorBelow.
        if (face.Normal.Z < 0.7) continue;
        const GeometryPoint& first = face.Points[0];
        FloorFace f{face.Normal, face.Distance, first.X, first.X, first.Y, first.Y};
        for (const GeometryPoint& p : face.Points) {
            f.LowX = std::min(f.LowX, p.X), f.HighX = std::max(f.HighX, p.X);
            f.LowY = std::min(f.LowY, p.Y), f.HighY = std::max(f.HighY, p.Y);
        }
        floors.push_back(f);
    }
    return floors;
}

// The highest floor under (x, y) at or below z.
std::optional<double> FloorBelow(const std::vector<FloorFace>& floors, double x, double y,
                                 double z) {
    std::optional<double> best;
    for (const FloorFace& f : floors) {
        if (x < f.LowX || x > f.HighX || y < f.LowY || y > f.HighY) continue;
        // Solves Normal . p = Distance for Z, which gives the height of a sloped floor right at
        // (x, y).
        const double at = (f.Distance - f.Normal.X * x - f.Normal.Y * y) / f.Normal.Z;
        // The half unit of tolerance keeps a box that starts slightly inside its floor on it: with
        // a floor at 24, a bottom at 23.6 still finds it, one at 23.4 does not.
        if (at <= z + 0.5 && (!best || at > *best)) best = at;
    }
    return best;
}

// The entity's box where the game settles it: walkers and items dropped to the floor below.
std::optional<SceneBox> BoxOf(const MapEntity& entity, const std::vector<FloorFace>& floors) {
    const EntityKind kind = EntityKindOf(entity.Classname());
    const std::optional<GeometryPoint> origin = entity.Origin();
    if (kind == EntityKind::None || !origin) return std::nullopt;
    // Lights take their cube from LightHalfSide and never drop, so they stay around their origin.
    if (kind == EntityKind::Light) {
        const GeometryPoint half{LightHalfSide, LightHalfSide, LightHalfSide};
        return SceneBox{{origin->X - half.X, origin->Y - half.Y, origin->Z - half.Z},
                        {origin->X + half.X, origin->Y + half.Y, origin->Z + half.Z},
                        kind};
    }
    const std::optional<GameSize> size = GameSizeOf(entity.Classname());
    if (!size) return std::nullopt;
    const GameBox& b = size->box;
    SceneBox box{{origin->X + b.minX, origin->Y + b.minY, origin->Z + b.minZ + size->lift},
                 {origin->X + b.maxX, origin->Y + b.maxY, origin->Z + b.maxZ + size->lift},
                 kind};
    if (size->settling == Settling::Drops) {
        const double cx = (box.Low.X + box.High.X) / 2, cy = (box.Low.Y + box.High.Y) / 2;
        // Only the floor under the box's centre counts; when there is none, the box stays at its
        // origin's height.
        if (const auto floor = FloorBelow(floors, cx, cy, box.Low.Z)) {
            // High moves before Low, because the drop is measured from the old Low. A box from 40
            // to 96 over a floor at 16 drops by 24 and spans 16 to 72, its height unchanged.
            box.High.Z -= box.Low.Z - *floor;
            box.Low.Z = *floor;
        }
    }
    return box;
}

void AddBoxFaces(Scene& scene, const SceneBox& box, int index) {
    const GeometryPoint& l = box.Low;
    const GeometryPoint& h = box.High;
    const Rgb colour = EntityColour(box.Kind);
    const bool glows = box.Kind == EntityKind::Light;
    // Distance must equal normal . p on the face, hence the negated low coordinates below. Each
    // corner list runs counterclockwise seen from outside, so a changed order would turn that face
    // around.
    const auto face = [&](GeometryPoint normal, double distance, std::vector<GeometryPoint> p) {
        scene.Faces.push_back({std::move(p), normal, distance,
                               glows ? colour : Shaded(colour, DirectionShade(normal)), glows,
                               index});
    };
    face({0, 0, 1}, h.Z, {{l.X, l.Y, h.Z}, {h.X, l.Y, h.Z}, {h.X, h.Y, h.Z}, {l.X, h.Y, h.Z}});
    face({0, 0, -1}, -l.Z, {{l.X, l.Y, l.Z}, {l.X, h.Y, l.Z}, {h.X, h.Y, l.Z}, {h.X, l.Y, l.Z}});
    face({1, 0, 0}, h.X, {{h.X, l.Y, l.Z}, {h.X, h.Y, l.Z}, {h.X, h.Y, h.Z}, {h.X, l.Y, h.Z}});
    face({-1, 0, 0}, -l.X, {{l.X, l.Y, l.Z}, {l.X, l.Y, h.Z}, {l.X, h.Y, h.Z}, {l.X, h.Y, l.Z}});
    face({0, 1, 0}, h.Y, {{l.X, h.Y, l.Z}, {l.X, h.Y, h.Z}, {h.X, h.Y, h.Z}, {h.X, h.Y, l.Z}});
    face({0, -1, 0}, -l.Y, {{l.X, l.Y, l.Z}, {h.X, l.Y, l.Z}, {h.X, l.Y, h.Z}, {l.X, l.Y, h.Z}});
}

}  // namespace

double DirectionShade(const GeometryPoint& n) {
    const double z = n.Z > 0 ? 1.0 : 0.5;    // floors, ceilings
    const double x = n.X > 0 ? 0.85 : 0.75;  // walls facing east, west
    const double y = n.Y > 0 ? 0.68 : 0.6;   // walls facing south, north
    // The squares of a unit normal add up to 1, so this is a weighted mean of the three shades. A
    // slope with normal (0, 0.6, 0.8) gets 0.64 * 1.0 + 0.36 * 0.68 = 0.885.
    return n.Z * n.Z * z + n.X * n.X * x + n.Y * n.Y * y;
}

Scene BuildScene(const MapGeometry& geometry, const TextureColours& colours) {
    Scene scene;
    std::vector<const MapBrush*> brushes;
    for (std::size_t e = 0; e < geometry.Entities.size(); ++e) {
        const MapEntity& entity = geometry.Entities[e];
        if (IsTrigger(entity)) continue;
        for (const MapBrush& brush : entity.Brushes) {
            brushes.push_back(&brush);
            // Entity 0 is the world. Brushes of other entities, such as doors, are drawn but do
            // not block the walk.
            if (e == 0 && !IsLiquid(brush, geometry)) scene.Solids.push_back(PlanesOf(brush));
        }
    }
    // Kept parallel to geometry.Textures, so that a face's texture number indexes it directly.
    std::vector<Rgb> textureColours;
    for (const std::string& name : geometry.Textures) textureColours.push_back(colours.Of(name));
    for (BrushFace& face : VisibleFaces(brushes, geometry)) {
        const Rgb colour = Shaded(textureColours[static_cast<std::size_t>(face.Texture)],
                                  DirectionShade(face.Normal));
        scene.Faces.push_back({std::move(face.Points), face.Normal, face.Distance, colour});
    }
    // Taken while the list holds brush faces alone; later, one entity could settle on top of
    // another's box.
    const std::vector<FloorFace> floors = FloorFaces(scene.Faces);
    for (const MapEntity& entity : geometry.Entities) {
        if (const auto box = BoxOf(entity, floors)) {
            scene.Boxes.push_back(*box);
            AddBoxFaces(scene, *box, static_cast<int>(scene.Boxes.size()) - 1);
        }
    }
    return scene;
}

}  // namespace tavrok
