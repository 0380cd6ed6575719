#pragma once
// The one door through which the editor changes its level and the WAD2 file that goes with it.
// Every command that writes them does it here, never on the Level itself, and each change is
// announced to the observer, with the level as it still is, just before it is made: the undo
// history records there, so no command can change the level unseen. Opening a level file is
// announced too, and once it has been read in whole, told as a boundary of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "BoundedText.h"
#include "Level.h"
#include "LevelFile.h"
#include "Plugins.h"

namespace tavrok {

class LevelEdit {
  public:
    // Called before each change with the level as it is before that change.
    using Observer = std::function<void(const Level& before)>;
    // Called after a level file was read in whole into the level.
    using OpenObserver = std::function<void()>;

    // Without a WAD2 file of its own, SetWadFile changes nothing.
    explicit LevelEdit(Level& level) : level_(level) {}
    LevelEdit(Level& level, BoundedText<255>& wadFile) : level_(level), wadFile_(&wadFile) {}

    const Level& Current() const { return level_; }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }
    void SetOpenObserver(OpenObserver observer) { openObserver_ = std::move(observer); }

    // The level's own operations. Storing what a field or header text already holds changes
    // nothing and is not announced.
    void SetBlockField(BlockField field, int value, int x, int y);
    void AddMessage(int x, int y, uint8_t messageStyle, std::string_view text);
    // Announced only when the block has a message to delete.
    void DeleteMessage(int x, int y);
    void SetLevelName(std::string_view name);
    void SetNextMap(std::string_view name);
    void SetStyle(uint8_t style);
    // The whole level at once (work brought back from an autosave); announced only when it
    // differs.
    void Replace(const Level& level);
    void ClearGrid();
    void ResetMessages();
    // Announced every time: which shapes change is known only once they have been computed.
    void ClassifyWallShapes();
    // The WAD2 file the level is built with (a setting, kept beside the level).
    void SetWadFile(std::string_view path);
    // The level read from a .lev file (LoadLevel, core/LevelFile.h): announced before, and
    // told to the open observer when it was read; a file that fails leaves the level as it was.
    LoadResult OpenLevelFile(const PluginList& plugins, const std::string& path);

  private:
    void Announce() const;

    Level& level_;
    BoundedText<255>* wadFile_ = nullptr;
    Observer observer_;
    OpenObserver openObserver_;
};

}  // namespace tavrok
