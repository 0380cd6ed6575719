/*
 * Prints levels in readable form and gives access to block bytes through numeric field codes.
 * Reads and writes both find the block by its coordinates, then let FieldOf turn the code into a
 * pointer to one byte. A null pointer at either stage means there is nothing to touch, so bad
 * codes and positions are harmless.
 */
#include "core/Level.h"

#include <algorithm>

namespace tavrok {

std::ostream& operator<<(std::ostream& os, const Block& b) {
    // A uint8_t streams as a character, so each byte is widened to print as a number.
    const auto n = [](uint8_t v) { return static_cast<int>(v); };
    return os << "Block{Shape " << n(b.Shape) << ", Light " << n(b.Light) << ", Sound "
              << n(b.Sound) << ", Object " << n(b.Object) << ", Entity " << n(b.Entity)
              << ", Architecture " << n(b.Architecture) << ", Baddie " << n(b.Baddie) << ", Angle "
              << n(b.Angle) << ", Target " << n(b.TargetX) << "," << n(b.TargetY) << ", Plugin "
              << n(b.Plugin) << ", Reserved " << n(b.Reserved11) << "," << n(b.Reserved12)
              << ", Variant " << n(b.Variant) << ", IsTarget " << n(b.IsTarget) << "}";
}

std::ostream& operator<<(std::ostream& os, const MessageEntry& e) {
    return os << "Message{" << static_cast<int>(e.Column) << "," << static_cast<int>(e.Row)
              << " style " << static_cast<int>(e.MessageStyle) << " " << e.Text << "}";
}

std::ostream& operator<<(std::ostream& os, const MessageList& list) {
    os << "Messages{count " << static_cast<int>(list.MessageCount) << " of " << list.Capacity();
    // The count is one more than the messages in use: 4 prints slots 1 to 3. The capacity test
    // keeps Slot from throwing when the count exceeds the table.
    for (int i = 1; i < list.MessageCount && i <= list.Capacity(); ++i) os << ", " << list.Slot(i);
    return os << "}";
}

std::ostream& operator<<(std::ostream& os, const Level& level) {
    os << "Level{" << level.LevelName << ", next " << level.NextMap << ", style "
       << static_cast<int>(level.Style) << ", " << level.Messages;
    int shown = 0;
    for (std::size_t i = 0; i < level.Grid.size(); ++i) {
        // A cleared block has Angle 1, Reserved12 128 and Variant 1, so a block of all zeros is
        // still listed.
        if (level.Grid[i] == Block{}) continue;
        if (++shown > 8) {
            os << ", ...";
            break;
        }
        // Turns the index back into column and row: 611 gives [12,13].
        os << ", [" << i % GridSize + 1 << "," << i / GridSize + 1 << "] " << level.Grid[i];
    }
    return os << "}";
}

// MessageCount is one byte holding the number of messages plus one, so a table can have at
// most 254 slots.
MessageList::MessageList(int capacity)
    : slots_(static_cast<std::size_t>(std::clamp(capacity, 1, 254)) + 1) {}

namespace {

// The byte of the block that a field code names; nullptr for the unassigned codes.
template <typename B>
auto FieldOf(B& block, BlockField field) -> decltype(&block.Shape) {
    // There is no default case: a number cast to BlockField without a case here, such as 8,
    // reaches the null return. A const block yields a pointer to const, so one switch serves both
    // reading and writing.
    switch (field) {
        case BlockField::Shape:
            return &block.Shape;
        case BlockField::Light:
            return &block.Light;
        case BlockField::Sound:
            return &block.Sound;
        case BlockField::Object:
            return &block.Object;
        case BlockField::Entity:
            return &block.Entity;
        case BlockField::Architecture:
            return &block.Architecture;
        case BlockField::Baddie:
            return &block.Baddie;
        case BlockField::Angle:
            return &block.Angle;
        case BlockField::TargetX:
            return &block.TargetX;
        case BlockField::TargetY:
            return &block.TargetY;
        case BlockField::Variant:
            return &block.Variant;
        case BlockField::Plugin:
            return &block.Plugin;
        case BlockField::IsTarget:
            return &block.IsTarget;
    }
    return nullptr;
}
}  // namespace

// Asks FieldOf with a throwaway block, so the assigned codes are listed in one place.
bool IsAssignedField(BlockField field) {
    Block block;
    return FieldOf(block, field) != nullptr;
}

// Off the grid lies the solid outside: every byte reads 0 there, so its Shape says "no block".
uint8_t GetBlockField(const Level& level, BlockField field, int x, int y) {
    const uint8_t* byte = FieldOf(BlockAt(level, x, y), field);
    return byte ? *byte : 0;
}

void SetBlockField(Level& level, BlockField field, int value, int x, int y) {
    Block* block = MutableBlockAt(level, x, y);
    if (!block) return;
    // Only the low byte is kept: 256 stores 0 and -1 stores 255.
    if (uint8_t* byte = FieldOf(*block, field)) *byte = static_cast<uint8_t>(value & 0xFF);
}

// Resets the blocks to their defaults, not to zeros; header and messages stay.
void ClearGrid(Level& level) { level.Grid.fill(Block{}); }

}  // namespace tavrok
