#pragma once
// The screen shot (Ctrl-S): the whole 640 x 480 picture as 307,200 bytes of palette indices,
// rows from the top, each from the left, with no header and no palette. The notice panel
// counts the rows off with dots; the notices and the mouse pointer are in the picture as they
// stand when their rows are read.
#include <string>
#include <string_view>

#include "editor/widgets/Widgets.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tavrok {

constexpr uint32_t ScreenShotDoneWait_ms = 100;
inline constexpr std::string_view ScreenShotNotice = "Making Screen shot";
inline constexpr std::string_view ScreenShotErrorTitle = "Error writing Screen Shot";

// The progress text while row y is read: one dot, and one more from each multiple of 16 on.
std::string ScreenShotProgress(int y);

struct ScreenShotResult {
    bool Written = false;
    std::string Reason;  // why the file was not written; empty when it was
};

// Reads the screen row by row under the progress notices and writes it to fileName. The file
// is written beside the old one and renamed over it, so a shot that cannot be written (no
// name, a directory that does not exist, no permission, a full disk) leaves any older file of
// that name as it was; it ends in an InfoBox naming the file and the reason. A name that
// cannot be created is told before the rows are read.
ScreenShotResult ScreenShot(Graphics& graphics, Widgets& widgets, Platform& platform,
                            const std::string& fileName);

}  // namespace tavrok
