#pragma once
// V in the editor: the level in 3D from the cursor block, facing the block's Angle, drawn in the
// map view's frame in the editor's palette. Up walks a block ahead, Down a block back, Left and
// Right turn; ESC or V give back the map view and the status bar as they were, the cursor on
// the block the walk ended on. The level is only looked at: nothing of it changes.
#include <string>

#include "editor/Editor.h"
#include "editor/scene/LevelScene.h"
#include "editor/scene/PaletteMatch.h"
#include "editor/scene/SceneRenderer.h"

namespace tavrok {

// The status bar's line for a position: "View from (12,7) facing East".
std::string ViewStatus(int column, int row, Facing looking);

// One walk, from V to ESC or V.
class WalkView {
  public:
    // Makes the level's scene and draws the first frame; a level the converter cannot convert
    // (a plug-in that cannot be read) shows a box with the reason and opens no view.
    explicit WalkView(Editor& editor);
    bool IsOpen() const { return open_; }
    // One key: a step, a turn (each drawn at once), or the end of the view (false).
    bool Key(KeyCode key);
    // The map view and the status bar back as they were, the cursor on the walk's block.
    void Close();

  private:
    void Draw();

    Editor& editor_;
    bool open_ = false;
    LevelScene scene_;
    ViewPosition at_;
    SavedImage mapView_, status_;
    const PaletteMatch* match_ = nullptr;
    SceneRenderer renderer_;
    RgbPicture picture_;
};

// V: a WalkView run on the keys until it ends.
void WalkInView(Editor& editor);

}  // namespace tavrok
