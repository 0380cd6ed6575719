#pragma once
// The editor's named commands. A key (through the key table) and a click (through the mouse's
// hit test) start a command by its name; every change the user makes to the level, the view
// or the panels goes through one of them.
#include <cstdint>
#include <ostream>
#include <string_view>

namespace tavrok {

enum class Command : uint8_t {
    // The cursor and the view.
    CursorRight,
    CursorLeft,
    CursorUp,
    CursorDown,
    NextZoom,
    ViewTargets,
    ViewStyleVariations,
    WalkView,  // the level in 3D from the cursor block; the cursor follows the walk
    // The loop's own commands.
    ToggleTipTimer,
    SwitchMouseMode,
    SelectVariant,  // argument: variant 1..3
    Quit,
    // The item panel.
    SelectCategory,  // argument: category 1..8
    NextItem,
    PreviousItem,
    EditLevelName,
    NextStyle,
    EditWadFile,
    EditNextMap,
    // Editing the level.
    DropItem,
    DeleteLayer,
    ClearBlock,
    NewMap,  // argument: 1 to ask "Clear Map ?" first, 0 to clear at once
    StartTargeting,
    SetTarget,
    EditMessage,
    ChooseAngle,
    // Level files.
    SaveLevelAs,
    QuickSave,
    OpenLevel,
    // The build chain.
    BuildMap,
    TestMap,
    RunSetup,
    // Help and the screen shot.
    QuickHelp,
    ScreenShot,
    // The undo history (keys of their own, beside the key table).
    Undo,
    Redo,

    Count
};

constexpr int CommandCount = static_cast<int>(Command::Count);

// The command's name as written above, for messages and test output.
std::string_view CommandName(Command command);
inline std::ostream& operator<<(std::ostream& os, Command command) {
    return os << CommandName(command);
}

// True for the commands that move the cursor (a walk in the 3D view too) or the view's zoom: the
// main loop runs them before it follows the cursor, every other command after.
constexpr bool MovesCursor(Command command) {
    return command == Command::CursorRight || command == Command::CursorLeft ||
           command == Command::CursorUp || command == Command::CursorDown ||
           command == Command::NextZoom || command == Command::WalkView;
}

}  // namespace tavrok
