#pragma once
// tavrok --render: the editor's screen with a level loaded, drawn without a window or a
// display and written as a PNG picture in the editor's palette.
#include <optional>
#include <ostream>
#include <string>

#include "editor/view/Viewport.h"
#include "platform/Graphics.h"

namespace tavrok {

struct RenderRequest {
    std::string LevelPath;
    std::string PicturePath;
    int Zoom = StartZoom;  // 1..4
    // The block at the top-left corner of the view (kept so that the view stays on the grid),
    // where the cursor stands too; the editor's start, (1, 1), when not given.
    std::optional<int> Column;
    std::optional<int> Row;
};

// Runs the editor's start-up on a headless platform with the level of the request (styles.inf
// and SETTINGS.INF from the current directory, as for the editor), sets the view and writes
// the screen. The exit code: 0 written; 1 a fatal start-up error, a level that cannot be read
// or a picture that cannot be written, with the reason on err.
int RenderLevelScreen(const RenderRequest& request, Graphics& graphics, std::ostream& err);

// The PNG bytes written to the picture file through the safe save: 0, or 1 with the file and
// the reason on err (an empty png is the encoder's failure).
int WritePicture(const std::string& path, const std::string& png, std::ostream& err);

}  // namespace tavrok
