#pragma once
// Draws the scene from an eye: perspective 90 degrees wide, a depth buffer, each face filled
// with its colour darkened with distance. The view keeps the editor's compass: what lies east
// of the eye on the editor's map is on the right when it faces north.
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/scene/Scene.h"

namespace tavrok {

enum class Facing : uint8_t { North, East, South, West };
std::string_view FacingName(Facing facing);  // "North", "East", "South", "West"
Facing TurnedRight(Facing facing);
Facing TurnedLeft(Facing facing);
// One step ahead in map units (north is toward row 1, the map's low y).
GeometryPoint FacingStep(Facing facing);

struct Eye {
    GeometryPoint At;
    Facing Looking = Facing::North;
};

// A picture of 0xRRGGBB pixels, row by row from the top.
struct RgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

constexpr uint32_t SceneBackground = 0x000000;  // where no face is (the void outside)

class SceneRenderer {
  public:
    // Draws into the picture at its size.
    void Render(const Scene& scene, const Eye& eye, RgbPicture& picture);

  private:
    std::vector<float> depth_;  // 1 / distance ahead, per pixel; 0 where nothing is drawn
};

}  // namespace tavrok
