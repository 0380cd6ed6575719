// The geometry kept beside the map text is the map: for every example level (plug-ins, doors,
// traps and messages among them) each entity's keys and each brush's planes and textures are
// those the written .map holds, in the same order.
#include "geometry/LevelGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CurrentDirectory.h"
#include "Files.h"
#include "GridbakeMain.h"
#include "MapReader.h"
#include "TempDir.h"
#include "core/LevelCore.h"
#include "core/LevelFile.h"

namespace tavrok {
namespace {

namespace fs = std::filesystem;

// The cast to long cuts off any fraction, so the comparison below sees whole units only.
test::Point3 Whole(const GeometryPoint& p) {
    return {static_cast<long>(p.X), static_cast<long>(p.Y), static_cast<long>(p.Z)};
}

TEST(LevelGeometry, HoldsWhatTheMapHolds) {
    test::TempDir dir;
    fs::copy(TAVROK_EXAMPLES, dir.Path(), fs::copy_options::recursive);
    const test::CurrentDirectory inside(dir.Path());
    // Each level is converted twice from the same .lev: by GridbakeMain into a file that ReadMap
    // parses, and by BuildMapGeometry in memory. Both get the same 7. The relative paths resolve
    // inside the temporary copy, so the .map is written there and not among the examples.
    for (const char* name : {"demo", "first", "tour", "keep"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("levels/") + name;
        std::ostringstream out, err;
        GridbakeEnvironment env{out, err, [](int) {}, 7, false};
        ASSERT_EQ(GridbakeMain({path + ".lev"}, env), 0) << err.str();
        const test::MapFile map = test::ReadMap(test::ReadText(path + ".map"));

        LevelCore core(ConverterMessageSlots);
        StartLevelCore(core);
        ASSERT_EQ(LoadLevel(core.level, core.plugins, path + ".lev"), LoadResultLoaded);
        const MapGeometry geometry =
            BuildMapGeometry(core.level, core.styles, core.settings, core.plugins, 7);

        // Sizes are asserted, not merely expected, here and for brushes and planes: one index
        // walks both sides, and going on after a mismatch would read past the end of the shorter
        // one.
        ASSERT_EQ(geometry.Entities.size(), map.entities.size());
        std::size_t planes = 0;
        for (std::size_t e = 0; e < map.entities.size(); ++e) {
            const test::Entity& written = map.entities[e];
            const MapEntity& kept = geometry.Entities[e];
            // Keys are compared as ordered pairs, so a swapped or repeated key fails as well as a
            // changed value.
            ASSERT_EQ(kept.Keys, written.keys) << "entity of map line " << written.line;
            ASSERT_EQ(kept.Brushes.size(), written.brushes.size()) << written.line;
            for (std::size_t b = 0; b < written.brushes.size(); ++b) {
                const auto& faces = written.brushes[b].faces;
                const auto& kept_planes = kept.Brushes[b].Planes;
                ASSERT_EQ(kept_planes.size(), faces.size()) << written.brushes[b].line;
                for (std::size_t f = 0; f < faces.size(); ++f, ++planes) {
                    const MapPlane& plane = kept_planes[f];
                    // The three points must agree in order too, since their order decides which
                    // way the face looks.
                    EXPECT_EQ(Whole(plane.A), faces[f].points[0]);
                    EXPECT_EQ(Whole(plane.B), faces[f].points[1]);
                    EXPECT_EQ(Whole(plane.C), faces[f].points[2]);
                    EXPECT_EQ(geometry.TextureName(plane.Texture), faces[f].texture);
                }
            }
        }
        // Two empty maps would pass all the comparisons above. At six faces a brush this asks for
        // at least 17 brushes (102 planes) in each level.
        EXPECT_GT(planes, 100u);
    }
}

}  // namespace
}  // namespace tavrok
