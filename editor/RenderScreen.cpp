/*
 * Draws one level through the editor's own start-up on a headless platform and saves the screen as
 * a PNG. The level is first loaded on trial, then StartEditor opens it again in an Editor whose
 * hooks are not wired, and SetView redraws the map at the requested place. Failures handled here
 * end in a line on err and exit code 1.
 */
#include "editor/RenderScreen.h"

#include <algorithm>

#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/LevelFile.h"
#include "core/SafeFileWrite.h"
#include "editor/Editor.h"
#include "editor/StartUp.h"
#include "editor/view/MapView.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "platform/PngImage.h"

namespace tavrok {
namespace {

// Why a level cannot be shown, or "" when it loads.
std::string LevelProblem(const std::string& path) {
    // A scratch level, so the trial load leaves no trace in the Editor made later.
    Level level(EditorMessageSlots);
    return LoadProblemText(LoadLevel(level, PluginList{}, path));
}

// Must follow StartEditor, which resets zoom, cursor and origin.
void SetView(Editor& editor, const RenderRequest& request) {
    MapPosition& map = editor.map;
    Viewport& view = map.viewport;
    view.SetZoom(request.Zoom);
    // RedrawView draws Span + 1 blocks from the origin, so an origin of last ends exactly on
    // GridSize. Nearer the far edge the origin stays at last while the cursor still goes to the
    // requested block.
    const int last = GridSize - view.Span;
    map.CursorColumn = std::clamp(request.Column.value_or(1), 1, GridSize);
    map.CursorRow = std::clamp(request.Row.value_or(1), 1, GridSize);
    view.OriginColumn = static_cast<int16_t>(std::clamp(map.CursorColumn, 1, last));
    view.OriginRow = static_cast<int16_t>(std::clamp(map.CursorRow, 1, last));
    RedrawView(editor.graphics, editor.core.level, view);
    DrawCursor(editor.graphics, editor.core.level, view, map.CursorColumn, map.CursorRow);
}

}  // namespace

int RenderLevelScreen(const RenderRequest& request, Graphics& graphics, std::ostream& err) {
    if (const std::string problem = LevelProblem(request.LevelPath); !problem.empty()) {
        err << "tavrok: cannot read " << request.LevelPath << ": " << problem << '\n';
        return 1;
    }
    HeadlessPlatform platform;
    platform.QueueKey(keys::Enter);  // closes the first box, the beta notes
    Editor editor(platform, graphics);
    try {
        // Ignore skips both the autosave start and the recovery offer.
        StartEditor(editor, {request.LevelPath}, StartRecovery::Ignore);
    } catch (const FatalErrorSignal& error) {
        return ReportFatalError(error, err);
    } catch (const ScriptExhausted&) {
        // The one queued key is spent on the notes, so any later box that waits for a key ends up
        // here.
        err << "tavrok: the level " << request.LevelPath << " opened with a question\n";
        return 1;
    }
    SetView(editor, request);
    return WritePicture(request.PicturePath, FramebufferToPng(graphics.Screen()), err);
}

int WritePicture(const std::string& path, const std::string& png, std::ostream& err) {
    // An empty png never reaches SafeWriteFile, so a picture already at path is kept.
    const SafeWriteResult written =
        png.empty() ? SafeWriteResult{SafeWriteStage::Write, 0} : SafeWriteFile(path, png);
    if (!written.Ok()) {
        err << "tavrok: cannot write " << path << ": "
            << (png.empty() ? std::string("the PNG encoder failed") : FileErrorText(written.Error))
            << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tavrok
