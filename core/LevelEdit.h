#pragma once
// The one door through which the editor changes its level. Every command that writes the level
// does it here, never on the Level itself, and each change is announced to the observer, with
// the level as it still is, just before it is made: a history of changes (undo) or a "level
// changed since it was saved" mark records there, so no command can change the level unseen.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Level.h"

namespace tavrok {

class LevelEdit {
  public:
    // Called before each change with the level as it is before that change.
    using Observer = std::function<void(const Level& before)>;

    explicit LevelEdit(Level& level) : level_(level) {}

    const Level& Current() const { return level_; }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // The level's own operations. Storing what a field or header text already holds changes
    // nothing and is not announced.
    void SetBlockField(BlockField field, int value, int x, int y);
    void AddMessage(int x, int y, uint8_t messageStyle, std::string_view text);
    // Announced only when the block has a message to delete.
    void DeleteMessage(int x, int y);
    void SetLevelName(std::string_view name);
    void SetNextMap(std::string_view name);
    void SetStyle(uint8_t style);
    // The whole level at once, as an open reads it; announced only when it differs.
    void Replace(const Level& level);
    void ClearGrid();
    void ResetMessages();
    // Announced every time: which shapes change is known only once they have been computed.
    void ClassifyWallShapes();

  private:
    void Announce() const;

    Level& level_;
    Observer observer_;
};

}  // namespace tavrok
