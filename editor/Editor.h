#pragma once
// The editor's state for its whole run: the level core with the editor's 70 message slots,
// the map position (view and cursor), the panel selection, the tip timer, the target being
// chosen, the mouse, the widgets with their two screen-save buffers, the wired commands, and
// the platform it draws and reads through. Each group is a value of its own, so that the
// parts that need one group take only that.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/EditHistory.h"
#include "core/Labels.h"
#include "core/LevelCore.h"
#include "core/LevelEdit.h"
#include "core/Random.h"
#include "core/RecoveryStore.h"
#include "editor/EditorHooks.h"
#include "editor/mouse/EditorMouse.h"
#include "editor/panels/BlockInfo.h"
#include "editor/panels/PanelSelection.h"
#include "editor/view/Viewport.h"
#include "editor/widgets/Widgets.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tavrok {

// Seconds since midnight as the DOS editor counted them: 16-bit, so the value wraps.
uint16_t SecondsSinceMidnight(const TimeOfDay& time);

// Where the user is on the map: the view's window and the cursor block.
struct MapPosition {
    Viewport viewport;
    int CursorColumn = 1;
    int CursorRow = 1;
    int DrawnCursorColumn = 1;  // where the cursor mark was last drawn
    int DrawnCursorRow = 1;
};

// While On, ENTER gives the block at (Column, Row) a target: the block the cursor is on then.
// No tip comes meanwhile, so that none overwrites the status bar.
struct Targeting {
    bool On = false;
    uint8_t Column = 0;
    uint8_t Row = 0;
};

struct TipTimer {
    // The assistant's switch (F9, the icon), which the icon shows; the timer runs while it is
    // on and no target is being chosen.
    bool On = true;
    uint16_t LastTipTime = 0;
    uint16_t CurrentTime = 0;
};

// Where the level stands against its file and its autosaves.
struct LevelFileState {
    // The level file the level belongs to: the file it was opened from (the command line, F3)
    // or last saved to in this run, or of which a restored autosave kept the work. Only this
    // file is written without a question; empty after F1 and CTRL-F1, and at a start without
    // a level, when a save asks for the name first.
    std::string Path;
    // What the level file held at the last open or save (or the empty level of the start):
    // the level differs from its file while the level differs from this.
    Level Saved{EditorMessageSlots};
    // How the history began: undo says so when it reaches the start.
    bool Opened = false;
    // Counts every change to the level (a step, an undo, a redo, an open); the autosave
    // writes only a level that changed since it last wrote.
    uint64_t Changes = 0;
    // Counts the saves (and opens) that set Saved.
    uint64_t Saves = 0;
    // The window title last set, and the changes, saves and file name it was made for: the
    // title is made again only when one of them moved.
    std::string Title;
    uint64_t TitleChanges = 0;
    uint64_t TitleSaves = 0;
    std::string TitleFile;
    bool TitleSet = false;
};

struct AutosaveState {
    std::string Directory;        // the recovery files' directory; empty: no autosave
    uint64_t ChangesWritten = 0;  // LevelFileState::Changes when the last autosave wrote
    uint64_t DirtySince_ms = 0;   // when the first change after the last write was seen
    bool Waiting = false;         // a change waits for the next autosave
    std::string WrittenPath;      // the recovery file last written
    RecoveryLock Lock;            // held from the first autosave: this editor still runs
};

// Where the editor finds a data file of its own (palette, icons, pointers).
using DataFileFinder = std::function<std::string(std::string_view name)>;

class Editor {
  public:
    Editor(Platform& platformIn, Graphics& graphicsIn);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Platform& platform;
    Graphics& graphics;
    LevelCore core{EditorMessageSlots};
    // Every command changes the level (and the WAD2 file) through this, never through
    // core.level itself; the history records every change announced there.
    LevelEdit levelEdit{core.level, core.settings.WadFile};
    EditHistory history;
    LevelFileState levelFile;
    AutosaveState autosave;
    ArchitectureLabels architectureLabels;
    MapPosition map;
    PanelSelection panelSelection;
    BlockInfoState blockInfo;
    TipTimer tipTimer;
    Targeting targeting;
    EditorMouse mouse;
    Widgets widgets;
    Random random{0};
    DataFileFinder findDataFile;
    // The commands and hooks the editor's parts wire in (WireEditor).
    EditorHooks hooks;
    // Set once ESC has been answered "Yes"; the main loop ends after that pass.
    bool QuitConfirmed = false;
    // A level file that exists but failed to open (another version, damaged): no save
    // replaces it without asking. Empty when there is none.
    std::string UnreadableLevelFile;

    // The path of one of the editor's data files.
    std::string DataFile(std::string_view name) const { return findDataFile(name); }
    // Seeds the random generator from the time of day.
    void SeedRandom();
};

}  // namespace tavrok
