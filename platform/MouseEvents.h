#pragma once
// The queue between the window's mouse events and the program: every button change is kept
// with the position it happened at, while a run of moves with the same buttons shrinks to its
// last position, so a slow program neither loses a click nor lags behind the pointer.
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/Platform.h"

namespace tavrok {

class MouseEventQueue {
  public:
    static constexpr std::size_t Capacity = 64;

    // The mouse is now in this state (after a move or a button change).
    void Arrive(const MouseState& state);
    // Forgets every waiting event; with a state, that state becomes the one waiting event
    // (where the mouse is when the event service starts), even when it is the current one.
    void Restart(const std::optional<MouseState>& now);
    // The next event, nullopt when none waits.
    std::optional<MouseState> Take();
    // The state of the last event taken.
    const MouseState& Current() const { return current_; }
    std::size_t Pending() const { return events_.size(); }

  private:
    std::deque<MouseState> events_;
    MouseState current_{};
};

}  // namespace tavrok
