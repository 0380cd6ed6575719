#pragma once
// The commands the start-up, the main loop and the shutdown hand work to. Each comes from the
// part of the editor that owns it; a hook that is not set does nothing, so the loop runs with
// any of them missing and their keys then do nothing.
#include <functional>
#include <string>
#include <utility>

#include "platform/Platform.h"

namespace tavrok {

using KeyHandler = std::function<void(KeyCode key)>;

struct EditorHooks {
    // Offered every pass's key code (0 when no key was pressed), in this order.
    KeyHandler HandleItemKeys;
    KeyHandler HandleBuildKeys;
    KeyHandler HandleEditKeys;
    KeyHandler HandleFileKeys;

    std::function<void()> StartMouse;   // after the command-line level is loaded
    std::function<void()> HandleMouse;  // first thing of every pass
    std::function<void()> StopMouse;    // when the session ends
    std::function<void(int column, int row)> ShowBlockInfo;  // after every cursor move
    std::function<void()> ShowNextTip;
    std::function<void()> RunSetup;                                   // F8
    std::function<void(const std::string& fileName)> TakeScreenShot;  // Ctrl-S
    std::function<void()> QuickHelp;                                  // h, H
    std::function<void()> ChooseAngle;                                // g, G

    // Called at the end of every pass in which no key was pressed.
    std::function<void()> OnIdle;
};

// Runs a hook when it is set.
template <typename Hook, typename... Args>
void RunHook(const Hook& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

}  // namespace tavrok
