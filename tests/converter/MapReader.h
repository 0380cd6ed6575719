#pragma once
// A strict reader of the .map text gridbake writes, for the tests: entities with their key
// values and brushes, every line checked for its form and its CR LF end, and each brush
// rebuilt as the box its six face planes enclose.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavrok::test {

class MapSyntaxError : public std::runtime_error {
  public:
    MapSyntaxError(int line, const std::string& message)
        : std::runtime_error("map line " + std::to_string(line) + ": " + message) {}
};

struct Point3 {
    long x = 0, y = 0, z = 0;
    friend bool operator==(const Point3&, const Point3&) = default;
};

struct Face {
    std::array<Point3, 3> points;
    std::string texture;
    std::string alignment;  // what follows the texture, without the separating blank
};

struct Box {
    long x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    friend bool operator==(const Box&, const Box&) = default;
    bool Contains(const Box& other) const;
};
std::ostream& operator<<(std::ostream& os, const Box& box);

struct Brush {
    std::vector<Face> faces;
    int line = 0;  // of its "{"
    // The box the six planes enclose; throws std::runtime_error when the brush is not an
    // axis-aligned box of positive volume with each face's normal pointing out.
    Box ToBox() const;
    // Textures beginning with '*' are liquids (and the teleport surface): not solid.
    bool IsLiquid() const;
};

struct Entity {
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<std::string> keyLines;  // the raw lines, for trailing-blank checks
    std::vector<Brush> brushes;
    int line = 0;
    // The value of the first key of that name.
    std::optional<std::string> Value(const std::string& key) const;
    std::string Classname() const { return Value("classname").value_or(""); }
    std::optional<Point3> Origin() const;
};

struct MapFile {
    std::vector<std::string> comments;
    std::vector<Entity> entities;
};

// Throws MapSyntaxError on anything that is not the form gridbake writes.
MapFile ReadMap(const std::string& text);

}  // namespace tavrok::test
