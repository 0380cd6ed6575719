/*
 * Plays a machine from memory: scripted keys and mouse states go in through queues, and requests
 * such as delays, tones and spawns come out as a log stamped with a virtual clock. Nothing here
 * sleeps; the clock moves when a poll finds no key, when a blocking read jumps to a key's due
 * time, and by the length of a delay or tone. Keys leave in the order they were queued, whatever
 * their due times. Running out of keys ends in ScriptExhausted, at once for a blocking read and
 * after a limit for polling.
 */
#include "platform/HeadlessPlatform.h"

#include <algorithm>

#include "platform/ChildProgram.h"
#include "platform/StopSignals.h"

namespace tavrok {

namespace {

const char* KindName(HeadlessEventKind kind) {
    switch (kind) {
        case HeadlessEventKind::EnterGraphics:
            return "EnterGraphics";
        case HeadlessEventKind::LeaveGraphics:
            return "LeaveGraphics";
        case HeadlessEventKind::Delay:
            return "Delay";
        case HeadlessEventKind::Tone:
            return "Tone";
        case HeadlessEventKind::Spawn:
            return "Spawn";
    }
    return "?";
}

}  // namespace

// A tone of 440 Hz for 100 ms requested at 40 ms prints as "Tone@40ms 100ms 440Hz". Brackets
// around each argument keep empty ones and those with spaces apart.
std::ostream& operator<<(std::ostream& out, const HeadlessEvent& event) {
    out << KindName(event.Kind) << "@" << event.At_ms << "ms";
    if (event.Kind == HeadlessEventKind::Delay || event.Kind == HeadlessEventKind::Tone) {
        out << " " << event.Duration_ms << "ms";
    }
    if (event.Kind == HeadlessEventKind::Tone) {
        out << " " << event.Frequency_hz << "Hz";
    }
    for (const std::string& arg : event.Argv) {
        out << " [" << arg << "]";
    }
    if (!event.WorkingDirectory.empty()) {
        out << " in " << event.WorkingDirectory;
    }
    return out;
}

void HeadlessPlatform::QueueKey(KeyCode key, uint64_t due_ms) { keys_.push_back({key, due_ms}); }

void HeadlessPlatform::QueueKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) {
        QueueKey(key);
    }
}

// Keys queued before an unprintable character stay queued when it throws: "a\n" leaves the key for
// 'a' behind.
void HeadlessPlatform::QueueText(std::string_view text) {
    for (char c : text) {
        const KeyCode key = keys::CharKey(c);
        if (key == keys::None) {
            throw std::invalid_argument("QueueText: not a printable character");
        }
        QueueKey(key);
    }
}

void HeadlessPlatform::QueueMouse(const MouseState& state) { mouseQueue_.push_back(state); }

// Dropping the queued events makes the next Mouse() return this state, while PollMouseEvent()
// reports nothing new.
void HeadlessPlatform::SetMouse(const MouseState& state) {
    mouseQueue_.clear();
    mouse_ = state;
}

std::vector<HeadlessEvent> HeadlessPlatform::EventsOf(HeadlessEventKind kind) const {
    std::vector<HeadlessEvent> found;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
                 [kind](const HeadlessEvent& event) { return event.Kind == kind; });
    return found;
}

HeadlessEvent HeadlessPlatform::Stamp(HeadlessEventKind kind) const {
    HeadlessEvent event;
    event.Kind = kind;
    event.At_ms = now_ms_;
    return event;
}

void HeadlessPlatform::EnterGraphicsMode() {
    graphics_ = true;
    events_.push_back(Stamp(HeadlessEventKind::EnterGraphics));
}

void HeadlessPlatform::LeaveGraphicsMode() {
    graphics_ = false;
    events_.push_back(Stamp(HeadlessEventKind::LeaveGraphics));
}

KeyCode HeadlessPlatform::PollKey() {
    CheckStopRequest();
    // Only the front key is looked at, so one that is not yet due holds back those behind it. A
    // key due at 50 ms is missed by polls at 0, 20 and 40 and returned at 60.
    if (!keys_.empty() && keys_.front().Due_ms <= now_ms_) {
        idlePolls_ = 0;
        const KeyCode key = keys_.front().Key;
        keys_.pop_front();
        return key;
    }
    // Polls are counted only while the script is empty, since a key still to come will fall due as
    // the clock advances. With a limit of 3 the fourth such poll throws.
    if (keys_.empty() && ++idlePolls_ > idlePollLimit_) {
        throw ScriptExhausted("PollKey: the key script is empty and the program keeps polling");
    }
    now_ms_ += IdlePoll_ms;
    return keys::None;
}

KeyCode HeadlessPlatform::ReadKey() {
    CheckStopRequest();
    if (keys_.empty()) {
        throw ScriptExhausted("ReadKey: the program waits for a key the script does not hold");
    }
    // Waiting for a key lets the clock run on to the moment it is typed.
    now_ms_ = std::max(now_ms_, keys_.front().Due_ms);
    idlePolls_ = 0;
    const KeyCode key = keys_.front().Key;
    keys_.pop_front();
    return key;
}

MouseState HeadlessPlatform::Mouse() {
    PollMouseEvent();
    return mouse_;
}

std::optional<MouseState> HeadlessPlatform::PollMouseEvent() {
    if (mouseQueue_.empty()) {
        return std::nullopt;
    }
    mouse_ = mouseQueue_.front();
    mouseQueue_.pop_front();
    return mouse_;
}

void HeadlessPlatform::StartMouse() {
    mouseStarted_ = true;
    mouseQueue_.clear();
    // mouse_ is the last state taken, so states queued but never taken do not affect this event.
    mouseQueue_.push_back(mouse_);
}

void HeadlessPlatform::DelayMs(uint32_t delay_ms) {
    CheckStopRequest();
    // Stamped before the clock advances, so At_ms is the start of the delay.
    HeadlessEvent event = Stamp(HeadlessEventKind::Delay);
    event.Duration_ms = delay_ms;
    events_.push_back(std::move(event));
    now_ms_ += delay_ms;
}

TimeOfDay HeadlessPlatform::Now() {
    const uint64_t startSeconds = static_cast<uint64_t>(startTime_.Hours) * 3600u +
                                  static_cast<uint64_t>(startTime_.Minutes) * 60u +
                                  static_cast<uint64_t>(startTime_.Seconds);
    // The remainder wraps the time at midnight: a start of 23:59:50 and a clock of 15000 ms give
    // 0:00:05.
    const uint64_t seconds = (startSeconds + now_ms_ / 1000u) % 86400u;
    return {static_cast<int>(seconds / 3600u), static_cast<int>(seconds / 60u % 60u),
            static_cast<int>(seconds % 60u)};
}

void HeadlessPlatform::Tone(int frequency_hz, uint32_t duration_ms) {
    HeadlessEvent event = Stamp(HeadlessEventKind::Tone);
    event.Frequency_hz = frequency_hz;
    event.Duration_ms = duration_ms;
    events_.push_back(std::move(event));
    now_ms_ += duration_ms;  // the tone lasts its duration, as on the real machine
}

void HeadlessPlatform::RecordSpawn(const std::vector<std::string>& argv,
                                   const std::string& workingDirectory) {
    HeadlessEvent event = Stamp(HeadlessEventKind::Spawn);
    event.Argv = argv;
    event.WorkingDirectory = workingDirectory;
    events_.push_back(std::move(event));
}

SpawnResult HeadlessPlatform::Spawn(const std::vector<std::string>& argv,
                                    const std::string& workingDirectory) {
    // Logged before the handler runs, so the request is on record even if the handler throws.
    RecordSpawn(argv, workingDirectory);
    if (spawnHandler_) {
        return spawnHandler_(argv, workingDirectory);
    }
    return {SpawnOutcome::Ran, 0};
}

std::unique_ptr<ChildProgram> HeadlessPlatform::StartWatched(const std::vector<std::string>& argv,
                                                             const std::string& workingDirectory) {
    // Spawn logs the event itself; recording it before this branch would log the program twice.
    if (!runWatched_) return ChildProgram::Ended(Spawn(argv, workingDirectory));
    RecordSpawn(argv, workingDirectory);
    return ChildProgram::Start(argv, workingDirectory);
}

}  // namespace tavrok
