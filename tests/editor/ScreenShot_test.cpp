/*
 * Takes screen shots of a simulated editor session and checks the raw file, the notices shown on
 * the way and what remains after a failure. The shot reads the screen row by row while its own
 * progress notice is changing on it, so the expected picture differs from row to row. Failures are
 * compared with a box drawn on a reference screen, captured at the moment the box asks for a key.
 * That key has to be queued before the shot is taken.
 */
#include "editor/help/ScreenShot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EditorTestSession.h"
#include "SmallDisk.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// One byte for each of the 640 x 480 pixels, with no header.
constexpr std::size_t ShotBytes = 307200;

struct ScreenShotTest : ::testing::Test {
    void SetUp() override {
        // Gives the shot a drawn screen with a status text, so that misplaced rows or columns
        // would show in the comparison.
        SetupScreen(editor, true);
        editor.widgets.ShowStatus("a status text in the picture");
    }
    ScreenShotResult Shoot(const std::string& name) {
        return ScreenShot(editor.graphics, editor.widgets, editor.platform, name);
    }
    // The screen as the shot reads row y: the notice panel then counts that row off.
    Framebuffer ScreenAtRow(const Framebuffer& after, int y) {
        ReferenceScreen reference;
        *reference.framebuffer = after;
        // Draws the notice on a copy of the final screen, whose panel is empty. One dot is added
        // every 16 rows: row 0 has 2, row 400 has 400 / 16 + 2 = 27 and row 479 has 31.
        reference.widgets.ShowNotice("Making Screen shot", std::string(y / 16 + 2, '.'), "");
        return *reference.framebuffer;
    }

    EditorSession session;
    // A reference into the session, which therefore has to be declared first.
    Editor& editor = session.editor;
};

TEST_F(ScreenShotTest, WritesEveryPixelAsItStoodWhenItsRowWasRead) {
    // A copy, since the shot draws on the session's own framebuffer; the later name for the screen
    // is only a reference to it.
    const Framebuffer before = *session.framebuffer;
    ASSERT_TRUE(Shoot(session.dir.File("shot.raw")).Written);
    const std::vector<uint8_t> bytes = ReadBytes(session.Path("shot.raw"));
    ASSERT_EQ(bytes.size(), ShotBytes);
    const Framebuffer& after = *session.framebuffer;
    EXPECT_EQ(FirstDifference(before, after, 0, 0, 639, 479), "")
        << "the notice panel is empty again afterwards";
    for (int y = 0; y < ScreenHeight; ++y) {
        // Built anew for every row. The rows that cross the notice panel hold the dots as they
        // were when that row was read, so one fixed screen could not match them all.
        const Framebuffer atRow = ScreenAtRow(after, y);
        for (int x = 0; x < ScreenWidth; ++x) {
            // The pixel (x, y) is byte y * 640 + x; (5, 2), for example, is byte 1285.
            ASSERT_EQ(bytes[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)],
                      atRow.At(x, y))
                << "(" << x << "," << y << ")";
        }
    }
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 640),
              std::vector<uint8_t>(after.Pixels.begin(), after.Pixels.begin() + 640))
        << "the first 640 bytes are the menu bar's top row";
}

TEST_F(ScreenShotTest, ShowsItsProgressThenDoneForATenthOfASecond) {
    std::vector<uint32_t> delays;
    Framebuffer atDone;
    const uint64_t start_ms = session.platform.TicksMs();
    uint64_t done_ms = 0;
    // Called for every delay. The delay is added to the list after the check, so a size of 6 means
    // that the seventh is under way: two notices have flashed with three delays each, and "Done"
    // is on the screen.
    session.platform.OnDelay = [&](uint32_t ms) {
        // The wait after the flashes of the first notice and of "Done".
        if (delays.size() == 2 * 3) {
            atDone = *session.framebuffer;
            done_ms = session.platform.TicksMs();
        }
        delays.push_back(ms);
    };
    ASSERT_TRUE(Shoot(session.dir.File("shot.raw")).Written);
    // The first notice, "Done" and the empty one flash for 50 + 100 + 50 ms; the rows count
    // on without a flash, so the shot takes well under a second to its "Done".
    ASSERT_EQ(delays.size(), 3u * 3u + 1u);
    // Index 6, the same seventh delay at which the screen was copied.
    EXPECT_EQ(delays[2 * 3], ScreenShotDoneWait_ms);
    EXPECT_LT(done_ms - start_ms, 1000u);
    ReferenceScreen done;
    done.widgets.ShowNotice("", "Done", "");
    // Only the notice panel is compared, because the reference screen lacks the rest of the
    // editor.
    EXPECT_EQ(FirstDifference(atDone, *done.framebuffer, 475, 370, 630, 426), "");
    // Rows 0 and 15 share a count, 16 adds a dot and 479 is the last row.
    EXPECT_EQ(ScreenShotProgress(0), "..");
    EXPECT_EQ(ScreenShotProgress(15), "..");
    EXPECT_EQ(ScreenShotProgress(16), "...");
    EXPECT_EQ(ScreenShotProgress(479), std::string(31, '.'));
}

// A shot that cannot be written ends in a box that names the file and the reason; the level,
// the screen and an older file of that name stay as they were.
struct FailureCase {
    const char* Name;
    // Called inside the test, when the session's directory exists. It may return "skip" where the
    // failure cannot be brought about.
    std::function<std::string(const TempDir&)> Prepare;  // gives the file name to shoot to
    const char* Reason;
};
std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.Name; }

class ScreenShotFailure : public ScreenShotTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScreenShotFailure, EndsInABoxAndKeepsTheOlderFile) {
    const FailureCase& c = GetParam();
    const std::string name = c.Prepare(session.dir);
    if (name == "skip") GTEST_SKIP() << "not possible as this user";
    // True only for a regular file. For a missing path, an empty name or a directory there is no
    // older content to compare.
    const bool hadFile = std::filesystem::is_regular_file(name);
    const std::string older = hadFile ? ReadText(name) : "";
    const Framebuffer before = *session.framebuffer;
    const auto levelBefore = editor.core.level.Grid;
    Framebuffer boxShown;
    // Copies the screen when the keyboard is asked, while the box is still open; after the key it
    // is gone again.
    session.platform.OnKeyboard = [&] { boxShown = *session.framebuffer; };
    session.platform.QueueKey(CharKey(' '));
    const ScreenShotResult result = Shoot(name);
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Reason, c.Reason);
    EXPECT_EQ(session.platform.PendingKeys(), 0u) << "the box waited for its key";
    ReferenceScreen reference;
    Framebuffer expected;
    reference.platform.OnKeyboard = [&] { expected = *reference.framebuffer; };
    reference.platform.QueueKey(CharKey(' '));
    // Set before FittedText measures the name, since the width of a text depends on the size in
    // use.
    reference.graphics.SetTextSize(0);
    reference.widgets.InfoBox("Error writing Screen Shot", "",
                              name.empty() ? "" : FittedText(reference.graphics, 240, name),
                              c.Reason, "", "Screen shot not written.");
    EXPECT_EQ(FirstDifference(boxShown, expected, 190, 195, 450, 286), "");
    // The whole screen is compared: neither the box nor the progress notice may leave anything
    // behind.
    EXPECT_EQ(FirstDifference(before, *session.framebuffer, 0, 0, 639, 479), "");
    EXPECT_EQ(editor.core.level.Grid, levelBefore);
    if (hadFile) {
        EXPECT_EQ(ReadText(name), older) << "the older file is intact";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenShotFailure,
    ::testing::Values(FailureCase{"EmptyName", [](const TempDir&) { return std::string(); },
                                  "No file name given"},
                      FailureCase{"MissingDirectory",
                                  [](const TempDir& dir) { return dir.File("none/shot.raw"); },
                                  "No such file or directory"},
                      FailureCase{"NameOfADirectory",
                                  [](const TempDir& dir) {
                                      std::filesystem::create_directory(dir.Path("sub"));
                                      return dir.File("sub");
                                  },
                                  "Is a directory"},
                      FailureCase{"NoPermission",
                                  [](const TempDir& dir) {
                                      // The superuser may write in spite of the permission bits,
                                      // so the failure would not happen.
                                      if (geteuid() == 0) return std::string("skip");
                                      std::filesystem::create_directory(dir.Path("locked"));
                                      const std::string name = dir.File("locked/shot.raw");
                                      // Written while the directory still allows it. Mode 0555
                                      // then lets the file be read for the comparison, but no file
                                      // can be created, renamed or removed beside it.
                                      WriteBytes(name, {1, 2, 3});
                                      chmod(dir.File("locked").c_str(), 0555);
                                      return name;
                                  },
                                  "Permission denied"}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST_F(ScreenShotTest, AFullDiskKeepsTheOlderFile) {
    SmallDisk disk;
    TAVROK_NEED_SMALL_DISK(disk);
    // The older shot has to be on the disk before it is filled; afterwards there is no room for
    // new data.
    const std::string name = disk.Dir().Write("shot.raw", "the older shot");
    disk.Fill();
    // For the box that reports the failure; the last check shows that it was used.
    session.platform.QueueKey(CharKey(' '));
    const ScreenShotResult result = Shoot(name);
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Reason, "No space left on device");
    EXPECT_EQ(ReadText(name), "the older shot");
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

TEST_F(ScreenShotTest, CtrlSAsksForTheNameAndReplacesAnOlderShot) {
    // Connects the keys with their commands, which this test needs because it goes through the
    // main loop and does not call the shot directly.
    WireEditor(editor);
    // Three bytes, so the size afterwards tells whether the file was replaced.
    WriteBytes(session.Path("old.raw"), {9, 9, 9});
    // The name and Enter wait in the queue until the prompt, which opens within the single pass
    // below, reads them.
    session.platform.QueueText("old.raw");
    session.platform.QueueKey(keys::Enter);
    ASSERT_TRUE(RunPass(editor, keys::CtrlS));
    EXPECT_EQ(ReadBytes(session.Path("old.raw")).size(), ShotBytes);
    // The complete list of names, so a temporary file left over from the writing would make it
    // fail.
    EXPECT_EQ(session.dir.Names(),
              (std::vector<std::string>{"SETTINGS.INF", "old.raw", "styles.inf"}))
        << "nothing left beside the shot";
}

}  // namespace
}  // namespace tavrok::test
