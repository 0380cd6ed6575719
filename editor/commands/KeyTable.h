#pragma once
// The one table of every key the editor answers in its main loop, and the command each runs.
// Letter commands answer both cases, each by its own code. F6 and F7 ("Make Alias", "Run
// Alias" on the menu bar) have no action and no entry; keys not in the table do nothing.
#include <array>

#include "editor/commands/Command.h"
#include "platform/KeyCodes.h"

namespace tavrok {

struct KeyBinding {
    KeyCode Key = keys::None;
    Command Id = Command::Count;
    int Argument = 0;
};

namespace key_table {
using keys::CharKey;
inline constexpr std::array KeyTable{
    KeyBinding{keys::Right, Command::CursorRight},
    KeyBinding{keys::Left, Command::CursorLeft},
    KeyBinding{keys::Up, Command::CursorUp},
    KeyBinding{keys::Down, Command::CursorDown},
    KeyBinding{CharKey('z'), Command::NextZoom},
    KeyBinding{CharKey('Z'), Command::NextZoom},
    KeyBinding{keys::F9, Command::ToggleTipTimer},
    KeyBinding{keys::CtrlM, Command::SwitchMouseMode},
    KeyBinding{keys::Esc, Command::Quit},
    KeyBinding{CharKey('1'), Command::SelectVariant, 1},
    KeyBinding{CharKey('2'), Command::SelectVariant, 2},
    KeyBinding{CharKey('3'), Command::SelectVariant, 3},
    KeyBinding{CharKey('b'), Command::SelectCategory, 1},
    KeyBinding{CharKey('B'), Command::SelectCategory, 1},
    KeyBinding{CharKey('l'), Command::SelectCategory, 2},
    KeyBinding{CharKey('L'), Command::SelectCategory, 2},
    KeyBinding{CharKey('s'), Command::SelectCategory, 3},
    KeyBinding{CharKey('S'), Command::SelectCategory, 3},
    KeyBinding{CharKey('o'), Command::SelectCategory, 4},
    KeyBinding{CharKey('O'), Command::SelectCategory, 4},
    KeyBinding{CharKey('e'), Command::SelectCategory, 5},
    KeyBinding{CharKey('E'), Command::SelectCategory, 5},
    KeyBinding{CharKey('a'), Command::SelectCategory, 6},
    KeyBinding{CharKey('A'), Command::SelectCategory, 6},
    KeyBinding{CharKey('x'), Command::SelectCategory, 7},
    KeyBinding{CharKey('X'), Command::SelectCategory, 7},
    KeyBinding{keys::KeypadPlus, Command::SelectCategory, 8},
    KeyBinding{keys::PageUp, Command::NextItem},
    KeyBinding{keys::PageDown, Command::PreviousItem},
    KeyBinding{CharKey('n'), Command::EditLevelName},
    KeyBinding{CharKey('N'), Command::EditLevelName},
    KeyBinding{CharKey('t'), Command::NextStyle},
    KeyBinding{CharKey('T'), Command::NextStyle},
    KeyBinding{CharKey('w'), Command::EditWadFile},
    KeyBinding{CharKey('W'), Command::EditWadFile},
    KeyBinding{keys::F10, Command::EditNextMap},
    KeyBinding{keys::Space, Command::DropItem},
    KeyBinding{keys::Backspace, Command::DeleteLayer},
    KeyBinding{keys::Delete, Command::ClearBlock},
    KeyBinding{keys::F1, Command::NewMap, 1},
    KeyBinding{keys::CtrlF1, Command::NewMap, 0},
    KeyBinding{CharKey('r'), Command::StartTargeting},
    KeyBinding{CharKey('R'), Command::StartTargeting},
    KeyBinding{keys::Enter, Command::SetTarget},
    KeyBinding{CharKey('m'), Command::EditMessage},
    KeyBinding{CharKey('M'), Command::EditMessage},
    KeyBinding{CharKey('g'), Command::ChooseAngle},
    KeyBinding{CharKey('G'), Command::ChooseAngle},
    KeyBinding{keys::F2, Command::SaveLevelAs},
    KeyBinding{keys::CtrlF2, Command::QuickSave},
    KeyBinding{keys::F3, Command::OpenLevel},
    KeyBinding{keys::F4, Command::BuildMap},
    KeyBinding{keys::F5, Command::TestMap},
    KeyBinding{keys::F8, Command::RunSetup},
    KeyBinding{keys::CtrlR, Command::ViewTargets},
    KeyBinding{keys::BackQuote, Command::ViewStyleVariations},
    KeyBinding{CharKey('v'), Command::WalkView},
    KeyBinding{CharKey('V'), Command::WalkView},
    KeyBinding{CharKey('h'), Command::QuickHelp},
    KeyBinding{CharKey('H'), Command::QuickHelp},
    KeyBinding{keys::CtrlS, Command::ScreenShot},
};

// The keys of the undo history, which the DOS editor did not have. They are kept apart from
// the key table above so that no key of it changes meaning.
inline constexpr std::array HistoryKeyTable{
    KeyBinding{keys::CtrlZ, Command::Undo},
    KeyBinding{keys::CtrlY, Command::Redo},
    KeyBinding{keys::CtrlShiftZ, Command::Redo},
};
}  // namespace key_table
using key_table::HistoryKeyTable;
using key_table::KeyTable;

// The binding of the key in the key table or the history keys, nullptr for a key without one
// (0 among them).
const KeyBinding* FindKeyBinding(KeyCode key);

}  // namespace tavrok
