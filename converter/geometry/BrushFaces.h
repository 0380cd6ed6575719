#pragma once
// The faces of brushes: each brush is where all its planes' inner sides meet, so each face is
// a large square on one plane cut down by every other plane of the brush. Any convex brush a
// plug-in writes gives its faces, not only boxes.
#include <vector>

#include "MapGeometry.h"

namespace tavrok {

struct BrushFace {
    std::vector<GeometryPoint> Points;  // a convex polygon, its normal pointing to the eye
    GeometryPoint Normal;               // unit length, out of the brush
    double Distance = 0;                // Normal . p for the points p of the face
    int Texture = 0;
};

// A face line's plane: unit normal out of the brush, and Normal . p for its points; the brush
// is where Normal . p <= Distance for all its planes. Three points on one line give no plane
// (a zero normal).
struct BrushPlane {
    GeometryPoint Normal;
    double Distance = 0;
    bool IsPlane() const { return Dot(Normal, Normal) != 0; }
};
BrushPlane PlaneOf(const MapPlane& plane);
std::vector<BrushPlane> PlanesOf(const MapBrush& brush);

// The faces of one brush, in the order of its planes; a plane with three points on one line
// gives none, and so does a plane that lies wholly outside the others.
std::vector<BrushFace> FacesOfBrush(const MapBrush& brush);

// The faces of many brushes without those nobody can see: a face that lies flat against a face
// of another brush turned the other way, which covers it whole (so it is inside that brush).
// Only faces along the map's axes are matched; others are all kept. Liquids and the teleport
// surface (textures beginning with '*') can be seen through from inside and cover nothing.
std::vector<BrushFace> VisibleFaces(const std::vector<const MapBrush*>& brushes,
                                    const MapGeometry& geometry);

}  // namespace tavrok
