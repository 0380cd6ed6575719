/*
 * Feeds made-up mouse states into a queue and checks which of them a slow reader still gets.
 * States go in through Arrive and come out through Take in the order they came. A change of button
 * always takes an entry of its own, while moves with the same buttons share one.
 */
#include "platform/MouseEvents.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

TEST(MouseEventQueue, AClickBetweenTwoLooksIsKeptWithItsPosition) {
    MouseEventQueue queue;
    queue.Arrive({true, false, 480, 89});
    queue.Arrive({true, false, 300, 300});  // dragged away while held
    queue.Arrive({false, false, 300, 300});
    EXPECT_EQ(queue.Take(), (MouseState{true, false, 480, 89})) << "the press where it happened";
    EXPECT_EQ(queue.Take(), (MouseState{true, false, 300, 300}));
    EXPECT_EQ(queue.Take(), (MouseState{false, false, 300, 300}));
    EXPECT_EQ(queue.Take(), std::nullopt);
    // Draining the queue does not reset Current: it keeps the last state that arrived.
    EXPECT_EQ(queue.Current(), (MouseState{false, false, 300, 300}));
}

TEST(MouseEventQueue, RunsOfMovesShrinkToTheLastPosition) {
    MouseEventQueue queue;
    for (int x = 0; x < 100; ++x) {
        queue.Arrive({false, false, x, 7});
    }
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Take(), (MouseState{false, false, 99, 7}));
    queue.Arrive({false, false, 99, 7});
    EXPECT_EQ(queue.Pending(), 0u) << "no change, no event";
}

TEST(MouseEventQueue, AMoveAfterAButtonChangeDoesNotMoveTheChange) {
    MouseEventQueue queue;
    queue.Arrive({false, false, 10, 10});
    queue.Arrive({false, true, 10, 10});
    queue.Arrive({false, true, 20, 20});
    queue.Arrive({false, true, 30, 30});
    EXPECT_EQ(queue.Pending(), 3u);
    // Four arrivals leave three entries: the move to 20 is overwritten by the move to 30, but the
    // button change before them keeps 10.
    EXPECT_EQ(queue.Take()->X, 10);
    EXPECT_EQ(queue.Take(), (MouseState{false, true, 10, 10}));
    EXPECT_EQ(queue.Take(), (MouseState{false, true, 30, 30}));
}

TEST(MouseEventQueue, AFullQueueDropsTheOldest) {
    MouseEventQueue queue;
    for (std::size_t i = 0; i < MouseEventQueue::Capacity + 10; ++i) {
        // The button flips on each pass, so no two arrivals can be merged.
        queue.Arrive({i % 2 == 0, false, static_cast<int>(i), 0});
    }
    EXPECT_EQ(queue.Pending(), MouseEventQueue::Capacity);
    EXPECT_EQ(queue.Take()->X, 10);
}

}  // namespace
}  // namespace tavrok
