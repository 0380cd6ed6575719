/*
 * Checks the message list of a Level through AddMessage, the find functions, DeleteMessage and
 * ResetMessages. Slots count from 1, and MessageCount is one more than the number of messages in
 * use, so an empty list has 1 and a full one has its capacity plus 1. Searches go from the first
 * slot upwards and take the first message on the block. The helpers WithMessages and Texts fill a
 * list and read it back in slot order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Level.h"

namespace tavrok {
namespace {

// Message i lies at column i, row i and has the text "m" plus i, so a slot's content tells which
// message it is. The style i % 3 + 1 stays within 1 to 3.
Level WithMessages(int capacity, int count) {
    Level level(capacity);
    ResetMessages(level);
    for (int i = 1; i <= count; ++i)
        AddMessage(level, i, i, static_cast<uint8_t>(i % 3 + 1), "m" + std::to_string(i));
    return level;
}

std::vector<std::string> Texts(const Level& level) {
    std::vector<std::string> texts;
    // MessageCount itself is the next free slot, so it is left out.
    for (int i = 1; i < level.Messages.MessageCount; ++i)
        texts.push_back(level.Messages.Slot(i).Text.str());
    return texts;
}

TEST(Messages, EmptyListFindsNothingAndDeletesNothing) {
    Level level = WithMessages(EditorMessageSlots, 0);
    EXPECT_EQ(level.Messages.MessageCount, 1);
    // A search that did not stop at MessageCount would match the default position in the unused
    // slot.
    EXPECT_EQ(FindMessage(level, 1, 1), "");  // slot 1 holds column 1, row 1 but is not in use
    EXPECT_EQ(FindMessageStyle(level, 1, 1), 1);
    const Level before = level;
    DeleteMessage(level, 1, 1);
    EXPECT_EQ(level, before);
}

TEST(Messages, ResetClearsEverySlot) {
    Level level = WithMessages(ConverterMessageSlots, 100);
    ResetMessages(level);
    EXPECT_EQ(level.Messages.MessageCount, 1);
    // Goes up to the capacity and not to MessageCount, since the reset must also clear slots that
    // are no longer in use.
    for (int i = 1; i <= level.Messages.Capacity(); ++i)
        EXPECT_EQ(level.Messages.Slot(i), MessageEntry{});
}

TEST(Messages, FindReturnsTextAndStyleOfTheBlock) {
    Level level = WithMessages(EditorMessageSlots, 0);
    AddMessage(level, 3, 4, 2, "stress");
    // Column and row are swapped against the first message, and 3, 3 shares one coordinate with
    // each. A search that mixed them up or compared just one would return the wrong text.
    AddMessage(level, 4, 3, 3, "once");
    EXPECT_EQ(FindMessage(level, 3, 4), "stress");
    EXPECT_EQ(FindMessageStyle(level, 3, 4), 2);
    EXPECT_EQ(FindMessage(level, 4, 3), "once");
    EXPECT_EQ(FindMessageStyle(level, 4, 3), 3);
    EXPECT_EQ(FindMessage(level, 3, 3), "");
    EXPECT_EQ(FindMessageStyle(level, 3, 3), 1);
}

// FindMessage gives "" both for no message and for an empty one, so HasMessage is needed to tell
// them apart.
TEST(Messages, HasMessageSeesAMessageWithAnEmptyText) {
    Level level = WithMessages(EditorMessageSlots, 0);
    EXPECT_FALSE(HasMessage(level, 1, 1));  // the unused slot 1 is not a message
    AddMessage(level, 7, 8, 1, "");
    EXPECT_TRUE(HasMessage(level, 7, 8));
    EXPECT_FALSE(HasMessage(level, 8, 7));
}

TEST(Messages, TwoMessagesOnOneBlockShowTheEarlierUntilItIsDeleted) {
    Level level = WithMessages(EditorMessageSlots, 0);
    AddMessage(level, 5, 5, 1, "first");
    AddMessage(level, 5, 5, 2, "second");
    EXPECT_EQ(level.Messages.MessageCount, 3);
    EXPECT_EQ(FindMessage(level, 5, 5), "first");
    // Deletes one message per call, the one a search would find, so the second comes into view.
    DeleteMessage(level, 5, 5);
    EXPECT_EQ(FindMessage(level, 5, 5), "second");
    EXPECT_EQ(FindMessageStyle(level, 5, 5), 2);
    EXPECT_EQ(level.Messages.MessageCount, 2);
}

TEST(Messages, DeleteCompactsKeepingTheOrder) {
    Level level = WithMessages(EditorMessageSlots, 5);
    DeleteMessage(level, 2, 2);
    EXPECT_EQ(level.Messages.MessageCount, 5);
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"m1", "m3", "m4", "m5"}));
    // Later messages move down one slot: "m3", with column 3, is now in slot 2.
    EXPECT_EQ(level.Messages.Slot(2).Column, 3);
    DeleteMessage(level, 5, 5);  // the last one
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"m1", "m3", "m4"}));
    DeleteMessage(level, 9, 9);  // none there
    EXPECT_EQ(level.Messages.MessageCount, 4);
}

// The parameter is the capacity of the list, so the rule is checked for both sizes.
class MessagesFullTable : public testing::TestWithParam<int> {};

// With every slot taken, a new message replaces the one in the last slot and the count stays.
TEST_P(MessagesFullTable, NewMessageReplacesTheLastSlot) {
    const int capacity = GetParam();
    Level level = WithMessages(capacity, capacity);
    ASSERT_EQ(level.Messages.MessageCount, capacity + 1);
    AddMessage(level, 50, 50, 3, "newest");
    EXPECT_EQ(level.Messages.MessageCount, capacity + 1);
    // The slot is read directly because FindMessage at 50, 50 would still return the earlier
    // "m50".
    EXPECT_EQ(level.Messages.Slot(capacity).Text, "newest");
    EXPECT_EQ(level.Messages.Slot(capacity - 1).Text, "m" + std::to_string(capacity - 1));
    // The replaced message is lost and not moved to another slot.
    EXPECT_EQ(FindMessage(level, capacity, capacity), "");
}
INSTANTIATE_TEST_SUITE_P(EditorAndConverter, MessagesFullTable,
                         testing::Values(EditorMessageSlots, ConverterMessageSlots));

TEST(Messages, CountAboveTheCapacityIsSetBackBeforeAdding) {
    Level level = WithMessages(EditorMessageSlots, 3);
    level.Messages.MessageCount = 200;  // beyond the table: never read there
    EXPECT_EQ(FindMessage(level, 60, 60), "");
    AddMessage(level, 7, 7, 1, "kept in the table");
    // The count is brought down to 70 + 1, which means a full table, so the new message replaces
    // slot 70 although just three were added before.
    EXPECT_EQ(level.Messages.MessageCount, 71);
    EXPECT_EQ(level.Messages.Slot(70).Text, "kept in the table");
}

TEST(Messages, TextIsCutTo64Characters) {
    Level level = WithMessages(EditorMessageSlots, 0);
    const std::string text(80, 'x');
    AddMessage(level, 1, 2, 1, text);
    // Characters after the 64th are dropped, and the message is still added.
    EXPECT_EQ(FindMessage(level, 1, 2), text.substr(0, 64));
}

TEST(Messages, CapacityIsAParameterOfTheList) {
    EXPECT_EQ(MessageList(EditorMessageSlots).Capacity(), 70);
    EXPECT_EQ(MessageList(ConverterMessageSlots).Capacity(), 100);
    // Capacities are held between 1 and 254. A full list of 254 has a MessageCount of 255, the
    // most a byte can hold.
    EXPECT_EQ(MessageList(0).Capacity(), 1);
    EXPECT_EQ(MessageList(1000).Capacity(), 254);  // MessageCount is one byte
}

}  // namespace
}  // namespace tavrok
