/*
 * Records edits as the differences between two states of the level and replays them either way for
 * undo and redo. Begin keeps a copy of the level and the wad file text, and End compares it with
 * the result and pushes a step holding the old and new values. The steps lie in one row, with
 * done_ dividing those applied from those undone. A step holds only what changed, so Undo and Redo
 * must be given the level in the state the history last left it.
 */
#include "core/EditHistory.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tavrok {

namespace {

constexpr std::size_t BlockBytes = sizeof(Block);
// Steps address a block by byte position, so a changed layout has to be noticed here.
static_assert(BlockBytes == 15, "a block is the 15 bytes of its .lev entry");

std::array<uint8_t, BlockBytes> BytesOf(const Block& block) {
    std::array<uint8_t, BlockBytes> bytes{};
    std::memcpy(bytes.data(), &block, BlockBytes);
    return bytes;
}

void SetByte(Block& block, std::size_t position, uint8_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&block) + position, &value, 1);
}

void CompareBlocks(const Level& before, const Level& after, EditStep& step) {
    for (std::size_t i = 0; i < before.Grid.size(); ++i) {
        // Whole blocks are compared first, so only changed ones are taken apart into bytes.
        if (before.Grid[i] == after.Grid[i]) continue;
        const auto old = BytesOf(before.Grid[i]);
        const auto now = BytesOf(after.Grid[i]);
        for (std::size_t p = 0; p < BlockBytes; ++p) {
            if (old[p] != now[p]) {
                // The index is stored in 16 bits and the position in 8, so the grid may have at
                // most 65536 blocks.
                step.Blocks.push_back(
                    {static_cast<uint16_t>(i), static_cast<uint8_t>(p), old[p], now[p]});
            }
        }
    }
}

// Every slot, also those past the count: a deleted message leaves its old last slot behind,
// and the level compares whole.
void CompareMessages(const Level& before, const Level& after, EditStep& step) {
    step.MessageCountBefore = before.Messages.MessageCount;
    step.MessageCountAfter = after.Messages.MessageCount;
    const int slots = std::min(before.Messages.Capacity(), after.Messages.Capacity());
    // Message slots are numbered from 1, and a slot number has to fit in 8 bits.
    for (int i = 1; i <= slots; ++i) {
        const MessageEntry& old = before.Messages.Slot(i);
        const MessageEntry& now = after.Messages.Slot(i);
        if (!(old == now)) step.Messages.push_back({static_cast<uint8_t>(i), old, now});
    }
}

void CompareText(HeaderText which, std::string_view before, std::string_view after,
                 EditStep& step) {
    if (before != after) step.Texts.push_back({which, std::string(before), std::string(after)});
}

bool Empty(const EditStep& step) {
    return step.Blocks.empty() && step.Texts.empty() && !step.ChangesMessages() &&
           !step.ChangesStyle();
}

// A capacity above that of an empty string means a separate allocation, with one byte more for the
// terminator. If an empty string has capacity 15, a text with capacity 30 counts as 31 bytes.
std::size_t HeapBytes(const std::string& text) {
    // Short texts live inside the string itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// Writes the values of one side of the step: before (undo) or after (redo).
void Apply(const EditStep& step, bool after, Level& level, WadFileText& wadFile) {
    for (const BlockByteChange& change : step.Blocks) {
        SetByte(level.Grid[change.Index], change.Position, after ? change.After : change.Before);
    }
    for (const MessageSlotChange& change : step.Messages) {
        level.Messages.Slot(change.Slot) = after ? change.After : change.Before;
    }
    // Every step carries count and style for both sides, so writing them without a test leaves an
    // unchanged value as it was.
    level.Messages.MessageCount = after ? step.MessageCountAfter : step.MessageCountBefore;
    level.Style = after ? step.StyleAfter : step.StyleBefore;
    for (const HeaderTextChange& change : step.Texts) {
        const std::string& text = after ? change.After : change.Before;
        switch (change.Which) {
            case HeaderText::LevelName:
                level.LevelName = text;
                break;
            case HeaderText::NextMap:
                level.NextMap = text;
                break;
            case HeaderText::WadFile:
                wadFile = text;
                break;
        }
    }
}

}  // namespace

bool EditStep::ChangesText(HeaderText which) const {
    return std::any_of(Texts.begin(), Texts.end(),
                       [which](const HeaderTextChange& change) { return change.Which == which; });
}

// Comparing with the last entry is enough to drop duplicates, because CompareBlocks adds the byte
// changes in grid order: indices 4, 4, 9 give 4, 9.
std::vector<int> EditStep::ChangedBlocks() const {
    std::vector<int> blocks;
    for (const BlockByteChange& change : Blocks) {
        if (blocks.empty() || blocks.back() != change.Index) blocks.push_back(change.Index);
    }
    return blocks;
}

// Counts capacities rather than sizes, as that is the memory held. The result must be the same
// when a step is pushed and when it is removed, or used_bytes_ would drift, so a stored step must
// not be altered.
std::size_t StepBytes(const EditStep& step) {
    std::size_t bytes = sizeof(EditStep) + HeapBytes(step.Label);
    bytes += step.Blocks.capacity() * sizeof(BlockByteChange);
    bytes += step.Messages.capacity() * sizeof(MessageSlotChange);
    for (const MessageSlotChange& change : step.Messages) {
        bytes += HeapBytes(change.Before.Text.str()) + HeapBytes(change.After.Text.str());
    }
    bytes += step.Texts.capacity() * sizeof(HeaderTextChange);
    for (const HeaderTextChange& change : step.Texts) {
        bytes += HeapBytes(change.Before) + HeapBytes(change.After);
    }
    return bytes;
}

void EditHistory::Begin(const Level& before, std::string_view wadFile) {
    // A Begin inside an open step is ignored, so the earliest state stays the one compared; the
    // first End then closes the step.
    if (inStep_) return;
    before_ = before;
    wadBefore_ = wadFile;
    inStep_ = true;
}

bool EditHistory::End(const Level& after, std::string_view wadFile, std::string label) {
    if (!inStep_) return false;
    inStep_ = false;
    EditStep step;
    CompareBlocks(before_, after, step);
    CompareMessages(before_, after, step);
    CompareText(HeaderText::LevelName, before_.LevelName, after.LevelName, step);
    CompareText(HeaderText::NextMap, before_.NextMap, after.NextMap, step);
    CompareText(HeaderText::WadFile, wadBefore_, wadFile, step);
    step.StyleBefore = before_.Style;
    step.StyleAfter = after.Style;
    // Only the end states count: an edit that puts everything back records nothing, and the undone
    // steps stay available for Redo.
    if (Empty(step)) return false;
    step.Label = std::move(label);
    // Spare capacity is given back before Push, which charges the step's capacity against the
    // budget.
    step.Blocks.shrink_to_fit();
    step.Messages.shrink_to_fit();
    step.Texts.shrink_to_fit();
    step.Label.shrink_to_fit();
    Push(std::move(step));
    return true;
}

void EditHistory::Push(EditStep step) {
    // A new edit drops the undone steps. With 5 steps and 2 undone, done_ is 3; two are removed,
    // and the push leaves 4 steps and done_ 4.
    while (steps_.size() > done_) {
        used_bytes_ -= StepBytes(steps_.back());
        steps_.pop_back();
    }
    used_bytes_ += StepBytes(step);
    steps_.push_back(std::move(step));
    ++done_;
    // The newest step always stays, however large.
    while (used_bytes_ > budget_bytes_ && steps_.size() > 1) {
        used_bytes_ -= StepBytes(steps_.front());
        steps_.pop_front();
        // All steps are applied at this point, so losing the oldest lowers done_ along with the
        // size. forgot_ notes that undoing can no longer reach the first state.
        --done_;
        forgot_ = true;
    }
}

const EditStep* EditHistory::Undo(Level& level, WadFileText& wadFile) {
    if (!CanUndo()) return nullptr;
    // done_ is one past the newest applied step, so it is lowered before the read: from 3 it picks
    // index 2. The returned pointer refers into the history and must not be kept past a later End
    // or Clear.
    const EditStep& step = steps_[--done_];
    Apply(step, false, level, wadFile);
    return &step;
}

const EditStep* EditHistory::Redo(Level& level, WadFileText& wadFile) {
    if (!CanRedo()) return nullptr;
    // Here done_ already is the index of the first undone step, so it is raised after the read.
    const EditStep& step = steps_[done_++];
    Apply(step, true, level, wadFile);
    return &step;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    used_bytes_ = 0;
    // An open step is abandoned too, and End returns false until the next Begin.
    inStep_ = false;
    forgot_ = false;
}

}  // namespace tavrok
