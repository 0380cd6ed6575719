/*
 * Runs a picture request straight through: the core is started, the level loaded into it and
 * converted to a scene, then a position is chosen, rendered, encoded and written. A failure up to
 * the scene returns before rendering begins, so nothing is written at the picture's path.
 */
#include "editor/scene/ViewPicture.h"

#include "converter/ConversionFailure.h"
#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/LevelCore.h"
#include "core/LevelFile.h"
#include "core/Text.h"
#include "editor/RenderScreen.h"
#include "editor/scene/LevelScene.h"
#include "platform/PngImage.h"

namespace tavrok {

std::optional<Facing> FacingFromWord(std::string_view word) {
    for (const Facing facing : {Facing::North, Facing::East, Facing::South, Facing::West})
        if (EqualIgnoringCase(word, FacingName(facing))) return facing;
    return std::nullopt;
}

int DrawViewPicture(const ViewRequest& request, std::ostream& err) {
    LevelCore core(ConverterMessageSlots);
    // Declared outside the try, since the rendering below uses the scene after the handlers are
    // behind it.
    LevelScene scene;
    try {
        StartLevelCore(core);
        if (const std::string problem =
                LoadProblemText(LoadLevel(core.level, core.plugins, request.LevelPath));
            !problem.empty()) {
            err << "tavrok: cannot read " << request.LevelPath << ": " << problem << '\n';
            return 1;
        }
        scene = BuildLevelScene(core.level, core.styles, core.settings, core.plugins,
                                ColoursOfSettings(core.settings));
    } catch (const FatalErrorSignal& error) {
        return ReportFatalError(error, err);
    } catch (const ConversionFailure& failure) {
        err << "tavrok: cannot convert " << request.LevelPath << ": "
            << EscapeControlCharacters(failure.what()) << '\n';
        return 1;
    }
    ViewPosition position = DefaultViewPosition(core.level).value_or(ViewPosition{});
    // The block is replaced only as a pair: column 12 without a row leaves both coordinates at
    // their defaults. The facing is independent, so a request may turn the default position
    // without moving it.
    if (request.Column && request.Row) {
        position.Column = *request.Column;
        position.Row = *request.Row;
    }
    if (request.Looking) position.Looking = *request.Looking;
    RgbPicture picture{request.Width, request.Height, {}};
    SceneRenderer renderer;
    renderer.Render(scene.View, {EyeOfBlock(position.Column, position.Row), position.Looking},
                    picture);
    // The result of the write becomes the exit code.
    return WritePicture(request.PicturePath,
                        EncodeRgbPng(picture.Pixels, picture.Width, picture.Height), err);
}

}  // namespace tavrok
