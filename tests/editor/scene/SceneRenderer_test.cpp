// The 3D view drawn and checked by its pixels: a room built brush by brush with a colour per
// texture, seen from inside; then small levels through the converter's own passes.
#include "editor/scene/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "converter/MapWriter.h"
#include "core/BlockCodes.h"
#include "core/Level.h"
#include "editor/scene/LevelScene.h"

namespace tavrok {
namespace {

// One colour per texture, each of a hue of its own, so that a pixel's hue tells its texture
// whatever its shade.
const WadColours RoomColours{{{"floor", {200, 0, 0}},
                              {"ceiling", {0, 200, 0}},
                              {"far", {0, 0, 200}},
                              {"east", {200, 0, 200}},
                              {"west", {0, 200, 200}},
                              {"near", {200, 200, 0}},
                              {"pillar", {200, 200, 200}}},
                             ""};

enum class Seen { Floor, Ceiling, Far, East, West, Near, Pillar, Nothing, Other };

Seen SeenAt(const RgbPicture& picture, int x, int y) {
    const uint32_t p = picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x];
    if (p == SceneBackground) return Seen::Nothing;
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    const int high = std::max({r, g, b});
    const auto on = [high](int c) { return c * 3 > high * 2; };  // near the brightest part
    const bool R = on(r), G = on(g), B = on(b);
    if (R && G && B) return Seen::Pillar;
    if (R && G) return Seen::Near;
    if (R && B) return Seen::East;
    if (G && B) return Seen::West;
    if (R) return Seen::Floor;
    if (G) return Seen::Ceiling;
    if (B) return Seen::Far;
    return Seen::Other;
}

// A room one block wide (x 0..150) and three long (y 0..450) in shifted map units, floor top
// 15, ceiling 150, and a pillar 30 wide standing at y 100..130 when asked, first or last.
enum class Pillar { None, WrittenFirst, WrittenLast };
MapGeometry Room(Pillar pillar = Pillar::None) {
    MapGeometry geometry;
    std::ostringstream text;
    MapWriter writer(text);
    writer.KeepGeometry(&geometry);
    const int32_t o = GridOffset;  // the writer shifts block space by this
    const auto pillarBox = [&] {
        writer.WriteBoxBrush(o + 60, o + 100, 15, o + 90, o + 130, 150, "pillar");
    };
    writer.BeginEntity();
    writer.WriteKeyValue("classname", "worldspawn");
    if (pillar == Pillar::WrittenFirst) pillarBox();
    writer.WriteBoxBrush(o, o, 0, o + 150, o + 450, 15, "floor");
    writer.WriteBoxBrush(o, o, 150, o + 150, o + 450, 165, "ceiling");
    writer.WriteBoxBrush(o, o - 15, 0, o + 150, o, 165, "far");
    writer.WriteBoxBrush(o, o + 450, 0, o + 150, o + 465, 165, "near");
    writer.WriteBoxBrush(o + 150, o, 0, o + 165, o + 450, 165, "east");
    writer.WriteBoxBrush(o - 15, o, 0, o, o + 450, 165, "west");
    if (pillar == Pillar::WrittenLast) pillarBox();
    writer.EndEntity();
    return geometry;
}

RgbPicture Draw(const MapGeometry& geometry, const Eye& eye, int width = 200, int height = 150) {
    const Scene scene = BuildScene(geometry, TextureColours(RoomColours));
    RgbPicture picture{width, height, {}};
    SceneRenderer().Render(scene, eye, picture);
    return picture;
}

// The first and last row of the centre column that show `seen`.
std::pair<int, int> RowsOf(const RgbPicture& picture, Seen seen) {
    int first = -1, last = -1;
    for (int y = 0; y < picture.Height; ++y) {
        if (SeenAt(picture, picture.Width / 2, y) != seen) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first, last};
}

// Where the edges of a wall `distance` ahead fall on a picture 200 wide and 150 high from an
// eye at z 61: the focal length is half the width, 90 degrees across.
int RowOfHeight(double z, double distance) {
    return static_cast<int>(std::lround(75 - (z - 61) / distance * 100));
}

TEST(SceneRenderer, AClosedRoomShowsCeilingFarWallAndFloorInBands) {
    const RgbPicture picture = Draw(Room(), {{75, 375, 61}, Facing::North});
    // Top to bottom in the centre column: ceiling, the far wall, floor, each one band.
    const auto [ceilingTop, ceilingBottom] = RowsOf(picture, Seen::Ceiling);
    const auto [wallTop, wallBottom] = RowsOf(picture, Seen::Far);
    const auto [floorTop, floorBottom] = RowsOf(picture, Seen::Floor);
    EXPECT_EQ(ceilingTop, 0);
    EXPECT_EQ(ceilingBottom + 1, wallTop);
    EXPECT_EQ(wallBottom + 1, floorTop);
    EXPECT_EQ(floorBottom, picture.Height - 1);
    EXPECT_NEAR(wallTop, RowOfHeight(150, 375), 1);
    EXPECT_NEAR(wallBottom + 1, RowOfHeight(15, 375), 1);
    // Sealed: nothing of the void shows anywhere; the side walls fill the sides.
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            ASSERT_NE(SeenAt(picture, x, y), Seen::Nothing) << x << "," << y;
    EXPECT_EQ(SeenAt(picture, 2, 75), Seen::West);
    EXPECT_EQ(SeenAt(picture, 197, 75), Seen::East);  // the editor's compass: east on the right
}

TEST(SceneRenderer, WalkingAndTurningMoveTheWallsAsTheGeometrySays) {
    // A block nearer, the far wall's band grows to what its distance gives.
    const RgbPicture nearer = Draw(Room(), {{75, 225, 61}, Facing::North});
    const auto [top, bottom] = RowsOf(nearer, Seen::Far);
    EXPECT_NEAR(top, RowOfHeight(150, 225), 1);
    EXPECT_NEAR(bottom + 1, RowOfHeight(15, 225), 1);
    // Turned right, the east wall is 75 ahead: it fills the column above the floor.
    const RgbPicture east = Draw(Room(), {{75, 225, 61}, Facing::East});
    const auto [eastTop, eastBottom] = RowsOf(east, Seen::East);
    EXPECT_EQ(eastTop, 0);
    EXPECT_NEAR(eastBottom + 1, RowOfHeight(15, 75), 1);
    const RgbPicture west = Draw(Room(), {{75, 225, 61}, Facing::West});
    EXPECT_EQ(SeenAt(west, 100, 75), Seen::West);
    // Turned about: the near wall ahead, the west wall on the right.
    const RgbPicture south = Draw(Room(), {{75, 225, 61}, Facing::South});
    EXPECT_EQ(SeenAt(south, 100, 75), Seen::Near);
    EXPECT_EQ(SeenAt(south, 197, 75), Seen::West);
}

TEST(SceneRenderer, ANearerFaceHidesAFartherOneWhateverTheirOrder) {
    const Eye eye{{75, 375, 61}, Facing::North};
    const RgbPicture first = Draw(Room(Pillar::WrittenFirst), eye);
    const RgbPicture last = Draw(Room(Pillar::WrittenLast), eye);
    EXPECT_EQ(SeenAt(first, 100, 75), Seen::Pillar);
    EXPECT_EQ(first.Pixels, last.Pixels);
    // The pillar is 30 wide and 245 away: 15 / 245 of the focal length 100 either side.
    EXPECT_EQ(SeenAt(first, 100 + 5, 75), Seen::Pillar);
    EXPECT_EQ(SeenAt(first, 100 + 8, 75), Seen::Far);
}

TEST(SceneRenderer, FacesDarkenWithDistanceAndByDirection) {
    const RgbPicture picture = Draw(Room(), {{75, 440, 61}, Facing::North});
    const auto red = [&](int y) {
        return picture.Pixels[static_cast<std::size_t>(y) * 200 + 100] >> 16 & 255;
    };
    EXPECT_GT(red(149), red(95));  // the floor close by is brighter than far off
    // A floor is lit more than a ceiling, walls in between.
    EXPECT_GT(DirectionShade({0, 0, 1}), DirectionShade({1, 0, 0}));
    EXPECT_GT(DirectionShade({0, 1, 0}), DirectionShade({0, 0, -1}));
    EXPECT_NE(DirectionShade({1, 0, 0}), DirectionShade({-1, 0, 0}));
    EXPECT_NE(DirectionShade({0, 1, 0}), DirectionShade({0, -1, 0}));
}

// A corridor of blocks (10, 9)..(10, 15), as the converter makes it.
Level Corridor() {
    Level level(ConverterMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    for (int row = 9; row <= 15; ++row) MutableBlockAt(level, 10, row)->Shape = 1;
    return level;
}

RgbPicture DrawLevel(const Level& level, ViewPosition at, LevelScene* kept = nullptr) {
    StyleTable styles;
    SetStyleDefaults(styles);
    LevelScene scene = BuildLevelScene(level, styles, Settings{}, PluginList{}, TextureColours{});
    RgbPicture picture{200, 150, {}};
    SceneRenderer().Render(scene.View, {EyeOfBlock(at.Column, at.Row), at.Looking}, picture);
    if (kept) *kept = std::move(scene);
    return picture;
}

int CountOf(const RgbPicture& picture, EntityKind kind) {
    const Rgb c = EntityColour(kind);
    int count = 0;
    for (const uint32_t p : picture.Pixels) {
        const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
        // The kind's hue, at any shade.
        const double scale = std::max({r, g, b}) / double(std::max({c.R, c.G, c.B}));
        if (scale > 0.1 && std::abs(r - c.R * scale) < 12 && std::abs(g - c.G * scale) < 12 &&
            std::abs(b - c.B * scale) < 12)
            ++count;
    }
    return count;
}

TEST(LevelScene, ADoorAndAMonsterAheadShow) {
    Level level = Corridor();
    MutableBlockAt(level, 10, 13)->Entity = 5;  // an ogre two blocks ahead
    const ViewPosition eye{10, 15, Facing::North};
    const RgbPicture open = DrawLevel(level, eye);
    EXPECT_GT(CountOf(open, EntityKind::Monster), 200);
    // A door between hides the ogre and stands nearer than the corridor's end.
    MutableBlockAt(level, 10, 13)->Entity = 0;
    MutableBlockAt(level, 10, 11)->Entity = 5;
    EXPECT_GT(CountOf(DrawLevel(level, eye), EntityKind::Monster), 100);
    MutableBlockAt(level, 10, 12)->Object = object_code::DoorNorthSouth;
    const RgbPicture closed = DrawLevel(level, eye);
    EXPECT_EQ(CountOf(closed, EntityKind::Monster), 0);
    // The corridor's far wall (beyond the door) no longer shows at the centre.
    EXPECT_NE(closed.Pixels[75 * 200 + 100], open.Pixels[75 * 200 + 100]);
}

TEST(LevelScene, TheBoxTheEyeStandsInIsNotDrawn) {
    Level level = Corridor();
    MutableBlockAt(level, 10, 14)->Entity = entity_code::PlayerStart;
    EXPECT_EQ(CountOf(DrawLevel(level, {10, 14, Facing::North}), EntityKind::PlayerStart), 0);
    EXPECT_GT(CountOf(DrawLevel(level, {10, 15, Facing::North}), EntityKind::PlayerStart), 100);
}

TEST(LevelScene, WalksThroughRoomsAndDoorsButNotIntoWallsOrSolid) {
    Level level = Corridor();
    MutableBlockAt(level, 10, 12)->Object = object_code::DoorNorthSouth;
    MutableBlockAt(level, 11, 12)->Shape = 1;  // a room beside the door, behind its frame wall
    LevelScene scene;
    DrawLevel(level, {10, 15, Facing::North}, &scene);
    const auto walk = [&](ViewPosition from, int steps) {
        return Walk(level, scene.View, from, steps);
    };
    EXPECT_EQ(walk({10, 13, Facing::North}, 1), (ViewPosition{10, 12, Facing::North}));
    EXPECT_EQ(walk({10, 12, Facing::North}, 1), (ViewPosition{10, 11, Facing::North}));  // the door
    EXPECT_EQ(walk({10, 11, Facing::North}, -1), (ViewPosition{10, 12, Facing::North}));  // back
    EXPECT_EQ(walk({10, 9, Facing::North}, 1), std::nullopt);    // the end of the corridor
    EXPECT_EQ(walk({10, 13, Facing::East}, 1), std::nullopt);    // no room there
    EXPECT_EQ(walk({10, 12, Facing::East}, 1), std::nullopt);    // the door's side is walled
    EXPECT_EQ(walk({10, 15, Facing::North}, -1), std::nullopt);  // backwards into solid
}

TEST(LevelScene, StartsAtThePlayerStartElseTheFirstRoom) {
    Level level = Corridor();
    EXPECT_EQ(DefaultViewPosition(level), (ViewPosition{10, 9, Facing::North}));
    MutableBlockAt(level, 10, 14)->Entity = entity_code::PlayerStart;
    MutableBlockAt(level, 10, 14)->Angle = 3;
    EXPECT_EQ(DefaultViewPosition(level), (ViewPosition{10, 14, Facing::South}));
    ClearGrid(level);
    EXPECT_EQ(DefaultViewPosition(level), std::nullopt);
}

}  // namespace
}  // namespace tavrok
