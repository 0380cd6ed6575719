#include "BrushFaces.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace tavrok {
namespace {

using Point = GeometryPoint;

constexpr double Epsilon = 1e-6;      // how far off a plane a point may lie and still be on it
constexpr double HalfSide = 1 << 22;  // of the first square: wider than any map

using Plane = BrushPlane;

// A square of HalfSide around the point of the plane nearest the origin, turned so that its
// corners run anticlockwise seen from the side the normal points to.
std::vector<Point> LargeSquare(const Plane& plane) {
    const Point& n = plane.Normal;
    const Point up = std::fabs(n.Z) > 0.9 ? Point{1, 0, 0} : Point{0, 0, 1};
    Point u = Cross(up, n);
    u = u * (HalfSide / std::sqrt(Dot(u, u)));
    const Point v = Cross(n, u);
    const Point centre = n * plane.Distance;
    return {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
}

// The part of the polygon on the inner side of the plane.
std::vector<Point> ClipBehind(const std::vector<Point>& polygon, const Plane& plane) {
    std::vector<Point> kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const double da = Dot(plane.Normal, a) - plane.Distance;
        const double db = Dot(plane.Normal, b) - plane.Distance;
        if (da <= Epsilon) kept.push_back(a);
        if ((da < -Epsilon && db > Epsilon) || (da > Epsilon && db < -Epsilon))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// Coordinates a hair from a whole number are that number: the corners of boxes come out whole.
double Snapped(double value) {
    const double whole = std::round(value);
    return std::fabs(value - whole) < 1e-6 * std::max(1.0, std::fabs(whole)) ? whole : value;
}

}  // namespace

BrushPlane PlaneOf(const MapPlane& plane) {
    const Point n = Cross(plane.A - plane.B, plane.C - plane.B);
    const double length = std::sqrt(Dot(n, n));
    if (!(length > Epsilon)) return {};
    const Point unit = n * (1 / length);
    return {unit, Dot(unit, plane.B)};
}

std::vector<BrushPlane> PlanesOf(const MapBrush& brush) {
    std::vector<BrushPlane> planes;
    planes.reserve(brush.Planes.size());
    for (const MapPlane& plane : brush.Planes) planes.push_back(PlaneOf(plane));
    return planes;
}

std::vector<BrushFace> FacesOfBrush(const MapBrush& brush) {
    const std::vector<Plane> planes = PlanesOf(brush);
    std::vector<BrushFace> faces;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (!planes[i].IsPlane()) continue;
        std::vector<Point> polygon = LargeSquare(planes[i]);
        for (std::size_t j = 0; j < planes.size() && polygon.size() >= 3; ++j) {
            if (j != i && planes[j].IsPlane()) polygon = ClipBehind(polygon, planes[j]);
        }
        // Corners closer than the tolerance are one.
        std::vector<Point> points;
        for (const Point& p : polygon) {
            const Point snapped{Snapped(p.X), Snapped(p.Y), Snapped(p.Z)};
            const Point d = points.empty() ? Point{1, 1, 1} : snapped - points.back();
            if (Dot(d, d) > 1e-9) points.push_back(snapped);
        }
        while (points.size() > 1) {
            const Point d = points.front() - points.back();
            if (Dot(d, d) > 1e-9) break;
            points.pop_back();
        }
        if (points.size() < 3) continue;
        faces.push_back(
            {std::move(points), planes[i].Normal, planes[i].Distance, brush.Planes[i].Texture});
    }
    return faces;
}

namespace {

// A face along an axis: which axis its normal follows, which way, where, and the rectangle it
// spans on the other two axes.
struct AxisFace {
    int Axis = -1;  // 0 x, 1 y, 2 z; -1 not along an axis
    bool Positive = false;
    double At = 0;
    double Low[2] = {0, 0}, High[2] = {0, 0};
    bool IsRectangle = false;  // the face fills its rectangle
};

double Coordinate(const Point& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

AxisFace AlongAxis(const BrushFace& face) {
    AxisFace a;
    for (int axis = 0; axis < 3; ++axis) {
        const double component = Coordinate(face.Normal, axis);
        if (std::fabs(std::fabs(component) - 1) < 1e-9) {
            a.Axis = axis;
            a.Positive = component > 0;
        }
    }
    if (a.Axis < 0) return a;
    a.At = Coordinate(face.Points.front(), a.Axis);
    const int u = (a.Axis + 1) % 3, v = (a.Axis + 2) % 3;
    a.Low[0] = a.High[0] = Coordinate(face.Points.front(), u);
    a.Low[1] = a.High[1] = Coordinate(face.Points.front(), v);
    for (const Point& p : face.Points) {
        a.Low[0] = std::min(a.Low[0], Coordinate(p, u)),
        a.High[0] = std::max(a.High[0], Coordinate(p, u));
        a.Low[1] = std::min(a.Low[1], Coordinate(p, v)),
        a.High[1] = std::max(a.High[1], Coordinate(p, v));
    }
    // Four corners, each a corner of the rectangle, fill it.
    a.IsRectangle = face.Points.size() == 4;
    for (const Point& p : face.Points) {
        const double pu = Coordinate(p, u), pv = Coordinate(p, v);
        if ((pu != a.Low[0] && pu != a.High[0]) || (pv != a.Low[1] && pv != a.High[1]))
            a.IsRectangle = false;
    }
    return a;
}

struct PlaneKey {
    int Axis;
    bool Positive;
    double At;
    friend bool operator==(const PlaneKey&, const PlaneKey&) = default;
};
struct PlaneKeyHash {
    std::size_t operator()(const PlaneKey& k) const {
        return std::hash<double>()(k.At + 0.0) * 6  // -0 and 0 alike
               + static_cast<std::size_t>(k.Axis * 2 + k.Positive);
    }
};

}  // namespace

std::vector<BrushFace> VisibleFaces(const std::vector<const MapBrush*>& brushes,
                                    const MapGeometry& geometry) {
    std::vector<BrushFace> faces;
    for (const MapBrush* brush : brushes) {
        for (BrushFace& face : FacesOfBrush(*brush)) faces.push_back(std::move(face));
    }
    std::vector<AxisFace> axes;
    axes.reserve(faces.size());
    std::unordered_map<PlaneKey, std::vector<std::size_t>, PlaneKeyHash> rectangles;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        axes.push_back(AlongAxis(faces[i]));
        const AxisFace& a = axes.back();
        const bool clear = geometry.TextureName(faces[i].Texture).starts_with('*');
        if (a.Axis >= 0 && a.IsRectangle && !clear)
            rectangles[{a.Axis, a.Positive, a.At}].push_back(i);
    }
    std::vector<BrushFace> visible;
    visible.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const AxisFace& a = axes[i];
        bool covered = false;
        if (a.Axis >= 0) {
            const auto opposite = rectangles.find({a.Axis, !a.Positive, a.At});
            if (opposite != rectangles.end()) {
                for (const std::size_t j : opposite->second) {
                    const AxisFace& b = axes[j];
                    if (b.Low[0] <= a.Low[0] && b.Low[1] <= a.Low[1] && b.High[0] >= a.High[0] &&
                        b.High[1] >= a.High[1]) {
                        covered = true;
                        break;
                    }
                }
            }
        }
        if (!covered) visible.push_back(std::move(faces[i]));
    }
    return visible;
}

}  // namespace tavrok
