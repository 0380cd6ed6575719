// tavrok --render: the editor's start-up with the level, the view chosen, the screen as a PNG.
#include "editor/RenderScreen.h"

#include <gtest/gtest.h>

#include <sstream>

#include "EditorTestSession.h"
#include "PngPicture.h"
#include "core/LevelFile.h"
#include "core/RecoveryStore.h"
#include "editor/panels/Screen.h"

namespace tavrok {
namespace {

// Zoom, column and row may be left out. The zoom is then StartZoom, and the empty optionals mean
// that no origin was asked for.
RenderRequest Request(const std::string& level, const std::string& picture, int zoom = StartZoom,
                      std::optional<int> column = {}, std::optional<int> row = {}) {
    return {level, picture, zoom, column, row};
}

// The order of the members matters. The working directory is entered after the temporary one
// exists and is given up before that is removed, and the graphics refer to the framebuffer
// declared above them. Bare names such as two.lev are found in the working directory.
struct RenderScreenTest : ::testing::Test {
    test::TempDir dir;
    test::CurrentDirectory inside{test::CopySession("session", dir)};
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, test::EditorFont()};
    std::ostringstream err;

    void SetUp() override {
        Level level(EditorMessageSlots);
        ClearGrid(level);
        ResetMessages(level);
        level.LevelName = "Render";
        // Two blocks side by side. The tests look at (11, 10); all other cells stay empty, so any
        // of them can serve as the empty one.
        for (int x : {10, 11}) SetBlockField(level, BlockField::Shape, 1, x, 10);
        ASSERT_EQ(SaveLevel(level, PluginList{}, "two.lev"), 0);
    }
};

TEST_F(RenderScreenTest, WritesTheEditorScreenWithTheViewAsked) {
    // Read before the picture is made, to be compared at the end of the test.
    const std::string settings = test::ReadText("SETTINGS.INF");
    const RenderRequest request = Request("two.lev", "two.png", 4, 10, 10);
    ASSERT_EQ(RenderLevelScreen(request, graphics, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const auto picture = test::DecodePng(test::ReadText("two.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, ScreenWidth);
    EXPECT_TRUE(std::equal(framebuffer->Pixels.begin(), framebuffer->Pixels.end(),
                           picture->Indices.begin()))
        << "the picture is the screen the editor drew";
    // The picture's palette has 8 bits for each colour, so the DAC levels 30, 30 and 40 are
    // converted before they are compared.
    const std::array<uint8_t, 3> text{DacTo8Bit(30), DacTo8Bit(30), DacTo8Bit(40)};
    EXPECT_EQ(picture->Palette.at(245), text) << "the colours the editor sets itself";

    // Zoom 4 with the block (10, 10) in the top-left corner: (11, 10) is a block, (12, 10) not.
    Viewport view;
    // A viewport of the test's own with the zoom and origin requested, used only to find where the
    // cells lie in the picture.
    view.SetZoom(4);
    view.OriginColumn = view.OriginRow = 10;
    // The empty cell looked at is (12, 11), one column and one row on from the block.
    const CellRect block = BlockCell(view, 11, 10), empty = BlockCell(view, 12, 11);
    EXPECT_EQ(picture->At(block.CentreX, block.CentreY), 200);
    EXPECT_EQ(picture->At(empty.CentreX, empty.CentreY), 199);
    EXPECT_EQ(test::ReadText("SETTINGS.INF"), settings) << "a picture changes no settings";
}

TEST_F(RenderScreenTest, TheViewStaysOnTheGrid) {
    const RenderRequest request = Request("two.lev", "corner.png", 4, 50, 50);
    ASSERT_EQ(RenderLevelScreen(request, graphics, err), 0) << err.str();
    Viewport view;
    view.SetZoom(4);
    // At zoom 4 the view shows 16 blocks each way, so the last origin that fills it is 35, with
    // blocks 35 to 50. An origin of 50 as asked would leave only one column and row of the grid in
    // view.
    view.OriginColumn = view.OriginRow = 35;  // 50 - Span
    const CellRect last = BlockCell(view, 50, 50);
    EXPECT_EQ(last.X2, ViewRight);
    const auto picture = test::DecodePng(test::ReadText("corner.png"));
    ASSERT_TRUE(picture);
    // Block (50, 50) was never set, so its centre has the colour of an empty cell.
    EXPECT_EQ(picture->At(last.CentreX, last.CentreY), 199);
}

// Autosaved work of the level is neither asked about nor drawn: the picture is the file's.
TEST_F(RenderScreenTest, RecoveryFilesAreIgnored) {
    // Set before StateDirectory is asked, so the recovery file goes into the temporary directory.
    // The variable object lives until the end of the test and so covers the rendering too.
    const test::EnvironmentVariable stateHome("XDG_STATE_HOME", dir.File("state"));
    const std::string state = StateDirectory();
    ASSERT_EQ(MakeStateDirectory(state), 0);
    // The autosaved level has no blocks at all. Were it drawn instead of the file, the centre of
    // (11, 10) would be 199 and not 200.
    Level work(EditorMessageSlots);
    ClearGrid(work);
    const std::string recovery = OwnRecoveryPathOf(state, dir.File("two.lev"));
    ASSERT_TRUE(WriteRecoveryFile(recovery, dir.File("two.lev"), work, PluginList{}).Ok());
    ASSERT_EQ(RenderLevelScreen(Request("two.lev", "two.png", 4, 10, 10), graphics, err), 0)
        << err.str();
    Viewport view;
    view.SetZoom(4);
    view.OriginColumn = view.OriginRow = 10;
    const CellRect block = BlockCell(view, 11, 10);
    const auto picture = test::DecodePng(test::ReadText("two.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(block.CentreX, block.CentreY), 200) << "the file's block";
    // Ignoring the file also means leaving it in place for the next real session.
    EXPECT_TRUE(std::filesystem::exists(recovery));
}

TEST_F(RenderScreenTest, ALevelOrPictureThatFailsIsOneLine) {
    const RenderRequest missing = Request("missing.lev", "m.png");
    EXPECT_EQ(RenderLevelScreen(missing, graphics, err), 1);
    EXPECT_EQ(err.str(), "tavrok: cannot read missing.lev: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists("m.png"));

    // The stream collects the text of all calls, so it is emptied before each new one; otherwise
    // the starts and whole lines compared here would include the message before.
    err.str("");
    const RenderRequest nowhere = Request("two.lev", "no/such/dir/x.png");
    EXPECT_EQ(RenderLevelScreen(nowhere, graphics, err), 1);
    EXPECT_TRUE(err.str().starts_with("tavrok: cannot write no/such/dir/x.png: ")) << err.str();

    err.str("");
    // Removed only now, because the two cases above are to fail for their own reasons with the
    // settings present.
    std::filesystem::remove("SETTINGS.INF");
    const RenderRequest unset = Request("two.lev", "u.png");
    EXPECT_EQ(RenderLevelScreen(unset, graphics, err), 1);
    EXPECT_NE(err.str().find("SETTINGS.INF"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists("u.png"));
}

}  // namespace
}  // namespace tavrok
