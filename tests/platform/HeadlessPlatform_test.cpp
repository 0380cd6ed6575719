/*
 * Exercises the scripted platform that stands in for keyboard, mouse, clock and child programs.
 * Input is queued ahead, and empty polls, delays, tones and blocking reads move a virtual clock
 * rather than waiting. Keys queued with a time appear once that clock has reached it, while mode
 * changes, tones, delays and spawns are logged with the clock's value. Reading keys from a script
 * that has run dry throws ScriptExhausted instead of blocking.
 */
#include "platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

TEST(HeadlessPlatform, KeysComeInScriptOrder) {
    HeadlessPlatform platform;
    platform.QueueKeys({keys::F1, keys::Esc});
    platform.QueueText("Yo");
    EXPECT_EQ(platform.PollKey(), keys::F1);
    EXPECT_EQ(platform.ReadKey(), keys::Esc);
    EXPECT_EQ(platform.ReadChar(), 'Y');
    // The key code carries the character in its low byte: 0x6F is 'o'. ReadChar above hands out
    // just the character.
    EXPECT_EQ(platform.ReadKey(), 0x186F);
    EXPECT_EQ(platform.PendingKeys(), 0u);
}

TEST(HeadlessPlatform, ReadingPastTheScriptFailsInsteadOfHanging) {
    HeadlessPlatform platform;
    EXPECT_THROW(platform.ReadKey(), ScriptExhausted);
    EXPECT_THROW(platform.ReadChar(), ScriptExhausted);
}

TEST(HeadlessPlatform, EndlessPollingOfAnEmptyScriptFails) {
    HeadlessPlatform platform;
    platform.SetIdlePollLimit(100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(platform.PollKey(), keys::None);
    }
    // The limit is the number of empty polls allowed: a hundred return None and the next one
    // throws.
    EXPECT_THROW(platform.PollKey(), ScriptExhausted);
}

TEST(HeadlessPlatform, IdlePollsAndDelaysMoveTheVirtualClock) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.TicksMs(), 0u);
    EXPECT_EQ(platform.PollKey(), keys::None);
    EXPECT_EQ(platform.TicksMs(), HeadlessPlatform::IdlePoll_ms);
    platform.DelayMs(2500);
    EXPECT_EQ(platform.TicksMs(), 2500u + HeadlessPlatform::IdlePoll_ms);
    platform.QueueKey(keys::Space);
    EXPECT_EQ(platform.PollKey(), keys::Space);
    EXPECT_EQ(platform.TicksMs(), 2500u + HeadlessPlatform::IdlePoll_ms)
        << "a poll that finds a key takes no time";
}

TEST(HeadlessPlatform, TimedKeysArriveWhenTheClockReachesThem) {
    HeadlessPlatform platform;
    // The second argument is a point on the clock, not a gap after the key before. Polls at 0, 1,
    // 2 and 3 idle steps find nothing and each adds a step; the fifth, at 4 steps, finds F9, so
    // polls ends at 4.
    platform.QueueKey(keys::F9, 4 * HeadlessPlatform::IdlePoll_ms);
    platform.QueueKey(keys::Esc, 8000);
    int polls = 0;
    while (platform.PollKey() == keys::None) {
        ++polls;
    }
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(platform.TicksMs(), 4 * HeadlessPlatform::IdlePoll_ms);
    // A blocking read waits (instantly) until the key is typed.
    EXPECT_EQ(platform.ReadKey(), keys::Esc);
    EXPECT_EQ(platform.TicksMs(), 8000u);
}

TEST(HeadlessPlatform, KeysTypedDuringADelayWaitInTheQueue) {
    HeadlessPlatform platform;
    platform.QueueKey(keys::Enter, 100);
    platform.DelayMs(1000);
    EXPECT_EQ(platform.PollKey(), keys::Enter);
}

TEST(HeadlessPlatform, TimeOfDayFollowsTheVirtualClockAndWrapsAtMidnight) {
    HeadlessPlatform platform;
    platform.SetStartTime({23, 59, 58});
    EXPECT_EQ(platform.Now().Seconds, 58);
    // Three seconds after 23:59:58 is 00:00:01, so seconds, minutes and hours all carry over.
    platform.DelayMs(3000);
    const TimeOfDay now = platform.Now();
    EXPECT_EQ(now.Hours, 0);
    EXPECT_EQ(now.Minutes, 0);
    EXPECT_EQ(now.Seconds, 1);
}

TEST(HeadlessPlatform, MouseStatesAreHandedOutOneByOneAndTheLastStays) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.Mouse(), MouseState{});
    platform.QueueMouse({true, false, 100, 200});
    platform.QueueMouse({false, false, 100, 200});
    // A call to Mouse takes one queued state, and the last one taken is repeated once the queue is
    // empty.
    EXPECT_EQ(platform.Mouse(), (MouseState{true, false, 100, 200}));
    EXPECT_EQ(platform.Mouse(), (MouseState{false, false, 100, 200}));
    EXPECT_EQ(platform.Mouse(), (MouseState{false, false, 100, 200}));
    platform.SetMouse({false, true, 5, 6});
    EXPECT_EQ(platform.Mouse(), (MouseState{false, true, 5, 6}));
}

TEST(HeadlessPlatform, PollMouseEventTellsWhetherTheMouseDidAnything) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.PollMouseEvent(), std::nullopt);
    platform.QueueMouse({true, false, 480, 89});
    EXPECT_EQ(platform.PendingMouseEvents(), 1u);
    EXPECT_EQ(platform.PollMouseEvent(), (MouseState{true, false, 480, 89}));
    EXPECT_EQ(platform.PollMouseEvent(), std::nullopt);
    // The polled event also became the current state, so Mouse still reports it with the queue
    // empty.
    EXPECT_EQ(platform.Mouse(), (MouseState{true, false, 480, 89}));
}

TEST(HeadlessPlatform, RecordsModesTonesDelaysAndSpawnsInOrder) {
    HeadlessPlatform platform;
    platform.EnterGraphicsMode();
    EXPECT_TRUE(platform.InGraphicsMode());
    platform.Tone(600, 150);
    platform.DelayMs(8000);
    platform.LeaveGraphicsMode();
    EXPECT_FALSE(platform.InGraphicsMode());
    const SpawnResult result = platform.Spawn({"gridbake", "my level.lev"});
    EXPECT_EQ(result.Outcome, SpawnOutcome::Ran);
    platform.Spawn({"quake"}, "/games/quake/");

    // The first number is the clock when the call began. The tone runs from 0 to 150, so the delay
    // starts at 150 and ends at 150 + 8000 = 8150; leaving graphics mode and spawning take no
    // time, so the last three events share 8150.
    std::vector<HeadlessEvent> expected(6);
    expected[0] = {HeadlessEventKind::EnterGraphics, 0, 0, 0, {}, ""};
    expected[1] = {HeadlessEventKind::Tone, 0, 150, 600, {}, ""};
    expected[2] = {HeadlessEventKind::Delay, 150, 8000, 0, {}, ""};
    expected[3] = {HeadlessEventKind::LeaveGraphics, 8150, 0, 0, {}, ""};
    expected[4] = {HeadlessEventKind::Spawn, 8150, 0, 0, {"gridbake", "my level.lev"}, ""};
    expected[5] = {HeadlessEventKind::Spawn, 8150, 0, 0, {"quake"}, "/games/quake/"};
    EXPECT_EQ(platform.Events(), expected);
    EXPECT_EQ(platform.EventsOf(HeadlessEventKind::Tone).size(), 1u);
    platform.ClearEvents();
    EXPECT_TRUE(platform.Events().empty());
}

TEST(HeadlessPlatform, SpawnOutcomesAndMemoryAreTheTestsToChoose) {
    HeadlessPlatform platform;
    // The handler replaces the default outcome of Ran and picks a result by program name.
    platform.SetSpawnHandler([](const std::vector<std::string>& argv, const std::string&) {
        return argv[0] == "qbsp" ? SpawnResult{SpawnOutcome::CouldNotStart, 0}
                                 : SpawnResult{SpawnOutcome::Ran, 3};
    });
    EXPECT_EQ(platform.Spawn({"qbsp"}).Outcome, SpawnOutcome::CouldNotStart);
    EXPECT_EQ(platform.Spawn({"light"}).ExitStatus, 3);
    platform.SetAvailableMemory(1000);
    EXPECT_EQ(platform.AvailableMemory(), 1000u);
}

TEST(HeadlessPlatform, QueueTextRefusesWhatNoKeyTypes) {
    HeadlessPlatform platform;
    // One character without a key is enough to make the call throw.
    EXPECT_THROW(platform.QueueText("a\tb"), std::invalid_argument);
}

}  // namespace
}  // namespace tavrok
