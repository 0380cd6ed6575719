/*
 * Queues mouse states between whoever reports them and whoever takes them, merging moves so that a
 * waiting run becomes one event. Arrive compares with the newest waiting event or, when none
 * waits, with current_, which Take sets.
 */
#include "platform/MouseEvents.h"

namespace tavrok {

namespace {

bool SameButtons(const MouseState& a, const MouseState& b) {
    return a.Left == b.Left && a.Right == b.Right;
}

}  // namespace

void MouseEventQueue::Arrive(const MouseState& state) {
    const MouseState& last = events_.empty() ? current_ : events_.back();
    if (last == state) {
        return;
    }
    if (!events_.empty()) {
        // With one event waiting, current_ is the state before it. After a press at (5,5), a move
        // to (9,9) is queued separately, so the press keeps its position.
        const MouseState& beforeLast = events_.size() >= 2 ? events_[events_.size() - 2] : current_;
        // The last event is a move (its buttons are those before it) and so is this one.
        if (SameButtons(last, beforeLast) && SameButtons(last, state)) {
            events_.back() = state;
            return;
        }
    }
    if (events_.size() >= Capacity) {
        events_.pop_front();
    }
    events_.push_back(state);
}

void MouseEventQueue::Restart(const std::optional<MouseState>& now) {
    events_.clear();
    if (now) {
        events_.push_back(*now);
    }
}

std::optional<MouseState> MouseEventQueue::Take() {
    if (events_.empty()) {
        return std::nullopt;
    }
    current_ = events_.front();
    events_.pop_front();
    return current_;
}

}  // namespace tavrok
