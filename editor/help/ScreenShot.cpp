#include "editor/help/ScreenShot.h"

#include "core/FileError.h"
#include "core/SafeFileWrite.h"

namespace tavrok {

namespace {

constexpr int RowsPerDot = 16;
constexpr int ErrorBoxTextWidth = 240;

void ShowFailure(Graphics& graphics, Widgets& widgets, const std::string& fileName,
                 const std::string& reason) {
    graphics.SetTextSize(0);
    const std::string shownName =
        fileName.empty() ? std::string() : FittedText(graphics, ErrorBoxTextWidth, fileName);
    widgets.InfoBox(ScreenShotErrorTitle, "", shownName, reason, "", "Screen shot not written.");
}

}  // namespace

// Row 0 already gives two dots, since 0 counts as a multiple of 16; row 16 gives three, and row
// 479 gives 1 + 29 + 1 = 31.
std::string ScreenShotProgress(int y) { return std::string(1 + y / RowsPerDot + 1, '.'); }

ScreenShotResult ScreenShot(Graphics& graphics, Widgets& widgets, Platform& platform,
                            const std::string& fileName) {
    ScreenShotResult result;
    if (fileName.empty()) {
        result.Reason = "No file name given";
        ShowFailure(graphics, widgets, fileName, result.Reason);
        return result;
    }
    widgets.ShowNotice(ScreenShotNotice, "", "");
    // The new file is made now, so that a name that cannot be written is told at once rather
    // than after every row has been counted off; the old file stays until the commit.
    SafeFileWrite file(fileName);
    if (file.Ok()) {
        std::string picture;
        picture.reserve(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
        for (int y = 0; y < ScreenHeight; ++y) {
            // Only the first notice calls for attention; the rows count on at once.
            widgets.ShowNotice(ScreenShotNotice, ScreenShotProgress(y), "", Widgets::Flash::Quiet);
            for (int x = 0; x < ScreenWidth; ++x) {
                picture.push_back(static_cast<char>(graphics.GetPixel(x, y)));
            }
        }
        file.Write(picture);
        file.Commit();
    }
    if (!file.Ok()) {
        widgets.ShowNotice("", "", "");
        result.Reason = FileErrorText(file.Result().Error);
        ShowFailure(graphics, widgets, fileName, result.Reason);
        return result;
    }
    widgets.ShowNotice("", "Done", "");
    platform.DelayMs(ScreenShotDoneWait_ms);
    widgets.ShowNotice("", "", "");
    result.Written = true;
    return result;
}

}  // namespace tavrok
