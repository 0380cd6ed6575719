// The two temporary views, driven by scripted keys: what they show while they wait for a key,
// and the normal view they leave behind.
#include <gtest/gtest.h>

#include <memory>

#include "editor/widgets/Widgets.h"
#include "platform/HeadlessPlatform.h"
#include "tests/editor/MapViewTestScreen.h"

namespace tavrok {
namespace {

using test::FirstDifference;
using test::MapViewScreen;

// Fills the whole screen before each test, so a pixel that still holds this value was not drawn
// on. The variation test uses it to prove the gaps between the colour marks.
constexpr uint8_t Untouched = 77;

// The headless platform, keeping a copy of the screen as it was at the first keyboard poll:
// the picture the user looks at while a temporary view waits for a key.
class WatchingPlatform : public HeadlessPlatform {
  public:
    // Keeps only a reference; the copy is made later, in PollKey. The framebuffer must therefore
    // outlive the platform.
    explicit WatchingPlatform(const Framebuffer& screen) : screen_(screen) {}
    KeyCode PollKey() override {
        // Later polls leave the copy alone. Shown stays null when the code under test does not
        // poll at all, which is why the tests assert it before they read it.
        if (!Shown) {
            Shown = std::make_unique<Framebuffer>(screen_);
        }
        return HeadlessPlatform::PollKey();
    }
    std::unique_ptr<Framebuffer> Shown;

  private:
    const Framebuffer& screen_;
};

// Holds a screen, a platform that watches it and the widgets that draw on it. A test sets blocks,
// calls ShowNormalView, queues keys and runs a view. It then compares platform.Shown (while
// waiting) and screen (afterwards) with a screen from Reference or with a copy taken before.
class MapViewTemporary : public ::testing::Test {
  protected:
    MapViewTemporary() { screen.FillScreen(Untouched); }

    // The normal view, as the editor shows it before a temporary view starts.
    void ShowNormalView() { RedrawView(screen.graphics, screen.level, screen.viewport); }

    // A screen that went through the same steps without the temporary view.
    std::unique_ptr<MapViewScreen> Reference(
        const std::function<void(MapViewScreen&, Widgets&)>& steps) {
        // The level and viewport are copied at the moment of the call, so a test must finish
        // changing them first. The same fill colour makes pixels that neither screen draws compare
        // as equal.
        auto reference = std::make_unique<MapViewScreen>();
        reference->level = screen.level;
        reference->viewport = screen.viewport;
        reference->FillScreen(Untouched);
        // The steps get a platform of their own, so they cannot take a key from the queue that the
        // test counts afterwards.
        HeadlessPlatform referencePlatform;
        Widgets referenceWidgets(reference->graphics, referencePlatform);
        steps(*reference, referenceWidgets);
        return reference;
    }

    // Gives the block a target and marks the block at the other end, when there is one. Both ends
    // get a shape, so both are blocks in the normal view too.
    void LinkTarget(int column, int row, int targetColumn, int targetRow) {
        screen.At(column, row).Shape = 16;
        screen.At(column, row).TargetX = static_cast<uint8_t>(targetColumn);
        screen.At(column, row).TargetY = static_cast<uint8_t>(targetRow);
        // At dereferences what MutableBlockAt returns, so a target off the grid, such as column
        // 200, must not be looked up. Only the source block then records it.
        if (OnGrid(targetColumn, targetRow)) {
            screen.At(targetColumn, targetRow).Shape = 16;
            screen.At(targetColumn, targetRow).IsTarget = 1;
        }
    }

    // Declared before platform and widgets because both are built from it; members are initialised
    // in the order of declaration.
    MapViewScreen screen;
    WatchingPlatform platform{*screen.framebuffer};
    Widgets widgets{screen.graphics, platform};
};

TEST_F(MapViewTemporary, TargetViewDrawsLinesAndDiscsUntilAKeyThenRestoresTheView) {
    LinkTarget(5, 5, 15, 5);  // straight east
    LinkTarget(20, 20, 24, 30);
    ShowNormalView();
    // Two keys are queued so that the count at the end can tell one key taken (one left) from both
    // taken.
    platform.QueueKey(keys::Space, 300);
    platform.QueueKey(keys::Right, 300);

    ViewTargets(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    const Framebuffer& shown = *platform.Shown;
    const CellRect from = screen.Cell(5, 5);
    const CellRect to = screen.Cell(15, 5);
    const int middle = (from.CentreX + to.CentreX) / 2;
    // The line runs straight east, so its width shows in a column of pixels: the centre row and
    // one row on each side are coloured and the second row below is not. That makes it three
    // pixels wide.
    EXPECT_EQ(shown.At(middle, from.CentreY - 1), MapColour::TargetLine);
    EXPECT_EQ(shown.At(middle, from.CentreY), MapColour::TargetLine);
    EXPECT_EQ(shown.At(middle, from.CentreY + 1), MapColour::TargetLine);
    EXPECT_EQ(shown.At(middle, from.CentreY + 2), MapColour::Nothing);
    // The discs must be drawn over the lines. Otherwise the centre pixels at both ends would have
    // the line's colour.
    EXPECT_EQ(shown.At(from.CentreX, from.CentreY), MapColour::Button);
    EXPECT_EQ(shown.At(to.CentreX, to.CentreY), MapColour::LevelEndDark);
    const CellRect from2 = screen.Cell(20, 20);
    const CellRect to2 = screen.Cell(24, 30);
    // The target is 4 columns and 10 rows away, both even, so the midpoint is the centre of block
    // (22, 25) and lies exactly on the line.
    EXPECT_EQ(shown.At((from2.CentreX + to2.CentreX) / 2, (from2.CentreY + to2.CentreY) / 2),
              MapColour::TargetLine);
    EXPECT_EQ(shown.At(to2.CentreX, to2.CentreY), MapColour::LevelEndDark);

    const auto during = Reference([](MapViewScreen& r, Widgets& w) {
        RedrawView(r.graphics, r.level, r.viewport);
        w.ShowStatus("Viewing Targets...");
    });
    EXPECT_EQ(FirstDifference(shown, *during->framebuffer, 40, 450, 415, 466), "")
        << "status bar while the targets are shown";

    // The empty status text is part of the expected result: the view has to clear its own message
    // as well as draw the blocks again.
    const auto after = Reference([](MapViewScreen& r, Widgets& w) {
        RedrawView(r.graphics, r.level, r.viewport);
        w.ShowStatus("");
    });
    EXPECT_EQ(FirstDifference(*screen.framebuffer, *after->framebuffer, 0, 0, 639, 479), "");
    EXPECT_EQ(platform.PendingKeys(), 1u) << "exactly one key is consumed";

    // Lines are back to normal width.
    screen.graphics.SetColour(MapColour::TargetLine);
    screen.graphics.Line(100, 100, 200, 100);
    // Looks at three rows around the new line. A width left at three would colour all of them and
    // give 3 instead of 1.
    EXPECT_EQ(screen.Count(MapColour::TargetLine, 150, 99, 150, 101), 1);
}

TEST_F(MapViewTemporary, LinesToTargetsOutsideTheWindowAreClippedToTheView) {
    // At zoom 4 the window shows 16 columns and rows, here 1 to 16, so each target below lies
    // outside it.
    screen.UseZoom(4, 1, 1);
    LinkTarget(10, 10, 40, 40);  // beyond the south-east corner
    LinkTarget(3, 14, 3, 45);    // straight south, out of the window
    LinkTarget(12, 2, 200, 3);   // a target code off the grid (from a damaged file)
    ShowNormalView();
    // Taken after the normal view is drawn and before the temporary one, so any difference comes
    // from ViewTargets alone.
    const auto before = std::make_unique<Framebuffer>(*screen.framebuffer);
    platform.QueueKey(keys::Esc, 100);

    ViewTargets(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    const Framebuffer& shown = *platform.Shown;
    // Nothing outside the cells changes apart from the status bar.
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The cells fill x 15 to 414 and y 30 to 429, which is 400 pixels each way. The status
            // bar is left out because its text changes on purpose.
            const bool cells = x >= 15 && x <= 414 && y >= 30 && y <= 429;
            const bool status = x >= 40 && x <= 415 && y >= 450 && y <= 466;
            if (!cells && !status) {
                // ASSERT stops at the first wrong pixel; EXPECT could report thousands.
                ASSERT_EQ(shown.At(x, y), before->At(x, y))
                    << "outside the view at " << x << ',' << y;
            }
        }
    }
    int atEastEdge = 0;
    int atSouthEdge = 0;
    for (int i = 30; i <= 429; ++i) {
        // Where a slanted line meets the edge is not worked out here. One coloured pixel in the
        // last column is enough to show that the line was cut at the edge and not dropped.
        atEastEdge += shown.At(414, i) == MapColour::TargetLine ? 1 : 0;
    }
    for (int i = 15; i <= 414; ++i) {
        atSouthEdge += shown.At(i, 429) == MapColour::TargetLine ? 1 : 0;
    }
    EXPECT_GT(atEastEdge, 0) << "the lines east run up to the view's edge";
    EXPECT_GT(atSouthEdge, 0) << "the line south runs up to the view's edge";
    const CellRect south = screen.Cell(3, 14);
    // The line from (3, 14) to (3, 45) keeps its x, so here the crossing is known exactly: the
    // centre of column 3 on the last row.
    EXPECT_EQ(shown.At(south.CentreX, 429), MapColour::TargetLine);
    for (const auto& [column, row] : {std::pair{10, 10}, std::pair{3, 14}, std::pair{12, 2}}) {
        const CellRect c = screen.Cell(column, row);
        EXPECT_EQ(shown.At(c.CentreX, c.CentreY), MapColour::Button) << column << ',' << row;
    }
    EXPECT_EQ(screen.Count(MapColour::LevelEndDark, 0, 0, 639, 479), 0);
    // Stops at row 449 because the status bar begins at row 450.
    EXPECT_EQ(FirstDifference(*screen.framebuffer, *before, 0, 0, 639, 449), "");
}

TEST_F(MapViewTemporary, TargetViewIgnoresBlocksOutsideTheWindow) {
    screen.UseZoom(4, 1, 1);
    // Here the targets (2, 2) and (5, 5) are inside the window and the blocks that point to them
    // are not. No line or disc may appear, as the block with the target decides whether it is
    // drawn.
    LinkTarget(45, 45, 2, 2);
    LinkTarget(17, 3, 5, 5);  // one column east of the window
    ShowNormalView();
    const auto before = std::make_unique<Framebuffer>(*screen.framebuffer);
    platform.QueueKey(keys::Space, 50);

    ViewTargets(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    EXPECT_EQ(FirstDifference(*platform.Shown, *before, 0, 0, 639, 449), "");
}

TEST_F(MapViewTemporary, TargetViewWithoutTargetsOnlyShowsTheStatusText) {
    screen.At(7, 7).Shape = 1;
    ShowNormalView();
    const auto before = std::make_unique<Framebuffer>(*screen.framebuffer);
    // F1 and Down are keys with other uses in an editor, yet the first one only ends the view and
    // the second stays queued.
    platform.QueueKey(keys::F1, 20);
    platform.QueueKey(keys::Down, 20);

    ViewTargets(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    EXPECT_EQ(FirstDifference(*platform.Shown, *before, 0, 0, 639, 449), "");
    EXPECT_EQ(FirstDifference(*screen.framebuffer, *before, 0, 0, 639, 449), "");
    EXPECT_EQ(platform.PendingKeys(), 1u);
}

TEST_F(MapViewTemporary, TargetViewEndsOnItsOwnAfterTheWaitLimit) {
    LinkTarget(2, 2, 3, 3);
    ShowNormalView();
    // No key is queued, so the view can return only through its own limit.
    ViewTargets(screen.graphics, screen.level, screen.viewport, widgets);
    // A million keyboard polls stand for ten seconds.
    EXPECT_GE(platform.TicksMs(), 10000u);
    // The upper bound allows 100 ms over the ten seconds, so a second wait or a much longer one
    // would fail.
    EXPECT_LT(platform.TicksMs(), 10100u);
    EXPECT_EQ(screen.Count(MapColour::TargetLine, 0, 0, 639, 479), 0);
}

TEST_F(MapViewTemporary, StyleVariationViewColoursBlocksByVariantThenRestores) {
    struct Case {
        int column, row;
        uint8_t shape, variant, architecture;
    };
    // Variants 1 to 3 have a colour each, while 9 and 0 share the colour for values out of range.
    // Block (8, 4) has a variant but shape 0, so it must stay empty, and (9, 4) with architecture
    // 7 is the water block.
    const Case blocks[] = {{4, 4, 1, 1, 0}, {5, 4, 1, 2, 0},  {6, 4, 1, 3, 0}, {7, 4, 16, 9, 0},
                           {8, 4, 0, 2, 0}, {9, 4, 16, 2, 7}, {10, 4, 5, 0, 4}};
    for (const Case& b : blocks) {
        screen.At(b.column, b.row).Shape = b.shape;
        screen.At(b.column, b.row).Variant = b.variant;
        screen.At(b.column, b.row).Architecture = b.architecture;
    }
    screen.At(4, 4).Entity = 1;  // the variation covers discs and walls
    // The message on (5, 4), like the entity on (4, 4), would leave pixels of another colour if
    // the variation did not cover the whole cell.
    AddMessage(screen.level, 5, 4, 1, "hidden while the variations are shown");
    ShowNormalView();
    platform.QueueKey(keys::BackQuote, 200);

    ViewStyleVariations(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    const Framebuffer& shown = *platform.Shown;
    const int s = screen.viewport.BlockSize;
    // Counts in the copy taken during the wait; screen.CountInCell would read the restored screen.
    // A result of s * s means that every pixel of the cell has the colour.
    const auto solid = [&](int column, int row, uint8_t colour) {
        const CellRect c = screen.Cell(column, row);
        int n = 0;
        for (int y = c.Y1; y <= c.Y2; ++y)
            for (int x = c.X1; x <= c.X2; ++x) n += shown.At(x, y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_EQ(solid(4, 4, MapColour::Monster), s * s) << "variant 1 red";
    EXPECT_EQ(solid(5, 4, MapColour::PlayerStart), s * s) << "variant 2 blue";
    EXPECT_EQ(solid(6, 4, MapColour::LevelEndLit), s * s) << "variant 3 green";
    EXPECT_EQ(solid(7, 4, MapColour::Trap), s * s) << "variant out of range";
    EXPECT_EQ(solid(10, 4, MapColour::Trap), s * s) << "variant 0";
    EXPECT_EQ(solid(8, 4, MapColour::Nothing), s * s) << "no block: left as it was";
    const int water = solid(9, 4, MapColour::PlayerStart);
    EXPECT_GT(water, 0);
    // The two counts must add up to the full cell, so the water block holds its variant colour and
    // the background and no third colour.
    EXPECT_EQ(water + solid(9, 4, MapColour::Background), s * s) << "water keeps its pattern";
    // Three marks lie side by side on rows 117 to 119: x 431 to 439, 442 to 450 and 453 to 461.
    // The pixel at 440 and the one on row 120 show that they do not spread.
    EXPECT_EQ(shown.At(431, 117), MapColour::Monster);
    EXPECT_EQ(shown.At(439, 119), MapColour::Monster);
    EXPECT_EQ(shown.At(442, 118), MapColour::PlayerStart);
    EXPECT_EQ(shown.At(450, 118), MapColour::PlayerStart);
    EXPECT_EQ(shown.At(453, 119), MapColour::LevelEndLit);
    EXPECT_EQ(shown.At(461, 117), MapColour::LevelEndLit);
    EXPECT_EQ(shown.At(440, 118), Untouched);
    EXPECT_EQ(shown.At(431, 120), Untouched);

    // This reference draws no map, because only the status bar and the notice are compared with
    // it.
    const auto during = Reference([](MapViewScreen&, Widgets& w) {
        w.ShowStatus("Viewing Style Variations");
        w.ShowNotice("Red   = 1", "Blue  = 2", "Green = 3");
    });
    EXPECT_EQ(FirstDifference(shown, *during->framebuffer, 40, 450, 415, 466), "");
    EXPECT_EQ(FirstDifference(shown, *during->framebuffer, 475, 370, 630, 426), "");

    const auto after = Reference([](MapViewScreen& r, Widgets& w) {
        RedrawView(r.graphics, r.level, r.viewport);
        w.ShowStatus("");
        w.ShowNotice("", "", "");
    });
    const Framebuffer& now = *screen.framebuffer;
    EXPECT_EQ(FirstDifference(now, *after->framebuffer, 0, 0, 416, 431), "") << "the view";
    EXPECT_EQ(FirstDifference(now, *after->framebuffer, 40, 450, 415, 466), "") << "status";
    EXPECT_EQ(FirstDifference(now, *after->framebuffer, 475, 370, 630, 426), "") << "notice";
    // The area is 31 pixels wide and 3 high, so all 93 must have the panel colour, the gaps
    // between the marks included.
    EXPECT_EQ(screen.Count(MapColour::PanelFace, 431, 117, 461, 119), 31 * 3);
    EXPECT_EQ(platform.PendingKeys(), 0u);
}

TEST_F(MapViewTemporary, StyleVariationViewLooksOnlyAtTheWindow) {
    // At zoom 3 from (20, 20) the window ends at row and column 44, so column 19 and row 45 are
    // the nearest ones outside.
    screen.UseZoom(3, 20, 20);
    screen.At(19, 25).Shape = 1;  // just west of the window
    screen.At(19, 25).Variant = 2;
    screen.At(25, 45).Shape = 1;  // just south of it
    screen.At(25, 45).Variant = 3;
    ShowNormalView();
    const auto before = std::make_unique<Framebuffer>(*screen.framebuffer);
    platform.QueueKey(keys::Space, 10);

    ViewStyleVariations(screen.graphics, screen.level, screen.viewport, widgets);

    ASSERT_TRUE(platform.Shown);
    EXPECT_EQ(FirstDifference(*platform.Shown, *before, 0, 0, 416, 431), "");
}

}  // namespace
}  // namespace tavrok
