#pragma once
// tavrok --view: the 3D view of a level from one block, drawn without a window or a display and
// written as a PNG picture.
#include <optional>
#include <ostream>
#include <string>

#include "editor/scene/SceneRenderer.h"

namespace tavrok {

constexpr int ViewPictureWidth = 640;
constexpr int ViewPictureHeight = 480;
constexpr int LargestViewPicture = 4096;  // per side

struct ViewRequest {
    std::string LevelPath;
    std::string PicturePath;
    std::optional<int> Column;  // with Row: the block the eye stands on
    std::optional<int> Row;
    std::optional<Facing> Looking;
    int Width = ViewPictureWidth;
    int Height = ViewPictureHeight;
};

// "north", "east", "south" or "west" in any case.
std::optional<Facing> FacingFromWord(std::string_view word);

// Reads styles.inf, SETTINGS.INF and the plug-ins from the current directory as gridbake does,
// then the level, and writes the picture through the safe save. The exit code: 0 written;
// 1 a fatal start-up error, a level that cannot be read or converted, or a picture that cannot
// be written, with the reason on err.
int DrawViewPicture(const ViewRequest& request, std::ostream& err);

}  // namespace tavrok
