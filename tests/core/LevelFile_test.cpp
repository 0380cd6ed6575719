/*
 * Checks the binary level format from both sides by turning levels into bytes and files, loading
 * them back and comparing whole levels or exact bytes. DefaultLevel and BusyLevel supply levels to
 * save, while SmallFile builds file bytes by hand, so the loader is also tested on input that the
 * writer did not produce. The layout is a version byte, two texts, style, grid size, the blocks, a
 * message counter and the messages, and each text ends with byte 250. Many load tests start from a
 * filled level, because a refused file must leave it unchanged and an accepted one must replace
 * its old contents.
 */
#include "core/LevelFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileKinds.h"
#include "Files.h"
#include "FullDiskBuffer.h"
#include "TempDir.h"
#include "core/FileError.h"
#include "core/Text.h"

namespace tavrok {
namespace {

using test::FullDiskBuffer;
using test::ReadText;
using test::TempDir;
using Bytes = std::vector<uint8_t>;

// The first name goes into Entries[0], but a block refers to it as Plugin 1, because 0 means no
// plug-in. In a list of A.PLG and DOOR.PLG, Plugin 2 is therefore DOOR.PLG.
PluginList Plugins(std::initializer_list<const char*> names) {
    PluginList list;
    for (const char* name : names) list.Entries[list.PluginCount++] = name;
    return list;
}

// Only the grid, the messages and the next map are set here. The name "No Name Level" and style 1
// that the layout test expects come from Level itself or from these two reset calls, so changing
// them there changes the expected bytes.
Level DefaultLevel(int capacity = EditorMessageSlots) {
    Level level(capacity);
    ClearGrid(level);
    ResetMessages(level);
    level.NextMap = "start";
    return level;
}

// Where char is signed, the terminator would read as -6. Converting to uint8_t makes it compare as
// 250.
Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

LoadResult Load(Level& level, const PluginList& plugins, const Bytes& bytes) {
    return LoadLevelFromBytes(level, plugins, bytes);
}

// A level whose every stored byte differs from its default.
Level BusyLevel(int capacity = EditorMessageSlots) {
    Level level = DefaultLevel(capacity);
    level.LevelName = "Busy Level";
    level.NextMap = "e1m2";
    level.Style = 4;
    // The remainder keeps v at 239 or less, so the largest field, v + 10, is 249 and no value
    // wraps around in its byte. Plugin runs through 0, 1 and 2, so a full round trip needs a list
    // of two names; with an empty list the plug-ins are lost. Reserved11 stays 0 because it is not
    // stored, and another value would make the round trip unequal.
    for (int i = 0; i < BlockCount; ++i) {
        const auto v = static_cast<uint8_t>(i % 240);
        level.Grid[static_cast<std::size_t>(i)] = Block{.Shape = v,
                                                        .Light = static_cast<uint8_t>(v + 1),
                                                        .Sound = static_cast<uint8_t>(v + 2),
                                                        .Object = static_cast<uint8_t>(v + 3),
                                                        .Entity = static_cast<uint8_t>(v + 4),
                                                        .Architecture = static_cast<uint8_t>(v + 5),
                                                        .Baddie = static_cast<uint8_t>(v + 6),
                                                        .Angle = static_cast<uint8_t>(v + 7),
                                                        .TargetX = static_cast<uint8_t>(v + 8),
                                                        .TargetY = static_cast<uint8_t>(v + 9),
                                                        .Plugin = static_cast<uint8_t>(i % 3),
                                                        .Reserved11 = 0,
                                                        .Reserved12 = static_cast<uint8_t>(v + 10),
                                                        .Variant = static_cast<uint8_t>(v % 3 + 1),
                                                        .IsTarget = static_cast<uint8_t>(i % 2)};
    }
    // The messages cover an empty text and two entries on one block, so a loader that merged or
    // dropped either would fail the comparison.
    AddMessage(level, 3, 4, 2, "Hello");
    AddMessage(level, 50, 1, 3, "");
    AddMessage(level, 3, 4, 1, "Second on the same block");
    return level;
}

// The bytes of a file with a small grid: header, size * size blocks, then `messages`.
Bytes SmallFile(uint8_t size, uint8_t counter, int messages) {
    // The header takes 14 bytes, which puts the grid size at index 13; the test of oversized grids
    // overwrites that byte.
    Bytes bytes = {10, 'S', 'm', 'a', 'l', 'l', 250, 'e', '1', 'm', '1', 250, 2, size};
    for (int i = 0; i < size * size; ++i) {
        const auto v = static_cast<uint8_t>(i + 1);
        // A block here takes 19 bytes: ten fields, the five letters of B.PLG, the terminator, then
        // Reserved12, Variant and IsTarget. Shape counts up from 1, so a block loaded into the
        // wrong position shows.
        const Bytes block = {v, 2, 3, 4, 5, 6, 7, 3, 9, 10, 'B', '.', 'P', 'L', 'G', 250, 99, 2, 1};
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    bytes.push_back(counter);
    for (int i = 1; i <= messages; ++i) {
        // Each message is column, row, style, text and terminator. Message 12 becomes column 12,
        // row 7, style 2 and text "m2", so the column identifies a message and the text repeats
        // after ten.
        const Bytes entry = {
            static_cast<uint8_t>(i), 7, 2, 'm', static_cast<uint8_t>('0' + i % 10), 250};
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

TEST(SaveLevel, DefaultLevelIs35024BytesInTheFileLayout) {
    const std::string bytes = LevelToBytes(DefaultLevel(), PluginList{});
    // The header is 23 bytes (1 + 13 + 1 + 5 + 1 + 1 + 1), the 2500 blocks take 14 bytes each
    // without a plug-in name, and the counter adds one: 23 + 35000 + 1 = 35024.
    ASSERT_EQ(bytes.size(), 35024u);
    const Bytes header = {10,  'N', 'o', ' ', 'N', 'a', 'm', 'e', ' ', 'L', 'e', 'v',
                          'e', 'l', 250, 's', 't', 'a', 'r', 't', 250, 1,   50};
    EXPECT_EQ(ToBytes(bytes.substr(0, header.size())), header);
    const Bytes block = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 250, 128, 1, 0};
    // Block i starts at 23 + 14 * i. ASSERT stops at the first wrong block, since one shifted byte
    // would make all the later ones fail as well.
    for (int i = 0; i < BlockCount; ++i)
        ASSERT_EQ(ToBytes(bytes.substr(header.size() + 14 * static_cast<std::size_t>(i), 14)),
                  block)
            << i;
    EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 1);  // the message counter of an empty list
}

TEST(SaveLevel, PluginsAreStoredByNameAndMessagesAfterTheGrid) {
    Level level = DefaultLevel();
    level.LevelName = "";
    level.NextMap = "";
    level.Grid[0].Plugin = 2;
    level.Grid[1].Plugin = 9;  // beyond the list: stored as none
    AddMessage(level, 4, 5, 3, "Hi");
    const std::string bytes = LevelToBytes(level, Plugins({"A.PLG", "DOOR.PLG"}));
    const Bytes start = {10, 250, 250, 1,   50,  0,   0,   0,   0,   0,   0,   0, 1, 0,
                         0,  'D', 'O', 'O', 'R', '.', 'P', 'L', 'G', 250, 128, 1, 0, 0,
                         0,  0,   0,   0,   0,   0,   1,   0,   0,   250, 128, 1, 0};
    EXPECT_EQ(ToBytes(bytes.substr(0, start.size())), start);
    const Bytes end = {2, 4, 5, 3, 'H', 'i', 250};
    EXPECT_EQ(ToBytes(bytes.substr(bytes.size() - end.size())), end);
    // Relative to the default file, the 13 letters of the level name and the 5 of "start" go, the
    // 8 of DOOR.PLG come in, and the message adds 3 + 2 + 1 = 6 bytes.
    EXPECT_EQ(bytes.size(), 35024u - 13 - 5 + 8 + 6);
}

TEST(SaveLevel, TerminatorByteIsLeftOutOfTexts) {
    Level level = DefaultLevel();
    // Written as it is, the 250 would end the name after "a", and "b" would be read as the start
    // of the next map, shifting everything behind it.
    level.LevelName = std::string("a") + static_cast<char>(250) + "b";
    Level loaded = DefaultLevel();
    ASSERT_EQ(LoadLevelFromBytes(loaded, {}, ToBytes(LevelToBytes(level, {}))), LoadResultLoaded);
    EXPECT_EQ(loaded.LevelName, "ab");
}

TEST(LevelFile, RoundTripKeepsEveryStoredField) {
    const PluginList plugins = Plugins({"ONE.PLG", "TWO.PLG"});
    const Level saved = BusyLevel();
    Level loaded = DefaultLevel();
    ASSERT_EQ(Load(loaded, plugins, ToBytes(LevelToBytes(saved, plugins))), LoadResultLoaded);
    EXPECT_EQ(loaded, saved);
}

TEST(LevelFile, RoundTripThroughAFile) {
    TempDir dir;
    const PluginList plugins = Plugins({"ONE.PLG", "TWO.PLG"});
    const Level saved = BusyLevel();
    ASSERT_EQ(SaveLevel(saved, plugins, dir.File("busy.lev")), 0);
    Level loaded = DefaultLevel();
    ASSERT_EQ(LoadLevel(loaded, plugins, dir.File("busy.lev")), LoadResultLoaded);
    EXPECT_EQ(loaded, saved);
}

TEST(LoadLevel, PluginsAreBoundByNameInTheCurrentList) {
    Level saved = DefaultLevel();
    saved.Grid[0].Plugin = 1;  // A.PLG
    saved.Grid[1].Plugin = 2;  // B.PLG
    const std::string bytes = LevelToBytes(saved, Plugins({"A.PLG", "B.PLG"}));
    Level loaded = DefaultLevel();
    ASSERT_EQ(Load(loaded, Plugins({"B.PLG", "C.PLG"}), ToBytes(bytes)), LoadResultLoaded);
    EXPECT_EQ(loaded.Grid[0].Plugin, 0);  // A.PLG was removed
    EXPECT_EQ(loaded.Grid[1].Plugin, 1);  // B.PLG is now first
}

TEST(LoadLevel, LowerCasePluginNameIsFound) {
    Level saved = DefaultLevel();
    saved.Grid[5].Plugin = 1;
    Level loaded = DefaultLevel();
    const std::string bytes = LevelToBytes(saved, Plugins({"torch.plg"}));
    ASSERT_EQ(Load(loaded, Plugins({"TORCH.PLG"}), ToBytes(bytes)), LoadResultLoaded);
    EXPECT_EQ(loaded.Grid[5].Plugin, 1);
}

// A list name has at most 8 + 1 + 3 = 12 characters here. The stored name must be compared at its
// full length; cutting it to 12 characters first would bind the block to the wrong plug-in.
TEST(LoadLevel, NameLongerThanAnyListNameIsNotFound) {
    Level saved = DefaultLevel();
    saved.Grid[5].Plugin = 1;
    std::string bytes = LevelToBytes(saved, Plugins({"ABCDEFGH.PLG"}));
    bytes.insert(bytes.find("ABCDEFGH.PLG") + 12, "X");  // stored as "ABCDEFGH.PLGX"
    Level loaded = DefaultLevel();
    ASSERT_EQ(Load(loaded, Plugins({"ABCDEFGH.PLG"}), ToBytes(bytes)), LoadResultLoaded);
    EXPECT_EQ(loaded.Grid[5].Plugin, 0);
}

// Names are bound by name however they repeat through the file: names sharing a first letter,
// names that differ only in case or only after their first letters, every list slot in use, and
// a named block at the very end of the grid, where fewer than 16 bytes follow the name.
TEST(LoadLevel, EveryBlockIsBoundToItsOwnNameWhateverCameBefore) {
    // A.PLG and a.plg are separate entries in the saved list but must both end up at the same
    // entry of today's list, which is why the expected map is keyed by the upper-case name.
    const std::vector<std::string> stored = {"A.PLG",        "a.plg",        "AB.PLG", "AC.PLG",
                                             "ABCDEFGH.PLG", "AbCdEfGh.PlG", "B.PLG",  "Q.PLG",
                                             "q.PLG",        "ZZZZZZZZ.PLG", "A",      "1.PLG"};
    PluginList saveList;
    for (const std::string& name : stored) saveList.Entries[saveList.PluginCount++] = name;
    // Today's list: upper case, another order, some names gone, the rest of the slots filled.
    PluginList today = Plugins({"ZZZZZZZZ.PLG", "AC.PLG", "A.PLG", "Q.PLG", "ABCDEFGH.PLG", "A"});
    for (int i = today.PluginCount; i < PluginSlots; ++i)
        today.Entries[today.PluginCount++] = "X" + std::to_string(i) + ".PLG";
    const std::map<std::string, int> expected = {
        {"A.PLG", 3}, {"AB.PLG", 0}, {"AC.PLG", 2}, {"ABCDEFGH.PLG", 5}, {"ZZZZZZZZ.PLG", 1},
        {"B.PLG", 0}, {"Q.PLG", 4},  {"A", 6},      {"1.PLG", 0}};

    Level saved = DefaultLevel();
    for (int i = 0; i < BlockCount; ++i) {
        // Every third block, in an order that keeps changing which name comes after which.
        if (i % 3 != 0 && i != BlockCount - 1) continue;
        // Over multiples of three, i * 7 alone leaves only the remainders 0, 3, 6 and 9 by 12;
        // adding i / 11 shifts them so that other names come up too. Block 3 gets 1 + 21 % 12 =
        // 10, ZZZZZZZZ.PLG, which is expected at 1 in today's list.
        saved.Grid[static_cast<std::size_t>(i)].Plugin =
            static_cast<uint8_t>(1 + (i * 7 + i / 11) % saveList.PluginCount);
    }
    Level loaded = DefaultLevel();
    ASSERT_EQ(Load(loaded, today, ToBytes(LevelToBytes(saved, saveList))), LoadResultLoaded);
    for (int i = 0; i < BlockCount; ++i) {
        const int was = saved.Grid[static_cast<std::size_t>(i)].Plugin;
        const int want = was == 0 ? 0 : expected.at(UpperCase(saveList.Name(was)));
        ASSERT_EQ(loaded.Grid[static_cast<std::size_t>(i)].Plugin, want)
            << "block " << i << " named " << saveList.Name(was);
    }
    // Guards the test itself: the last block must carry a name that is found. Block 2499 gets 1 +
    // 17720 % 12 = 9, q.PLG, which is bound to 4.
    EXPECT_NE(loaded.Grid[BlockCount - 1].Plugin, 0);
}

TEST(LoadLevel, ReservedByte11IsClearedAndNotStored) {
    Level saved = DefaultLevel();
    saved.Grid[7].Reserved11 = 99;
    EXPECT_EQ(LevelToBytes(saved, {}), LevelToBytes(DefaultLevel(), {}));
    Level loaded(EditorMessageSlots);
    // The old value 5 must not survive the load, although the file says nothing about this byte.
    loaded.Grid[7].Reserved11 = 5;
    ASSERT_EQ(Load(loaded, {}, ToBytes(LevelToBytes(saved, {}))), LoadResultLoaded);
    EXPECT_EQ(loaded.Grid[7].Reserved11, 0);
}

TEST(LoadLevel, NextMapKeepsItsFirst10Characters) {
    Level saved = DefaultLevel();
    std::string bytes = LevelToBytes(saved, {});
    // Offset 15 is the version byte, the 13 letters of "No Name Level" and its terminator. The
    // loader must still skip the two letters it drops, or the style would be read from the wrong
    // place.
    bytes.replace(15, 5, "abcdefghijkl");  // "start" -> 12 characters
    Level loaded = DefaultLevel();
    ASSERT_EQ(Load(loaded, {}, ToBytes(bytes)), LoadResultLoaded);
    EXPECT_EQ(loaded.NextMap, "abcdefghij");
}

TEST(LoadLevel, WrongVersionLeavesTheLevelAlone) {
    const Level shown = BusyLevel();
    for (uint8_t version : {0, 9, 11, 250, 255}) {
        Bytes bytes = ToBytes(LevelToBytes(DefaultLevel(), {}));
        bytes[0] = version;
        Level level = shown;
        EXPECT_EQ(Load(level, {}, bytes), LoadResultVersionMismatch) << int(version);
        EXPECT_EQ(level, shown);
    }
}

TEST(LoadLevel, FileThatCannotBeOpenedGivesItsErrorPlusOne) {
    TempDir dir;
    const Level shown = BusyLevel();
    Level level = shown;
    EXPECT_EQ(LoadLevel(level, {}, dir.File("missing.lev")), ENOENT + 1);
    // ENOENT is 2, so this pins the number itself. SaveLevel, in contrast, returns the plain error
    // code, with 0 for success.
    EXPECT_EQ(LoadLevel(level, {}, dir.File("missing.lev")), 3);
    EXPECT_EQ(LoadLevel(level, {}, dir.Dir()), EISDIR + 1);
    EXPECT_EQ(level, shown);
}

// Only a regular file is read: a FIFO (never opened, so the test cannot hang) and a device give
// NotRegularFileError plus one, a directory EISDIR plus one; the level stays.
TEST(LoadLevel, WhatIsNotARegularFileIsNotRead) {
    TempDir dir;
    const Level shown = BusyLevel();
    for (const test::FileKind kind : test::NonRegularKinds) {
        SCOPED_TRACE(kind);
        test::MakeNonRegular(dir.Path("castle.lev"), kind);
        Level level = shown;
        EXPECT_EQ(LoadLevel(level, {}, dir.File("castle.lev")),
                  (kind == test::FileKind::Directory ? EISDIR : NotRegularFileError) + 1);
        EXPECT_EQ(level, shown);
    }
    // The last special file has to go before a level can be saved under the same path. The load
    // that follows then shows that the kind of file was refused, not the path. Only the name is
    // compared, because saving with an empty list drops the plug-ins of BusyLevel.
    std::filesystem::remove(dir.Path("castle.lev"));
    ASSERT_EQ(SaveLevel(shown, {}, dir.File("castle.lev")), 0);
    Level level = DefaultLevel(EditorMessageSlots);
    EXPECT_EQ(LoadLevel(level, {}, dir.File("castle.lev")), LoadResultLoaded);
    EXPECT_EQ(level.LevelName, "Busy Level");
}

TEST(LoadLevel, CounterOfOneOrZeroGivesAnEmptyList) {
    for (uint8_t counter : {1, 0}) {
        Level level = BusyLevel();
        ASSERT_EQ(Load(level, {}, SmallFile(2, counter, 0)), LoadResultLoaded) << int(counter);
        // MessageCount is one more than the number of messages, so 1 means an empty list.
        // BusyLevel had messages at (3, 4), and finding none there shows that the old list was
        // replaced.
        EXPECT_EQ(level.Messages.MessageCount, 1);
        EXPECT_EQ(FindMessage(level, 3, 4), "");
    }
}

// A 3 x 3 file does not become a square in the corner: its nine blocks go one after another into
// row 1. The positions behind them must be reset, not left as BusyLevel had them.
TEST(LoadLevel, SmallGridFillsTheFirstPositionsInGridOrder) {
    Level level = BusyLevel();
    ASSERT_EQ(Load(level, Plugins({"A.PLG", "B.PLG"}), SmallFile(3, 3, 2)), LoadResultLoaded);
    EXPECT_EQ(level.LevelName, "Small");
    EXPECT_EQ(level.NextMap, "e1m1");
    EXPECT_EQ(level.Style, 2);
    for (int i = 0; i < 9; ++i) {  // row 1, columns 1..9
        const Block expected{.Shape = static_cast<uint8_t>(i + 1),
                             .Light = 2,
                             .Sound = 3,
                             .Object = 4,
                             .Entity = 5,
                             .Architecture = 6,
                             .Baddie = 7,
                             .Angle = 3,
                             .TargetX = 9,
                             .TargetY = 10,
                             .Plugin = 2,
                             .Reserved11 = 0,
                             .Reserved12 = 99,
                             .Variant = 2,
                             .IsTarget = 1};
        EXPECT_EQ(BlockAt(level, i + 1, 1), expected) << i;
    }
    for (int i = 9; i < BlockCount; ++i)
        EXPECT_EQ(level.Grid[static_cast<std::size_t>(i)], Block{}) << i;
    EXPECT_EQ(level.Messages.MessageCount, 3);
    EXPECT_EQ(FindMessage(level, 2, 7), "m2");
    EXPECT_EQ(FindMessageStyle(level, 2, 7), 2);
}

// With no blocks, the message counter directly follows the size byte, and the messages must still
// be read.
TEST(LoadLevel, GridSizeZeroGivesAnEmptyGrid) {
    Level level = BusyLevel();
    ASSERT_EQ(Load(level, {}, SmallFile(0, 2, 1)), LoadResultLoaded);
    for (const Block& block : level.Grid) EXPECT_EQ(block, Block{});
    EXPECT_EQ(FindMessage(level, 1, 7), "m1");
}

TEST(LoadLevel, GridLargerThanOursIsRefused) {
    const Level shown = BusyLevel();
    for (uint8_t size : {51, 255}) {
        Level level = shown;
        // The file holds no blocks at all. Getting Malformed and not Truncated shows that the size
        // is checked before any block is read.
        Bytes bytes = SmallFile(0, 1, 0);
        bytes[13] = size;
        EXPECT_EQ(Load(level, {}, bytes), LoadResultMalformed) << int(size);
        EXPECT_EQ(level, shown);
    }
}

// The table keeps the first messages; the rest are still read, so the file is checked whole.
TEST(LoadLevel, MessagesBeyondTheTableAreReadButNotStored) {
    // The cases cover a table with room to spare, one filled exactly (70 of 70) and overflow in
    // both capacities. 254 messages is the most a file can announce, as its counter byte is then
    // 255.
    const struct {
        int capacity;
        int messages;
        int stored;
    } cases[] = {{EditorMessageSlots, 80, 70},
                 {ConverterMessageSlots, 80, 80},
                 {EditorMessageSlots, 254, 70},
                 {ConverterMessageSlots, 254, 100},
                 {EditorMessageSlots, 70, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << " slots, " << c.messages << " messages");
        Bytes bytes = SmallFile(1, static_cast<uint8_t>(c.messages + 1), c.messages);
        Level level = DefaultLevel(c.capacity);
        ASSERT_EQ(Load(level, {}, bytes), LoadResultLoaded);
        EXPECT_EQ(level.Messages.MessageCount, c.stored + 1);
        // Slots count from 1 and message i has column i, so the last used slot must hold the
        // message of the same number: the first ones are kept, not the last.
        EXPECT_EQ(level.Messages.Slot(c.stored).Column, static_cast<uint8_t>(c.stored));
        bytes.pop_back();  // the last message, even one not stored, must be complete
        Level cut = DefaultLevel(c.capacity);
        EXPECT_EQ(Load(cut, {}, bytes), LoadResultTruncated);
    }
}

TEST(LoadLevel, EveryCutShortFileIsTruncatedAndLeavesTheLevelAlone) {
    const Bytes whole = SmallFile(2, 3, 2);
    const Level shown = BusyLevel();
    // The whole file has 14 + 4 * 19 + 1 + 2 * 6 = 103 bytes, so each length from 0 to 102 is
    // tried. An empty file counts as truncated, not as a wrong version. Since even the loss of the
    // last byte must leave the level alone, the loader may change it only after the last message
    // has been read.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Level level = shown;
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Load(level, {}, cut), LoadResultTruncated) << length;
        EXPECT_EQ(level, shown) << length;
    }
    Level level = shown;
    EXPECT_EQ(Load(level, {}, whole), LoadResultLoaded);
}

TEST(LoadLevel, CutShortFullLevelIsTruncated) {
    const std::string whole = LevelToBytes(BusyLevel(), Plugins({"ONE.PLG", "TWO.PLG"}));
    const Level shown = DefaultLevel();
    // The header is 19 bytes here, so 24 ends inside the first block and half the size inside the
    // grid. The last message takes 28 bytes, so 30 from the end falls within the empty message
    // before it, and the final cut removes just one terminator.
    for (std::size_t length :
         {std::size_t{24}, whole.size() / 2, whole.size() - 30, whole.size() - 1}) {
        Level level = shown;
        EXPECT_EQ(Load(level, {}, ToBytes(whole.substr(0, length))), LoadResultTruncated) << length;
        EXPECT_EQ(level, shown);
    }
}

// The counter decides where the level ends, not the end of the file.
TEST(LoadLevel, TrailingBytesAfterTheLevelAreIgnored) {
    Bytes bytes = SmallFile(1, 2, 1);
    bytes.insert(bytes.end(), {1, 2, 3, 250, 250});
    Level level = DefaultLevel();
    EXPECT_EQ(Load(level, {}, bytes), LoadResultLoaded);
    EXPECT_EQ(FindMessage(level, 1, 7), "m1");
}

// The capacity belongs to the level passed in and is not in the file, so a loader that replaces
// the whole level must carry it over.
TEST(LoadLevel, LevelKeepsItsMessageCapacity) {
    Level level = DefaultLevel(ConverterMessageSlots);
    ASSERT_EQ(Load(level, {}, SmallFile(1, 1, 0)), LoadResultLoaded);
    EXPECT_EQ(level.Messages.Capacity(), ConverterMessageSlots);
}

TEST(WriteLevel, ReportsAFailingStream) {
    // A default level needs 35024 bytes, far more than the 1000 given here, while the second
    // buffer has room for about a million.
    FullDiskBuffer full(1000);
    std::ostream out(&full);
    EXPECT_FALSE(WriteLevel(out, DefaultLevel(), {}));
    FullDiskBuffer roomy(1 << 20);
    std::ostream fine(&roomy);
    EXPECT_TRUE(WriteLevel(fine, DefaultLevel(), {}));
    std::ostringstream text;
    ASSERT_TRUE(WriteLevel(text, BusyLevel(), {}));
    EXPECT_EQ(text.str(), LevelToBytes(BusyLevel(), {}));
}

TEST(SaveLevel, ReplacesTheOldFileAndLeavesNothingElse) {
    TempDir dir;
    const std::string path = dir.Write("map.lev", "old content");
    ASSERT_EQ(SaveLevel(DefaultLevel(), {}, path), 0);
    EXPECT_EQ(ReadText(path), LevelToBytes(DefaultLevel(), {}));
    // The directory listing also shows that no temporary file stays behind after a successful
    // save.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"map.lev"});
}

TEST(SaveLevel, FailureIsReportedAndCreatesNothing) {
    TempDir dir;
    EXPECT_EQ(SaveLevel(DefaultLevel(), {}, dir.File("no/such/dir/map.lev")), ENOENT);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrok
