#pragma once
// The in-memory level: header, the 50 x 50 grid of 15-byte blocks and the block messages.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "BoundedText.h"

namespace tavrok {

constexpr int GridSize = 50;
constexpr int BlockCount = GridSize * GridSize;
constexpr int EditorMessageSlots = 70;
constexpr int ConverterMessageSlots = 100;
constexpr std::size_t MessageTextLength = 64;

// Block byte positions 0..14 (the .lev file refers to them by position).
struct Block {
    uint8_t Shape = 0;
    uint8_t Light = 0;
    uint8_t Sound = 0;
    uint8_t Object = 0;
    uint8_t Entity = 0;
    uint8_t Architecture = 0;
    uint8_t Baddie = 0;
    uint8_t Angle = 1;
    uint8_t TargetX = 0;
    uint8_t TargetY = 0;
    uint8_t Plugin = 0;
    uint8_t Reserved11 = 0;
    uint8_t Reserved12 = 128;
    uint8_t Variant = 1;
    uint8_t IsTarget = 0;

    friend bool operator==(const Block&, const Block&) = default;
};
std::ostream& operator<<(std::ostream& os, const Block& block);

// The numeric field codes through which blocks are read and written. Codes 8, 9, 13, 14 and
// 17..19 are not assigned; the accessors take any byte and ignore unassigned codes.
enum class BlockField : uint8_t {
    Shape = 1,
    Light = 2,
    Sound = 3,
    Object = 4,
    Entity = 5,
    Architecture = 6,
    Baddie = 7,
    Angle = 10,
    TargetX = 11,
    TargetY = 12,
    Variant = 15,
    Plugin = 16,
    IsTarget = 20,
};

struct MessageEntry {
    BoundedText<MessageTextLength> Text;
    uint8_t Column = 1;
    uint8_t Row = 1;
    uint8_t MessageStyle = 1;  // 1 Normal, 2 Stress, 3 Only Once

    friend bool operator==(const MessageEntry&, const MessageEntry&) = default;
};
std::ostream& operator<<(std::ostream& os, const MessageEntry& entry);

// Fixed table of message slots numbered from 1. MessageCount holds the number of messages plus
// one (1 = empty), exactly as the .lev file stores it. The editor's table has 70 slots, the
// converter's 100.
class MessageList {
  public:
    explicit MessageList(int capacity);

    int Capacity() const { return static_cast<int>(slots_.size()) - 1; }
    MessageEntry& Slot(int index) { return slots_.at(static_cast<std::size_t>(index)); }
    const MessageEntry& Slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }

    uint8_t MessageCount = 1;

    friend bool operator==(const MessageList&, const MessageList&) = default;
    friend std::ostream& operator<<(std::ostream& os, const MessageList& list);

  private:
    std::vector<MessageEntry> slots_;  // slot 0 unused
};

struct Level {
    explicit Level(int messageCapacity) : Messages(messageCapacity) {}

    BoundedText<255> LevelName = "No Name Level";
    BoundedText<10> NextMap;
    uint8_t Style = 1;
    std::array<Block, BlockCount> Grid{};  // row by row: index (y - 1) * 50 + (x - 1)
    MessageList Messages;

    friend bool operator==(const Level&, const Level&) = default;
};
// The header, the messages in use and the blocks that differ from the cleared ones.
std::ostream& operator<<(std::ostream& os, const Level& level);

// True for 1 <= x, y <= 50.
inline bool OnGrid(int x, int y) { return x >= 1 && x <= GridSize && y >= 1 && y <= GridSize; }
// The place in the grid, row by row, of the block at column x, row y, which is on the grid.
inline std::size_t GridIndex(int x, int y) {
    return static_cast<std::size_t>((y - 1) * GridSize + (x - 1));
}

// What an off-grid position reads as: every byte 0, the Shape of the solid outside.
inline constexpr Block EmptyBlock{.Shape = 0,
                                  .Light = 0,
                                  .Sound = 0,
                                  .Object = 0,
                                  .Entity = 0,
                                  .Architecture = 0,
                                  .Baddie = 0,
                                  .Angle = 0,
                                  .TargetX = 0,
                                  .TargetY = 0,
                                  .Plugin = 0,
                                  .Reserved11 = 0,
                                  .Reserved12 = 0,
                                  .Variant = 0,
                                  .IsTarget = 0};

// The block at column x, row y. Off-grid coordinates give the empty block for reading; the
// writable form returns nullptr off the grid. Inline: the passes over the grid call these for
// every block and neighbour.
inline const Block& BlockAt(const Level& level, int x, int y) {
    return OnGrid(x, y) ? level.Grid[GridIndex(x, y)] : EmptyBlock;
}
inline Block* MutableBlockAt(Level& level, int x, int y) {
    return OnGrid(x, y) ? &level.Grid[GridIndex(x, y)] : nullptr;
}

// True for the thirteen assigned field codes.
bool IsAssignedField(BlockField field);
// Field access by code. Off-grid coordinates read as an empty block and are never written.
uint8_t GetBlockField(const Level& level, BlockField field, int x, int y);
void SetBlockField(Level& level, BlockField field, int value, int x, int y);

void ClearGrid(Level& level);
void ResetMessages(Level& level);
std::string FindMessage(const Level& level, int x, int y);
// True when a message is attached to block (x, y), even one with an empty text.
bool HasMessage(const Level& level, int x, int y);
uint8_t FindMessageStyle(const Level& level, int x, int y);
void AddMessage(Level& level, int x, int y, uint8_t messageStyle, std::string_view text);
void DeleteMessage(Level& level, int x, int y);

}  // namespace tavrok
