// Faces made from brush planes: a box gives its six rectangles and a wedge its five faces,
// corner for corner; faces pressed against another brush are dropped, the rest kept.
#include "geometry/BrushFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "MapWriter.h"

namespace tavrok {
namespace {

using Corners = std::set<std::tuple<double, double, double>>;

Corners CornersOf(const BrushFace& face) {
    Corners corners;
    for (const GeometryPoint& p : face.Points) corners.insert({p.X, p.Y, p.Z});
    return corners;
}

// A box brush as the map writer writes it (block space, so shifted by 3800 in x and y).
MapGeometry Boxes(std::initializer_list<std::array<int32_t, 6>> boxes,
                  std::string_view texture = "wall") {
    MapGeometry geometry;
    std::ostringstream text;
    MapWriter writer(text);
    writer.KeepGeometry(&geometry);
    writer.BeginEntity();
    for (const auto& b : boxes) writer.WriteBoxBrush(b[0], b[1], b[2], b[3], b[4], b[5], texture);
    writer.EndEntity();
    return geometry;
}

TEST(BrushFaces, BoxGivesItsSixRectanglesExactly) {
    const MapGeometry geometry = Boxes({{3800, 3810, 0, 3900, 3830, 15}});
    const std::vector<BrushFace> faces = FacesOfBrush(geometry.Entities[0].Brushes[0]);
    ASSERT_EQ(faces.size(), 6u);
    // Top, x = x2, bottom, x = x1, y = y1, y = y2, as the planes are written.
    const GeometryPoint normals[] = {{0, 0, 1},  {1, 0, 0},  {0, 0, -1},
                                     {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    const Corners expected[] = {
        {{0, 10, 15}, {100, 10, 15}, {100, 30, 15}, {0, 30, 15}},
        {{100, 10, 0}, {100, 30, 0}, {100, 30, 15}, {100, 10, 15}},
        {{0, 10, 0}, {100, 10, 0}, {100, 30, 0}, {0, 30, 0}},
        {{0, 10, 0}, {0, 30, 0}, {0, 30, 15}, {0, 10, 15}},
        {{0, 10, 0}, {100, 10, 0}, {100, 10, 15}, {0, 10, 15}},
        {{0, 30, 0}, {100, 30, 0}, {100, 30, 15}, {0, 30, 15}},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faces[i].Points.size(), 4u);
        EXPECT_EQ(CornersOf(faces[i]), expected[i]);
        EXPECT_EQ(faces[i].Normal, normals[i]);
    }
}

// A wedge from face lines as a plug-in writes them: a box whose top slopes from z 100 at x 0 to
// z 0 at x 100. Its x = 100 side shrinks to an edge and is no face.
TEST(BrushFaces, WedgeGivesFiveFacesAndTheSlopeIsTilted) {
    // A plane through p with the normal n, its points written so that (A - B) x (C - B) is n.
    const auto plane = [](GeometryPoint p, GeometryPoint n) {
        const GeometryPoint u =
            std::fabs(n.Z) > 0.5 ? GeometryPoint{1, 0, 0} : GeometryPoint{0, 0, 1};
        const GeometryPoint v{n.Y * u.Z - n.Z * u.Y, n.Z * u.X - n.X * u.Z, n.X * u.Y - n.Y * u.X};
        const GeometryPoint w{v.Y * n.Z - v.Z * n.Y, v.Z * n.X - v.X * n.Z, v.X * n.Y - v.Y * n.X};
        // w x v = n |v|^2, as v is perpendicular to n.
        return MapPlane{{p.X + w.X, p.Y + w.Y, p.Z + w.Z}, p, {p.X + v.X, p.Y + v.Y, p.Z + v.Z}, 0};
    };
    MapBrush wedge;
    wedge.Planes = {
        plane({0, 0, 0}, {0, -1, 0}),  plane({0, 50, 0}, {0, 1, 0}),  plane({0, 0, 0}, {-1, 0, 0}),
        plane({0, 0, 0}, {0, 0, -1}),  plane({0, 0, 100}, {1, 0, 1}),  // the slope
        plane({100, 0, 0}, {1, 0, 0}),  // x = 100: the slope meets the floor there, an edge
    };
    const std::vector<BrushFace> faces = FacesOfBrush(wedge);
    ASSERT_EQ(faces.size(), 5u);
    EXPECT_EQ(CornersOf(faces[0]), (Corners{{0, 0, 0}, {100, 0, 0}, {0, 0, 100}}));
    EXPECT_EQ(CornersOf(faces[1]), (Corners{{0, 50, 0}, {100, 50, 0}, {0, 50, 100}}));
    EXPECT_EQ(CornersOf(faces[4]), (Corners{{0, 0, 100}, {100, 0, 0}, {100, 50, 0}, {0, 50, 100}}));
    EXPECT_NEAR(faces[4].Normal.X, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(faces[4].Normal.Z, std::sqrt(0.5), 1e-12);
}

TEST(BrushFaces, ThreePointsOnALineGiveNoFace) {
    MapGeometry geometry = Boxes({{3800, 3800, 0, 3900, 3900, 10}});
    MapPlane& top = geometry.Entities[0].Brushes[0].Planes[0];
    top.C = {top.A.X + 2 * (top.B.X - top.A.X), top.A.Y + 2 * (top.B.Y - top.A.Y), top.A.Z};
    // Without its top the box is open upwards: its four sides reach to the square's edge.
    const std::vector<BrushFace> faces = FacesOfBrush(geometry.Entities[0].Brushes[0]);
    EXPECT_EQ(faces.size(), 5u);
}

// Two floor slabs side by side and a wall slab standing against one: the sides that lie flat
// against another brush are dropped; every other face stays.
TEST(BrushFaces, FacesPressedTogetherAreDroppedAndNoOtherFace) {
    const MapGeometry geometry = Boxes({{3800, 3800, 0, 3950, 3950, 15},     // floor A
                                        {3950, 3800, 0, 4100, 3950, 15},     // floor B, east of A
                                        {3800, 3785, 0, 3950, 3800, 300}});  // wall north of A
    std::vector<const MapBrush*> brushes;
    for (const MapBrush& b : geometry.Entities[0].Brushes) brushes.push_back(&b);
    const std::vector<BrushFace> visible = VisibleFaces(brushes, geometry);
    // 18 faces; A's east side and B's west side face each other whole; A's north side is
    // covered by the wall's south side, which stays, as it is taller.
    EXPECT_EQ(visible.size(), 15u);
    for (const BrushFace& face : visible) {
        const Corners corners = CornersOf(face);
        EXPECT_NE(corners, (Corners{{150, 0, 0}, {150, 150, 0}, {150, 150, 15}, {150, 0, 15}}));
        EXPECT_NE(corners, (Corners{{0, 0, 0}, {150, 0, 0}, {150, 0, 15}, {0, 0, 15}}));
    }
}

TEST(BrushFaces, LiquidCoversNothing) {
    const MapGeometry geometry =
        Boxes({{3800, 3800, 0, 3950, 3950, 15}, {3950, 3800, 0, 4100, 3950, 15}}, "*water0");
    std::vector<const MapBrush*> brushes;
    for (const MapBrush& b : geometry.Entities[0].Brushes) brushes.push_back(&b);
    EXPECT_EQ(VisibleFaces(brushes, geometry).size(), 12u);
}

}  // namespace
}  // namespace tavrok
