// Every item, monster and player start of a block is kept by the game where the converter puts
// it: each combination of an item and a monster on one block, of a door and an actor, and of a
// block piece with an item or an actor, converted on a small room and judged from the written
// planes with the game's box sizes and its drop rule.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ConverterTestSupport.h"
#include "EntityTables.h"
#include "GameStanding.h"
#include "GridPasses.h"
#include "MapReader.h"
#include "core/BlockCodes.h"

namespace tavrok {
namespace {

// The block under test lies in the middle of a 3 x 3 room.
constexpr int Column = 11, Row = 11;

struct Arrangement {
    std::string name;
    std::vector<std::string> picture{"###", "###", "###"};
    std::function<void(Block&)> codes;
};

// The number of entities with a game size that the block's codes ask for.
int SizedEntitiesOf(const Block& b) {
    return static_cast<int>(HealthPacks(b.Object).size()) + !ItemClassname(b.Object).empty() +
           !ActorClassname(b.Entity).empty() + (b.Architecture == 2);
}

// Converts the setup with the given ceiling; returns the problems found, each with the setup's
// name, and checks that no entity was added or dropped.
std::vector<std::string> Judge(const Arrangement& s, uint16_t ceiling) {
    test::TestConversion t;
    t.style().CeilingHeight = ceiling;
    test::Picture(t.level, s.picture, Column - 1, Row - 1);
    s.codes(t.block(Column, Row));
    int expected = 0;
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) expected += SizedEntitiesOf(t.block(x, y));
    }
    WriteMap(t.run);
    const test::MapFile map = test::ReadMap(t.Take());
    const auto check = ceiling >= 175 ? test::SpawnCheck::Strict : test::SpawnCheck::Dropped;
    std::vector<std::string> problems;
    for (const std::string& p : test::StandingProblems(map, check)) {
        problems.push_back(s.name + ": " + p);
    }
    if (test::SizedEntityCount(map) != expected) problems.push_back(s.name + ": entity count");
    return problems;
}

std::vector<Arrangement> ItemsWithMonsters() {
    std::vector<Arrangement> setups;
    for (uint8_t object = 1; object <= 24; ++object) {
        for (uint8_t entity = 3; entity <= 14; ++entity) {
            setups.push_back(
                {"object " + std::to_string(object) + " entity " + std::to_string(entity),
                 {"###", "###", "###"},
                 [=](Block& b) { b.Object = object, b.Entity = entity; }});
        }
    }
    return setups;
}

std::vector<Arrangement> DoorsWithActors() {
    std::vector<Arrangement> setups;
    for (uint8_t door = 25; door <= 30; ++door) {
        for (uint8_t entity = 1; entity <= 14; ++entity) {
            setups.push_back({"door " + std::to_string(door) + " entity " + std::to_string(entity),
                              {"###", "###", "###"},
                              [=](Block& b) { b.Object = door, b.Entity = entity; }});
        }
    }
    // Doors in corridors one block wide, and beside a crossing door whose side walls close
    // that end of the passage.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pictures = {
        {"east-west corridor", {"...", "###", "..."}},
        {"north-south corridor", {".#.", ".#.", ".#."}},
        {"crossing door west", {"...", "|##", "..."}},
        {"crossing door east", {"...", "##|", "..."}},
        {"crossing door north", {".-.", ".#.", ".#."}},
        {"crossing door south", {".#.", ".#.", ".-."}},
    };
    for (const auto& [where, picture] : pictures) {
        const bool eastWest = picture[1] != ".#.";
        for (uint8_t entity = 1; entity <= 14; ++entity) {
            const uint8_t door = eastWest ? 25 : 26;
            setups.push_back({where + " entity " + std::to_string(entity), picture,
                              [=](Block& b) { b.Object = door, b.Entity = entity; }});
        }
    }
    return setups;
}

struct Piece {
    std::string name;
    std::function<void(Block&)> codes;
};

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces = {
        {"window", [](Block& b) { b.Architecture = 1; }},
        {"explosive box", [](Block& b) { b.Architecture = 2; }},
        {"column", [](Block& b) { b.Architecture = 4; }},
        {"cage north-south", [](Block& b) { b.Architecture = 5; }},
        {"cage east-west", [](Block& b) { b.Architecture = 6; }},
        {"water", [](Block& b) { b.Architecture = 7; }},
        {"lava", [](Block& b) { b.Architecture = 8; }},
        {"crusher", [](Block& b) { b.Baddie = 1; }},
        {"spike shooter", [](Block& b) { b.Baddie = 2; }},
        {"teleporter east-west", [](Block& b) { b.Object = 31; }},
        {"teleporter north-south", [](Block& b) { b.Object = 32; }},
    };
    return pieces;
}

bool TakesItems(const Piece& p) { return !p.name.starts_with("teleporter"); }

std::vector<Arrangement> PiecesWithItemsOrActors() {
    std::vector<Arrangement> setups;
    for (const Piece& piece : Pieces()) {
        for (uint8_t object = 1; object <= 24 && TakesItems(piece); ++object) {
            setups.push_back({piece.name + " object " + std::to_string(object),
                              {"###", "###", "###"},
                              [=](Block& b) { piece.codes(b), b.Object = object; }});
        }
        for (uint8_t entity = 1; entity <= 14; ++entity) {
            setups.push_back({piece.name + " entity " + std::to_string(entity),
                              {"###", "###", "###"},
                              [=](Block& b) { piece.codes(b), b.Entity = entity; }});
        }
    }
    return setups;
}

// A piece with loot and a guard: each size of item with each size and kind of actor.
std::vector<Arrangement> PiecesWithItemsAndActors() {
    std::vector<Arrangement> setups;
    for (const Piece& piece : Pieces()) {
        if (!TakesItems(piece)) continue;
        for (uint8_t object : {1, 4, 6, 14, 17}) {
            for (uint8_t entity : {1, 3, 4, 5, 8}) {
                setups.push_back(
                    {piece.name + " object " + std::to_string(object) + " entity " +
                         std::to_string(entity),
                     {"###", "###", "###"},
                     [=](Block& b) { piece.codes(b), b.Object = object, b.Entity = entity; }});
            }
        }
    }
    return setups;
}

struct Group {
    std::string name;
    std::vector<Arrangement> (*setups)();
    uint16_t ceiling = 175;
};

std::ostream& operator<<(std::ostream& os, const Group& g) { return os << g.name; }

struct EntityPlacementTest : ::testing::TestWithParam<Group> {};

TEST_P(EntityPlacementTest, GameKeepsEveryEntity) {
    const Group& g = GetParam();
    std::vector<std::string> problems;
    for (const Arrangement& s : g.setups()) {
        for (std::string& p : Judge(s, g.ceiling)) problems.push_back(std::move(p));
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

// The default ceiling, where no box may even start in a brush, and low ceilings, where a lifted
// item or monster starts in the ceiling or a trap's housing and the drop rule must land it.
INSTANTIATE_TEST_SUITE_P(
    Combinations, EntityPlacementTest,
    ::testing::Values(Group{"ItemsWithMonsters", ItemsWithMonsters},
                      Group{"ItemsWithMonstersCeiling140", ItemsWithMonsters, 140},
                      Group{"DoorsWithActors", DoorsWithActors},
                      Group{"DoorsWithActorsCeiling130", DoorsWithActors, 130},
                      Group{"PiecesWithItemsOrActors", PiecesWithItemsOrActors},
                      Group{"PiecesWithItemsOrActorsCeiling140", PiecesWithItemsOrActors, 140},
                      Group{"PiecesWithItemsOrActorsCeiling130", PiecesWithItemsOrActors, 130},
                      Group{"PiecesWithItemsAndActors", PiecesWithItemsAndActors},
                      Group{"PiecesWithItemsAndActorsCeiling140", PiecesWithItemsAndActors, 140}),
    [](const ::testing::TestParamInfo<Group>& p) { return p.param.name; });

}  // namespace
}  // namespace tavrok

namespace tavrok {
namespace {

std::string OriginOf(const test::MapFile& map, const std::string& classname) {
    for (const auto& e : map.entities) {
        if (e.Classname() == classname) return e.Value("origin").value_or("");
    }
    return "";
}

test::MapFile Convert(const std::vector<std::string>& picture, int column, int row,
                      const std::function<void(Block&)>& codes, uint16_t ceiling = 175) {
    test::TestConversion t;
    t.style().CeilingHeight = ceiling;
    test::Picture(t.level, picture, column - 1, row - 1);
    codes(t.block(column, row));
    WriteMap(t.run);
    return test::ReadMap(t.Take());
}

// The moves, as a level builder meets them: the guard keeps the centre of its block and the
// loot lies beside it; a monster in a doorway stands in the passage clear of the leaves.
TEST(EntityPlacement, GuardWithLootAndMonsterInDoorway) {
    // Column 3, row 4: the centre is -3275 -3125.
    const auto guard = Convert({"###", "###", "###"}, 3, 4, [](Block& b) {
        b.Entity = 5, b.Object = 6;  // an ogre with shells
    });
    EXPECT_EQ(OriginOf(guard, "monster_ogre"), "-3275 -3125 90");
    EXPECT_EQ(OriginOf(guard, "item_shells"), "-3240 -3125 90");  // 35 east of its corner origin
    const auto armour = Convert({"###", "###", "###"}, 3, 4, [](Block& b) {
        b.Entity = 3, b.Object = 14;  // a grunt with green armour
    });
    EXPECT_EQ(OriginOf(armour, "monster_army"), "-3275 -3125 90");
    EXPECT_EQ(OriginOf(armour, "item_armor1"), "-3275 -3160 90");  // 35 north
    const auto doorway = Convert({"###", "###", "###"}, 3, 4, [](Block& b) {
        b.Entity = 3, b.Object = 25;  // a grunt in an east-west door
    });
    EXPECT_EQ(OriginOf(doorway, "monster_army"), "-3305 -3125 90");  // 30 west, clear of the jambs
    const auto shambler = Convert({"...", "|##", "..."}, 3, 4, [](Block& b) {
        b.Entity = 10, b.Object = 25;  // west of it a north-south door closes the passage
    });
    // 45 east: the shambler's box reaches 2 units into the open block beyond.
    EXPECT_EQ(OriginOf(shambler, "monster_shambler"), "-3230 -3125 90");
}

// A large monster in a doorway reaches over the edge of its block only into a neighbour without
// an actor of its own, so that two monsters never reach into each other's ground.
TEST(EntityPlacement, ReachesOnlyIntoNeighboursWithoutActors) {
    test::TestConversion t;
    test::Picture(t.level, {"###"}, 2, 4);
    t.block(2, 4).Entity = 3;                             // a grunt west of the door
    t.block(3, 4).Object = 25, t.block(3, 4).Entity = 5;  // an ogre in it
    WriteMap(t.run);
    const auto map = test::ReadMap(t.Take());
    EXPECT_EQ(OriginOf(map, "monster_ogre"), "-3230 -3125 90");  // 45 east, not 45 west
    EXPECT_TRUE(test::StandingProblems(map, test::SpawnCheck::Strict).empty());
}

// Health packs alone in plain rooms stand where their writer puts them, clear of the walls of
// a block closed all round and of corridors, so such a block needs no judging.
TEST(EntityPlacement, HealthPacksAloneStandWhereWritten) {
    for (const auto& picture : std::vector<std::vector<std::string>>{
             {"...", ".#.", "..."}, {"...", "###", "..."}, {".#.", ".#.", ".#."}}) {
        for (uint8_t object = 1; object <= 5; ++object) {
            SCOPED_TRACE(picture[1] + " object " + std::to_string(object));
            const auto map = Convert(picture, 3, 4, [=](Block& b) { b.Object = object; });
            EXPECT_TRUE(test::StandingProblems(map, test::SpawnCheck::Strict).empty());
            std::vector<std::string> origins;
            for (const auto& e : map.entities) {
                if (e.Classname() == "item_health")
                    origins.push_back(e.Value("origin").value_or(""));
            }
            // The writer's places: the block's centre (-3275, -3125) and each pack's offset.
            std::vector<std::string> written;
            for (const HealthPack& pack : HealthPacks(object)) {
                written.push_back(std::to_string(-3275 + pack.dx) + " " +
                                  std::to_string(-3125 + pack.dy) + " " +
                                  std::to_string(HealthHeight));
            }
            EXPECT_EQ(origins, written);
        }
    }
}

// A large monster in a doorway whose passage is held on both sides by other monsters goes wholly
// into the open block beside the door, nearest the doorway; with every block beside it taken
// it stays at the centre, where the design puts it. Every door code with each large monster.
TEST(EntityPlacement, LargeMonstersLeaveAFullDoorwayForAnOpenNeighbour) {
    for (uint8_t door = 25; door <= 30; ++door) {
        for (uint8_t monster : {4, 5, 9, 10, 13}) {  // dog, ogre, fiend, shambler, vore
            for (const bool sideOpen : {true, false}) {
                SCOPED_TRACE("door " + std::to_string(door) + " entity " + std::to_string(monster) +
                             (sideOpen ? " beside an open block" : " with every block taken"));
                test::TestConversion t;
                test::Picture(t.level, {"###", "###", "###"}, 2, 3);
                t.block(3, 4).Object = door, t.block(3, 4).Entity = monster;
                const bool eastWest = IsEastWestDoor(door);
                // The passage's two blocks hold grunts; so does one block beside the door, and
                // the other one too when none is to be open.
                for (auto [x, y] : eastWest
                                       ? std::vector<std::pair<int, int>>{{2, 4}, {4, 4}, {3, 3}}
                                       : std::vector<std::pair<int, int>>{{3, 3}, {3, 5}, {2, 4}})
                    t.block(x, y).Entity = 3;
                const std::pair<int, int> side = eastWest ? std::pair{3, 5} : std::pair{4, 4};
                if (!sideOpen) t.block(side.first, side.second).Entity = 3;
                WriteMap(t.run);
                const test::MapFile map = test::ReadMap(t.Take());
                const std::string classname(ActorClassname(monster));
                const std::string origin = OriginOf(map, classname);
                if (sideOpen) {
                    EXPECT_TRUE(test::StandingProblems(map, test::SpawnCheck::Strict).empty())
                        << test::StandingProblems(map, test::SpawnCheck::Strict).front();
                    // Wholly in the open block: south of the door, or east of it.
                    const long ox = std::stol(origin),
                               oy = std::stol(origin.substr(origin.find(' ') + 1));
                    if (eastWest) {
                        EXPECT_GT(oy, -3125 + 75) << origin;
                        EXPECT_EQ(ox, -3275) << origin;
                    } else {
                        EXPECT_GT(ox, -3275 + 75) << origin;
                        EXPECT_EQ(oy, -3125) << origin;
                    }
                } else {
                    EXPECT_EQ(origin, "-3275 -3125 90");
                }
            }
        }
    }
}

// The check finds what the game does to entities left at the centre of their block: an item
// dropped onto a monster, a monster in a door leaf and an item in a column (each wholly in the
// leaf or column all the way down to the floor: the game cannot drop them).
TEST(EntityPlacement, CheckFindsEntitiesTheGameLoses) {
    auto centre = [](test::MapFile& map, const std::string& classname, const std::string& z) {
        for (auto& e : map.entities) {
            for (auto& [key, value] : e.keys) {
                if (e.Classname() == classname && key == "origin") value = "-3275 -3125 " + z;
            }
        }
    };
    auto problems = [](const test::MapFile& map) {
        const auto list = test::StandingProblems(map, test::SpawnCheck::Dropped);
        return list.empty() ? std::string() : list.front();
    };
    auto loot = Convert({"###", "###", "###"}, 3, 4, [](Block& b) { b.Entity = 5, b.Object = 6; });
    ASSERT_EQ(problems(loot), "");
    centre(loot, "item_shells", "90");
    EXPECT_TRUE(problems(loot).ends_with("share ground")) << problems(loot);

    auto door = Convert({"###", "###", "###"}, 3, 4, [](Block& b) { b.Entity = 3, b.Object = 26; });
    ASSERT_EQ(problems(door), "");
    centre(door, "monster_army", "90");
    EXPECT_TRUE(problems(door).ends_with("does not land")) << problems(door);

    auto column =
        Convert({"###", "###", "###"}, 3, 4, [](Block& b) { b.Architecture = 4, b.Object = 19; });
    ASSERT_EQ(problems(column), "");
    centre(column, "weapon_supershotgun", "90");
    EXPECT_TRUE(problems(column).ends_with("does not land")) << problems(column);
}

// Under a ceiling at 140 (or the lowest, 130) an item lifted before its drop starts with the top
// of its box in the ceiling slab, and a large monster's box reaches into it too. The drop starts
// in a brush but not wholly in brushes, so the game lands them on the floor: nothing is lost,
// and the converter leaves them where they are.
TEST(EntityPlacement, LowCeilingLiftsIntoTheCeilingButLands) {
    for (uint16_t ceiling : {130, 140}) {
        for (uint8_t object = 1; object <= 24; ++object) {
            const auto map = Convert(
                {"###", "###", "###"}, 3, 4, [=](Block& b) { b.Object = object; }, ceiling);
            EXPECT_TRUE(test::StandingProblems(map, test::SpawnCheck::Dropped).empty()) << +object;
            const auto strict = test::StandingProblems(map, test::SpawnCheck::Strict);
            // Health packs start at 50; keys and artifacts hang lower in their box.
            const bool reachesCeiling = object >= 6 && object != 10 && object != 11 &&
                                        object != 12 && object != 13 && object != 17 &&
                                        object != 18;
            EXPECT_EQ(!strict.empty(), reachesCeiling) << +object << " " << ceiling;
        }
        const auto ogre = Convert(
            {"###", "###", "###"}, 3, 4, [](Block& b) { b.Entity = 5; }, ceiling);
        EXPECT_EQ(OriginOf(ogre, "monster_ogre"), "-3275 -3125 90");
        EXPECT_TRUE(test::StandingProblems(ogre, test::SpawnCheck::Dropped).empty());
        EXPECT_FALSE(test::StandingProblems(ogre, test::SpawnCheck::Strict).empty());
    }
}

}  // namespace
}  // namespace tavrok
