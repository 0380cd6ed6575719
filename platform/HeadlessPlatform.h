#pragma once
// The platform without a window, for tests and scripted runs: a virtual clock that delays
// advance at once, a script of keys (optionally due at a time on that clock) and mouse
// states, and a log of everything the program asked of the machine.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace tavrok {

// Thrown when the program waits for input the script does not hold, so that a wrong test
// ends at once instead of hanging.
class ScriptExhausted : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class HeadlessEventKind { EnterGraphics, LeaveGraphics, Delay, Tone, Spawn };

// One request the program made, stamped with the virtual time it was made at.
struct HeadlessEvent {
    HeadlessEventKind Kind = HeadlessEventKind::Delay;
    uint64_t At_ms = 0;
    uint32_t Duration_ms = 0;       // Delay, Tone
    int Frequency_hz = 0;           // Tone
    std::vector<std::string> Argv;  // Spawn
    std::string WorkingDirectory;   // Spawn ("" for the current directory)
    friend bool operator==(const HeadlessEvent&, const HeadlessEvent&) = default;
};
std::ostream& operator<<(std::ostream& out, const HeadlessEvent& event);

class HeadlessPlatform : public Platform {
  public:
    // An idle PollKey advances the virtual clock by this much, as the real poll sleeps.
    static constexpr uint32_t IdlePoll_ms = 20;

    // Decides what a spawn does; without one every program "runs" and exits 0.
    using SpawnHandler = std::function<SpawnResult(const std::vector<std::string>& argv,
                                                   const std::string& workingDirectory)>;

    HeadlessPlatform() = default;

    // --- the script ---
    // A key that becomes available when the virtual clock reaches due_ms (0: at once).
    void QueueKey(KeyCode key, uint64_t due_ms = 0);
    void QueueKeys(std::initializer_list<KeyCode> keys);
    // Each character of text as the key that types it (see keys::CharKey).
    void QueueText(std::string_view text);
    std::size_t PendingKeys() const { return keys_.size(); }
    // Mouse events handed out one per Mouse() or PollMouseEvent() call; the last one stays
    // as the state.
    void QueueMouse(const MouseState& state);
    void SetMouse(const MouseState& state);
    // Consecutive idle polls with nothing left in the script before PollKey gives up with
    // ScriptExhausted (a loop that waits for a key that never comes).
    void SetIdlePollLimit(uint64_t polls) { idlePollLimit_ = polls; }
    void SetAvailableMemory(std::size_t bytes) { availableMemory_ = bytes; }
    void SetSpawnHandler(SpawnHandler handler) { spawnHandler_ = std::move(handler); }
    // Whether StartWatched starts the real program (its output read through a pipe), or
    // gives the spawn handler's result at once, as Spawn does.
    void SetRunWatchedPrograms(bool run) { runWatched_ = run; }
    void SetHasTerminal(bool hasTerminal) { hasTerminal_ = hasTerminal; }
    void SetStartTime(const TimeOfDay& time) { startTime_ = time; }

    // --- what the program asked ---
    const std::vector<HeadlessEvent>& Events() const { return events_; }
    std::vector<HeadlessEvent> EventsOf(HeadlessEventKind kind) const;
    void ClearEvents() { events_.clear(); }

    // --- Platform ---
    void EnterGraphicsMode() override;
    void LeaveGraphicsMode() override;
    bool InGraphicsMode() const override { return graphics_; }
    KeyCode PollKey() override;
    KeyCode ReadKey() override;
    MouseState Mouse() override;
    std::optional<MouseState> PollMouseEvent() override;
    // Queues the mouse state as the event of where the mouse is now.
    void StartMouse() override;
    void StopMouse() override { mouseStarted_ = false; }
    bool MouseStarted() const { return mouseStarted_; }
    std::size_t PendingMouseEvents() const { return mouseQueue_.size(); }
    uint64_t TicksMs() override { return now_ms_; }
    void DelayMs(uint32_t delay_ms) override;
    TimeOfDay Now() override;
    void Tone(int frequency_hz, uint32_t duration_ms) override;
    std::size_t AvailableMemory() override { return availableMemory_; }
    SpawnResult Spawn(const std::vector<std::string>& argv,
                      const std::string& workingDirectory = {}) override;
    std::unique_ptr<ChildProgram> StartWatched(const std::vector<std::string>& argv,
                                               const std::string& workingDirectory) override;
    bool HasTerminal() override { return hasTerminal_; }
    void SetTitle(const std::string& title) override { title_ = title; }
    const std::string& Title() const { return title_; }

  private:
    struct ScriptedKey {
        KeyCode Key = 0;
        uint64_t Due_ms = 0;
    };
    HeadlessEvent Stamp(HeadlessEventKind kind) const;
    // The Spawn event of a program started (or not) for the script.
    void RecordSpawn(const std::vector<std::string>& argv, const std::string& workingDirectory);

    std::deque<ScriptedKey> keys_;
    std::deque<MouseState> mouseQueue_;
    MouseState mouse_{};
    uint64_t now_ms_ = 0;
    uint64_t idlePolls_ = 0;
    uint64_t idlePollLimit_ = 200000;
    std::size_t availableMemory_ = 64u * 1024u * 1024u;
    SpawnHandler spawnHandler_;
    TimeOfDay startTime_{12, 0, 0};
    bool graphics_ = false;
    bool hasTerminal_ = false;
    bool runWatched_ = false;
    bool mouseStarted_ = false;
    std::vector<HeadlessEvent> events_;
    std::string title_;
};

}  // namespace tavrok
