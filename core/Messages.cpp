// The message list of a level: slots 1 .. MessageCount - 1 in the order they were added.
#include <algorithm>

#include "core/Level.h"

namespace tavrok {

namespace {
// The slots in use, never beyond the table even when MessageCount was set out of range.
int UsedSlots(const MessageList& messages) {
    return std::clamp(static_cast<int>(messages.MessageCount) - 1, 0, messages.Capacity());
}

int FindSlot(const MessageList& messages, int x, int y) {
    for (int i = 1; i <= UsedSlots(messages); ++i) {
        const MessageEntry& entry = messages.Slot(i);
        if (entry.Column == x && entry.Row == y) return i;
    }
    return 0;
}
}  // namespace

void ResetMessages(Level& level) {
    MessageList& messages = level.Messages;
    for (int i = 1; i <= messages.Capacity(); ++i) messages.Slot(i) = MessageEntry{};
    messages.MessageCount = 1;
}

std::string FindMessage(const Level& level, int x, int y) {
    const int slot = FindSlot(level.Messages, x, y);
    return slot ? level.Messages.Slot(slot).Text.str() : std::string();
}

bool HasMessage(const Level& level, int x, int y) { return FindSlot(level.Messages, x, y) != 0; }

uint8_t FindMessageStyle(const Level& level, int x, int y) {
    const int slot = FindSlot(level.Messages, x, y);
    return slot ? level.Messages.Slot(slot).MessageStyle : 1;
}

// With a full table the new message takes the last slot, replacing the one there: the count
// is first set back to the capacity.
void AddMessage(Level& level, int x, int y, uint8_t messageStyle, std::string_view text) {
    MessageList& messages = level.Messages;
    const int capacity = messages.Capacity();
    if (messages.MessageCount > capacity) messages.MessageCount = static_cast<uint8_t>(capacity);
    if (messages.MessageCount < 1) messages.MessageCount = 1;
    MessageEntry& entry = messages.Slot(messages.MessageCount);
    entry.Text = text;
    entry.Column = static_cast<uint8_t>(x);
    entry.Row = static_cast<uint8_t>(y);
    entry.MessageStyle = messageStyle;
    ++messages.MessageCount;
}

void DeleteMessage(Level& level, int x, int y) {
    MessageList& messages = level.Messages;
    const int found = FindSlot(messages, x, y);
    if (!found) return;
    const int used = UsedSlots(messages);
    for (int i = found; i < used; ++i) messages.Slot(i) = messages.Slot(i + 1);
    messages.MessageCount = static_cast<uint8_t>(used);
}

}  // namespace tavrok
