#include "editor/scene/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrok {
namespace {

constexpr double Near = 1.0;             // nothing nearer than this to the eye is drawn
constexpr double FadeDistance = 2700.0;  // 18 blocks away a face is as dark as it gets
constexpr double DarkestFade = 0.22;
constexpr std::size_t MaxCorners = 64;  // a face clipped by the near plane gains one corner

struct ScreenCorner {
    double X, Y;
};

struct Camera {
    GeometryPoint Eye, Forward, Right;
    double CentreX = 0, CentreY = 0, Focal = 0;
};

// Draws one face already known to face the eye.
class FaceFill {
  public:
    FaceFill(const Camera& camera, RgbPicture& picture, std::vector<float>& depth)
        : camera_(camera), picture_(picture), depth_(depth) {}

    void Fill(const SceneFace& face) {
        // Into the camera's frame (x right, y up, z ahead), cut at the near plane.
        std::array<GeometryPoint, MaxCorners> view;
        std::size_t count = 0;
        const std::size_t n = std::min(face.Points.size(), MaxCorners / 2);
        bool anyAhead = false, left = true, right = true, above = true, below = true;
        std::array<GeometryPoint, MaxCorners / 2> local;
        for (std::size_t i = 0; i < n; ++i) {
            const GeometryPoint rel = face.Points[i] - camera_.Eye;
            local[i] = {Dot(rel, camera_.Right), rel.Z, Dot(rel, camera_.Forward)};
            anyAhead |= local[i].Z > Near;
            // Wholly beyond one side of the 90-degree view: nothing to draw.
            left &= local[i].X < -local[i].Z;
            right &= local[i].X > local[i].Z;
            above &= local[i].Y * camera_.CentreX > local[i].Z * camera_.CentreY;
            below &= -local[i].Y * camera_.CentreX > local[i].Z * camera_.CentreY;
        }
        if (!anyAhead || left || right || above || below) return;
        for (std::size_t i = 0; i < n; ++i) {
            const GeometryPoint& a = local[i];
            const GeometryPoint& b = local[(i + 1) % n];
            if (a.Z >= Near) view[count++] = a;
            if ((a.Z < Near) != (b.Z < Near)) {
                // From the nearer end, so that the faces on both sides of an edge meet at the
                // same point.
                const GeometryPoint& p = a.Z < b.Z ? a : b;
                const GeometryPoint& q = a.Z < b.Z ? b : a;
                const double t = (Near - p.Z) / (q.Z - p.Z);
                view[count++] = {p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t, Near};
            }
        }
        if (count < 3) return;
        std::array<ScreenCorner, MaxCorners> corners;
        for (std::size_t i = 0; i < count; ++i) {
            corners[i] = {camera_.CentreX + view[i].X / view[i].Z * camera_.Focal,
                          camera_.CentreY - view[i].Y / view[i].Z * camera_.Focal};
        }
        // 1 / z is a plane over the screen: from the face's plane in the camera's frame.
        const GeometryPoint n_c{Dot(face.Normal, camera_.Right), face.Normal.Z,
                                Dot(face.Normal, camera_.Forward)};
        const double d_c = face.Distance - Dot(face.Normal, camera_.Eye);
        const double a = n_c.X / (camera_.Focal * d_c), b = -n_c.Y / (camera_.Focal * d_c);
        const double c = n_c.Z / d_c - a * camera_.CentreX - b * camera_.CentreY;
        Scan({corners.data(), count}, face, a, b, c);
    }

  private:
    void Scan(std::span<const ScreenCorner> corners, const SceneFace& face, double a, double b,
              double c) {
        double top = corners[0].Y, bottom = corners[0].Y;
        for (const ScreenCorner& p : corners)
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
        const int lastRow =
            std::min(picture_.Height - 1, static_cast<int>(std::ceil(bottom - 0.5)) - 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            const double y = row + 0.5;
            double from = 1e30, to = -1e30;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const ScreenCorner& e1 = corners[i];
                const ScreenCorner& e2 = corners[(i + 1) % corners.size()];
                if ((e1.Y <= y) == (e2.Y <= y)) continue;  // the edge does not cross this row
                // From its upper end: an edge two faces share gives both the same x.
                const ScreenCorner& p = e1.Y < e2.Y ? e1 : e2;
                const ScreenCorner& q = e1.Y < e2.Y ? e2 : e1;
                const double x = p.X + (y - p.Y) * (q.X - p.X) / (q.Y - p.Y);
                from = std::min(from, x), to = std::max(to, x);
            }
            if (from > to) continue;
            const int firstColumn = std::max(0, static_cast<int>(std::ceil(from - 0.5)));
            const int lastColumn =
                std::min(picture_.Width - 1, static_cast<int>(std::ceil(to - 0.5)) - 1);
            Span(row, firstColumn, lastColumn, face, a, b * y + c);
        }
    }

    void Span(int row, int firstColumn, int lastColumn, const SceneFace& face, double a,
              double rowStart) {
        const std::size_t at = static_cast<std::size_t>(row) * picture_.Width;
        float* depth = depth_.data() + at;
        uint32_t* pixels = picture_.Pixels.data() + at;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto inverse = static_cast<float>(a * (column + 0.5) + rowStart);
            if (inverse <= depth[column]) continue;
            depth[column] = inverse;
            const double fade =
                face.Glows ? 1.0 : std::max(DarkestFade, 1.0 - 1.0 / (inverse * FadeDistance));
            const auto part = [fade](uint8_t v) { return static_cast<uint32_t>(v * fade + 0.5); };
            pixels[column] =
                part(face.Colour.R) << 16 | part(face.Colour.G) << 8 | part(face.Colour.B);
        }
    }

    const Camera& camera_;
    RgbPicture& picture_;
    std::vector<float>& depth_;
};

}  // namespace

std::string_view FacingName(Facing facing) {
    static constexpr std::string_view Names[] = {"North", "East", "South", "West"};
    return Names[static_cast<int>(facing)];
}

Facing TurnedRight(Facing facing) {
    return static_cast<Facing>((static_cast<int>(facing) + 1) % 4);
}
Facing TurnedLeft(Facing facing) { return static_cast<Facing>((static_cast<int>(facing) + 3) % 4); }

GeometryPoint FacingStep(Facing facing) {
    switch (facing) {
        case Facing::North:
            return {0, -1, 0};
        case Facing::East:
            return {1, 0, 0};
        case Facing::South:
            return {0, 1, 0};
        case Facing::West:
            break;
    }
    return {-1, 0, 0};
}

void SceneRenderer::Render(const Scene& scene, const Eye& eye, RgbPicture& picture) {
    const std::size_t size = static_cast<std::size_t>(picture.Width) * picture.Height;
    picture.Pixels.assign(size, SceneBackground);
    depth_.assign(size, 0.0f);
    Camera camera;
    camera.Eye = eye.At;
    camera.Forward = FacingStep(eye.Looking);
    // The editor's compass: to the right of north is east.
    camera.Right = {-camera.Forward.Y, camera.Forward.X, 0};
    camera.CentreX = picture.Width / 2.0;
    camera.CentreY = picture.Height / 2.0;
    camera.Focal = picture.Width / 2.0;  // tan 45 degrees: 90 degrees across
    std::vector<bool> hidden(scene.Boxes.size());
    for (std::size_t i = 0; i < scene.Boxes.size(); ++i)
        hidden[i] = scene.Boxes[i].Contains(eye.At);
    FaceFill fill(camera, picture, depth_);
    for (const SceneFace& face : scene.Faces) {
        if (face.Box >= 0 && hidden[static_cast<std::size_t>(face.Box)]) continue;
        // Seen from behind, or edge on: the brush itself hides it.
        if (Dot(face.Normal, eye.At) - face.Distance <= 1e-6) continue;
        fill.Fill(face);
    }
}

}  // namespace tavrok
