#pragma once
// The undo history of the editor's level: a list of steps, each holding only what one change
// changed (the block bytes, the message slots, the header texts, the style and the WAD2 file,
// each with its value before and after), never a whole level. The history keeps as many steps
// as fit its memory budget and forgets the oldest ones first.
//
// A step is recorded in two calls: Begin with the level as it is before the change (the
// history keeps one scratch copy of it, reused for every step), then End with the level after
// it, which compares the two and keeps the differences. A step that changed nothing is not
// kept.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "BoundedText.h"
#include "Level.h"

namespace tavrok {

using WadFileText = BoundedText<255>;

// One byte of one block: the block index (y - 1) * 50 + (x - 1) and the byte position 0..14.
struct BlockByteChange {
    uint16_t Index = 0;
    uint8_t Position = 0;
    uint8_t Before = 0;
    uint8_t After = 0;
    friend bool operator==(const BlockByteChange&, const BlockByteChange&) = default;
};

struct MessageSlotChange {
    uint8_t Slot = 0;  // 1..capacity
    MessageEntry Before;
    MessageEntry After;
};

enum class HeaderText : uint8_t { LevelName, NextMap, WadFile };

struct HeaderTextChange {
    HeaderText Which = HeaderText::LevelName;
    std::string Before;
    std::string After;
};

struct EditStep {
    std::string Label;  // what the step did, for the status bar: "drop Normal Block at (12,7)"
    std::vector<BlockByteChange> Blocks;
    std::vector<MessageSlotChange> Messages;
    std::vector<HeaderTextChange> Texts;
    uint8_t MessageCountBefore = 1;
    uint8_t MessageCountAfter = 1;
    uint8_t StyleBefore = 1;
    uint8_t StyleAfter = 1;

    bool ChangesMessages() const {
        return MessageCountBefore != MessageCountAfter || !Messages.empty();
    }
    bool ChangesStyle() const { return StyleBefore != StyleAfter; }
    bool ChangesText(HeaderText which) const;
    // The block indexes the step changed, each once, in increasing order.
    std::vector<int> ChangedBlocks() const;
};

// The memory a step takes: the record and everything it holds on the heap.
std::size_t StepBytes(const EditStep& step);

class EditHistory {
  public:
    // Enough for well over 10,000 ordinary steps (a few hundred bytes each) and still a few
    // hundred steps that clear a whole level.
    static constexpr std::size_t DefaultBudget_bytes = 32u * 1024u * 1024u;

    explicit EditHistory(std::size_t budget_bytes = DefaultBudget_bytes)
        : budget_bytes_(budget_bytes) {}

    // Starts a step: keeps a copy of the level (and WAD2 file) before the change. A second
    // Begin before End keeps the first copy, so that a step can be begun at every change.
    void Begin(const Level& before, std::string_view wadFile);
    bool InStep() const { return inStep_; }
    // Ends the step begun: keeps what differs between the copy and now under the label,
    // forgetting the steps that were undone, and the oldest steps while over budget. False
    // (and nothing kept) when nothing differs or no step was begun.
    bool End(const Level& after, std::string_view wadFile, std::string label);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Puts back the values before the last step done and gives that step; nullptr when there
    // is none. The wall shapes come back as they were, with the rest of the blocks.
    const EditStep* Undo(Level& level, WadFileText& wadFile);
    // Makes the last step undone again; nullptr when there is none.
    const EditStep* Redo(Level& level, WadFileText& wadFile);

    // Forgets every step: a boundary (a level opened) that undo never crosses.
    void Clear();

    std::size_t StepCount() const { return steps_.size(); }
    // True once the budget made the history forget its oldest step (since the last Clear).
    bool Forgot() const { return forgot_; }
    std::size_t UndoableSteps() const { return done_; }
    std::size_t UsedBytes() const { return used_bytes_; }
    std::size_t Budget_bytes() const { return budget_bytes_; }

  private:
    void Push(EditStep step);

    std::deque<EditStep> steps_;  // oldest first; [0, done_) done, [done_, size) undone
    std::size_t done_ = 0;
    std::size_t used_bytes_ = 0;
    std::size_t budget_bytes_;
    bool inStep_ = false;
    bool forgot_ = false;
    Level before_{EditorMessageSlots};
    std::string wadBefore_;
};

}  // namespace tavrok
