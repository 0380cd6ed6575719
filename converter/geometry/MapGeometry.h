#pragma once
// The level as the map holds it, kept as data beside the text: its entities in the map's order,
// each with its key/value pairs and brushes, each brush with its planes as the map writes them
// (three points and a texture). The map writer fills it from the same calls that write the text,
// so what is kept is exactly what the map compiler is given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavrok {

// A point in map coordinates (already shifted), wide enough for a plug-in's far-off brush.
struct GeometryPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;
    friend bool operator==(const GeometryPoint&, const GeometryPoint&) = default;
};

// Points as vectors, for the faces and the 3D view.
inline GeometryPoint operator-(const GeometryPoint& a, const GeometryPoint& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline GeometryPoint operator+(const GeometryPoint& a, const GeometryPoint& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline GeometryPoint operator*(const GeometryPoint& a, double s) {
    return {a.X * s, a.Y * s, a.Z * s};
}
inline double Dot(const GeometryPoint& a, const GeometryPoint& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline GeometryPoint Cross(const GeometryPoint& a, const GeometryPoint& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// One face line of a brush: the brush lies on the side away from the normal
// (first - second) x (third - second).
struct MapPlane {
    GeometryPoint A, B, C;
    int Texture = 0;  // index into MapGeometry::Textures
};

struct MapBrush {
    std::vector<MapPlane> Planes;
};

struct MapEntity {
    std::vector<std::pair<std::string, std::string>> Keys;
    std::vector<MapBrush> Brushes;

    // The value of the first pair with the key; empty when there is none.
    std::string_view Value(std::string_view key) const;
    std::string_view Classname() const { return Value("classname"); }
    // The "origin" as three numbers; nullopt when it is missing or not three numbers.
    std::optional<GeometryPoint> Origin() const;
};

struct MapGeometry {
    std::vector<std::string> Textures;  // every texture name once, in the order first used
    std::vector<MapEntity> Entities;    // the worldspawn first

    const std::string& TextureName(int index) const {
        return Textures[static_cast<std::size_t>(index)];
    }
    // The index of a texture name, added at the end when it is new.
    int TextureIndex(std::string_view name);

  private:
    std::unordered_map<std::string, int> indices_;
};

}  // namespace tavrok
