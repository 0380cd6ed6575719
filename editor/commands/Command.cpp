/*
 * Gives a command its text by using the enum value as an index into a fixed table, so the names
 * must stand in the enum's order.
 */
#include "editor/commands/Command.h"

#include <array>

namespace tavrok {

std::string_view CommandName(Command command) {
    // One name too many does not compile, but one too few does, leaving the last entry empty.
    static constexpr std::array<std::string_view, CommandCount> names{
        "CursorRight",
        "CursorLeft",
        "CursorUp",
        "CursorDown",
        "NextZoom",
        "ViewTargets",
        "ViewStyleVariations",
        "WalkView",
        "ToggleTipTimer",
        "SwitchMouseMode",
        "SelectVariant",
        "Quit",
        "SelectCategory",
        "NextItem",
        "PreviousItem",
        "EditLevelName",
        "NextStyle",
        "EditWadFile",
        "EditNextMap",
        "DropItem",
        "DeleteLayer",
        "ClearBlock",
        "NewMap",
        "StartTargeting",
        "SetTarget",
        "EditMessage",
        "ChooseAngle",
        "SaveLevelAs",
        "QuickSave",
        "OpenLevel",
        "BuildMap",
        "TestMap",
        "RunSetup",
        "QuickHelp",
        "ScreenShot",
        "Undo",
        "Redo",
    };
    const auto index = static_cast<std::size_t>(command);
    // Redo, 36, is the last valid index; Command::Count, 37, gives "?".
    return index < names.size() ? names[index] : std::string_view("?");
}

}  // namespace tavrok
