/*
 * Runs the editor's widgets on an in-memory screen with scripted keys, then checks pixels, return
 * values, leftover keys and recorded delays. The usual path is to build a WidgetScreen, queue
 * keys, call a widget and read the framebuffer. Keys must be queued before a modal call, because
 * waiting on an empty queue throws ScriptExhausted; several tests use that throw to stop a box
 * while it is still drawn. Dialog and text-entry behaviour is tabulated as parameterised cases,
 * and exact appearance is compared with pictures drawn directly through Graphics.
 */
#include "editor/widgets/Widgets.h"

#include <gtest/gtest.h>

#include "EditorTestSession.h"
#include "core/FatalError.h"

namespace tavrok::test {
namespace {

// Member order matters: graphics is built from *framebuffer, and widgets from graphics and
// platform, in declaration order. With framebuffer below graphics, a pointer not yet set would be
// dereferenced.
struct WidgetScreen {
    // 7 differs from the bevel, text and flash colours checked below, so a pixel still at 7 counts
    // as unpainted.
    WidgetScreen() { framebuffer->Pixels.fill(7); }
    uint8_t Pixel(int x, int y) const { return framebuffer->At(x, y); }
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    HeadlessPlatform platform;
    Widgets widgets{graphics, platform};
};

std::vector<uint32_t> Delays(const HeadlessPlatform& platform) {
    std::vector<uint32_t> delays;
    for (const HeadlessEvent& event : platform.EventsOf(HeadlessEventKind::Delay)) {
        delays.push_back(event.Duration_ms);
    }
    return delays;
}

// --- DrawBevel ---

struct BevelPixel {
    int X;
    int Y;
    uint8_t Raised;
    uint8_t Sunken;
};

// The bottom edge is drawn at y2 + 1, so this bevel covers rows 10 to 21. Code that saves or
// clears the area behind a bevel must include that extra row.
TEST(DrawBevel, EdgesFaceAndTheRowUnderTheBottom) {
    // Bevel (10,10)-(30,20).
    const BevelPixel cases[] = {
        {10, 10, 210, 212},  // top-left corner: top and left edges
        {20, 10, 210, 212},  // top edge
        {10, 20, 210, 212},  // left edge down to y2
        {30, 10, 212, 210},  // top-right corner belongs to the right edge
        {30, 20, 212, 210},  // right edge down to y2
        {20, 21, 212, 210},  // bottom edge one row under y2
        {10, 21, 212, 210},  // ... from x1
        {11, 11, 211, 211},  // face
        {29, 20, 211, 211},  // face reaches y2
        {31, 15, 7, 7},      // nothing right of x2
        {20, 22, 7, 7},      // nothing under the bottom edge
        {9, 15, 7, 7},
    };
    for (int mode : {BevelRaised, BevelSunken}) {
        WidgetScreen screen;
        // A bevel that inherited this thick dotted style would leave gaps in its edges or spill
        // onto pixels expected to stay 7.
        screen.graphics.SetLineStyle(LineStyle::Dotted, LineWidth::Thick);
        DrawBevel(screen.graphics, 10, 10, 30, 20, mode);
        for (const BevelPixel& c : cases) {
            EXPECT_EQ(screen.Pixel(c.X, c.Y), mode == BevelRaised ? c.Raised : c.Sunken)
                << "mode " << mode << " at (" << c.X << "," << c.Y << ")";
        }
        // Callers have to reckon with this side effect: text drawn after a bevel needs its own
        // SetColour, as in the reference drawings below.
        EXPECT_EQ(screen.graphics.Colour(), mode == BevelRaised ? 212 : 210)
            << "the drawing colour afterwards is the second colour";
    }
}

TEST(DrawBevel, OtherModesDrawLightOnAllSides) {
    WidgetScreen screen;
    DrawBevel(screen.graphics, 10, 10, 30, 20, 2);
    EXPECT_EQ(screen.Pixel(10, 10), 210);
    EXPECT_EQ(screen.Pixel(30, 15), 210);
    EXPECT_EQ(screen.Pixel(20, 21), 210);
}

// --- DialogBox ---

struct DialogCase {
    const char* Name;
    std::array<const char*, 4> Choices;
    // In the table, 1 lets Enter return the first choice, 2 lets Esc return the third of three
    // choices, and 0 gives neither key a default.
    int DefaultMode;
    // With 1, Esc returns 0, which cannot be mistaken for a choice because choices count from 1.
    int EscCancels;
    std::vector<KeyCode> Keys;
    uint8_t Result;
    // Keys still queued when the box returns, which shows which key closed it and that nothing
    // further was read.
    std::size_t KeysLeft;
};

std::ostream& operator<<(std::ostream& os, const DialogCase& c) { return os << c.Name; }

class DialogBoxKeys : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogBoxKeys, ReturnsTheChoiceOfTheKeys) {
    const DialogCase& c = GetParam();
    WidgetScreen screen;
    for (KeyCode key : c.Keys) screen.platform.QueueKey(key);
    // This must be a copy: a reference would follow the drawing, and the screen would be compared
    // with itself.
    const Framebuffer before = *screen.framebuffer;
    const uint8_t result =
        screen.widgets.DialogBox(c.Choices[0], c.Choices[1], c.Choices[2], c.Choices[3], "Title",
                                 c.DefaultMode, c.EscCancels);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(screen.platform.PendingKeys(), c.KeysLeft);
    EXPECT_EQ(FirstDifference(before, *screen.framebuffer, 0, 0, 639, 479), "")
        << "the screen under the box comes back";
}

using keys::CharKey;
const KeyCode Enter = keys::Enter;
const KeyCode Esc = keys::Esc;

// Fields run name, choices, default mode, Esc mode, keys, result, keys left. A hot key is the
// first character of a choice: y and Y both pick "Yes" but neither picks "yes", so a letter has to
// be upper case in the choice. For {Enter, Esc, '4', '1'} with both modes 0, Enter and Esc are
// swallowed, '4' returns 4 and '1' stays queued. Alpha and Apple share a letter, so 'a' returns
// the later one, 2. An empty choice is not matched even by '\0'.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogBoxKeys,
    ::testing::Values(
        DialogCase{"YesNoEnter", {"Yes", "No", "", ""}, 1, 1, {Enter}, 1, 0},
        DialogCase{"YesNoLowerY", {"Yes", "No", "", ""}, 1, 1, {CharKey('y')}, 1, 0},
        DialogCase{"YesNoUpperY", {"Yes", "No", "", ""}, 1, 1, {CharKey('Y')}, 1, 0},
        DialogCase{"YesNoLowerN", {"Yes", "No", "", ""}, 1, 1, {CharKey('n')}, 2, 0},
        DialogCase{"YesNoUpperN", {"Yes", "No", "", ""}, 1, 1, {CharKey('N')}, 2, 0},
        DialogCase{"YesNoEscCancels", {"Yes", "No", "", ""}, 1, 1, {Esc, CharKey('y')}, 0, 1},
        DialogCase{"YesNoIgnoresOthers",
                   {"Yes", "No", "", ""},
                   1,
                   1,
                   {CharKey('q'), keys::F1, CharKey(' '), CharKey('n')},
                   2,
                   0},
        DialogCase{"DirectionsDigits",
                   {"1-North", "2-East", "3-South", "4-West"},
                   0,
                   0,
                   {CharKey('3')},
                   3,
                   0},
        DialogCase{"DirectionsIgnoreEnterAndEsc",
                   {"1-North", "2-East", "3-South", "4-West"},
                   0,
                   0,
                   {Enter, Esc, CharKey('4'), CharKey('1')},
                   4,
                   1},
        DialogCase{"EscPicksTheLastChoice", {"Alpha", "Beta", "Gamma", ""}, 2, 0, {Esc}, 3, 0},
        DialogCase{"EnterWithoutDefaultIsIgnored",
                   {"Alpha", "Beta", "", ""},
                   0,
                   0,
                   {Enter, CharKey('b')},
                   2,
                   0},
        DialogCase{"LowerCaseHotKeyCannotBePicked",
                   {"yes", "No", "", ""},
                   0,
                   0,
                   {CharKey('y'), CharKey('Y'), CharKey('n')},
                   2,
                   0},
        DialogCase{"TheLastMatchWins", {"Alpha", "Apple", "", ""}, 0, 0, {CharKey('a')}, 2, 0},
        DialogCase{"EmptyChoicesHaveNoHotKey",
                   {"Yes", "No", "", ""},
                   0,
                   0,
                   {CharKey('\0'), CharKey('N')},
                   2,
                   0}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST(DialogBox, DrawsTwoButtonsUnlessMoreChoicesAreGiven) {
    // The third button's top edge is the row y = 255, the face of the second one otherwise.
    for (bool third : {false, true}) {
        WidgetScreen screen;
        // With no key queued the box draws itself and throws at the key wait, so it stays on
        // screen for the pixel checks.
        EXPECT_THROW(
            screen.widgets.DialogBox("Yes", "No", third ? "Maybe" : "", "", "Quit Now ?", 1, 1),
            ScriptExhausted);
        EXPECT_EQ(screen.Pixel(300, 255), third ? 210 : 211);
        EXPECT_EQ(screen.Pixel(300, 245), 210) << "second button";
        EXPECT_EQ(screen.Pixel(300, 266), third ? 212 : 211) << "under the third button";
        // A sunken bevel has a light bottom edge, so 210 belongs to the box; a raised button's
        // bottom edge would read 212.
        EXPECT_EQ(screen.Pixel(300, 276), 210) << "no fourth button: the box's own edge";
        EXPECT_GT(CountColour(*screen.framebuffer, 245, 250, 208, 390, 222), 0) << "title";
        EXPECT_GT(CountColour(*screen.framebuffer, 200, 281, 233, 290, 245), 0) << "hot key";
        EXPECT_EQ(screen.Pixel(198, 203), 210) << "outer frame";
        EXPECT_EQ(screen.Pixel(200, 205), 212) << "sunken face";
    }
}

// --- InfoBox and the screen-save buffers ---

TEST(InfoBox, DrawsTheMessageAndWaitsForOneKey) {
    WidgetScreen screen;
    EXPECT_THROW(screen.widgets.InfoBox("Title", "one", "", "three", "", "five"), ScriptExhausted);
    EXPECT_EQ(screen.Pixel(190, 195), 210);
    EXPECT_EQ(screen.Pixel(192, 197), 212);
    EXPECT_EQ(screen.Pixel(305, 272), 210) << "Ok button";
    EXPECT_GT(CountColour(*screen.framebuffer, 245, 290, 198, 350, 212), 0) << "title";
    // Lines keep their positions instead of closing up: the empty second line leaves these rows
    // bare although "three" follows.
    EXPECT_EQ(CountColour(*screen.framebuffer, 245, 200, 226, 440, 234), 0) << "line 2 empty";
    EXPECT_GT(CountColour(*screen.framebuffer, 245, 310, 273, 330, 280), 0) << "Ok in text colour";
    EXPECT_EQ(CountColour(*screen.framebuffer, 212, 312, 274, 328, 279), 0)
        << "no Ok in the bevel's dark edge, which does not read on the face";

    // A fresh screen is needed because the exception left the first box drawn. Two keys are queued
    // so that one left over proves a single read.
    WidgetScreen again;
    again.platform.QueueKeys({CharKey('x'), CharKey('y')});
    const Framebuffer before = *again.framebuffer;
    again.widgets.InfoBox("Title", "one", "", "three", "", "five");
    EXPECT_EQ(again.platform.PendingKeys(), 1u);
    EXPECT_EQ(FirstDifference(before, *again.framebuffer, 0, 0, 639, 479), "");
}

TEST(InfoBox, AllocatesItsBufferOnceAndKeepsIt) {
    WidgetScreen screen;
    EXPECT_FALSE(screen.widgets.InfoBoxBuffer().Allocated());
    screen.platform.QueueKeys({CharKey('a'), CharKey('b')});
    screen.widgets.InfoBox("T", "", "", "", "", "");
    EXPECT_EQ(screen.widgets.InfoBoxBuffer().Size, screen.graphics.ImageSize(185, 190, 455, 290));
    const uint8_t* storage = screen.widgets.InfoBoxBuffer().Image.Pixels.data();
    // No memory is asked for after the first time.
    screen.platform.SetAvailableMemory(0);
    // Changing a pixel under the box tells a fresh save from a stale one: restoring the first
    // call's copy would bring back 7.
    screen.framebuffer->Set(300, 250, 99);
    screen.widgets.InfoBox("T", "", "", "", "", "");
    EXPECT_EQ(screen.widgets.InfoBoxBuffer().Image.Pixels.data(), storage);
    EXPECT_EQ(screen.Pixel(300, 250), 99) << "the second save copies the current screen";
    EXPECT_FALSE(screen.widgets.DialogBoxBuffer().Allocated());
    screen.widgets.FreeBuffers();
    EXPECT_FALSE(screen.widgets.InfoBoxBuffer().Allocated());
}

TEST(ModalBoxes, TooLittleMemoryIsFatal) {
    WidgetScreen info;
    info.platform.SetAvailableMemory(1000);
    // The key is there for the failing case: without the memory check the box would close normally
    // and reach FAIL instead of throwing ScriptExhausted.
    info.platform.QueueKey(CharKey('a'));
    const std::size_t infoSize = info.graphics.ImageSize(185, 190, 455, 290);
    try {
        info.widgets.InfoBox("T", "", "", "", "", "");
        FAIL() << "no fatal error";
    } catch (const FatalErrorSignal& error) {
        EXPECT_EQ(error.Message(), "Taverr: not enough mem for InfoBox; ibsize = " +
                                       std::to_string(infoSize) + " maxavail = 1000");
    }

    WidgetScreen dialog;
    const std::size_t dialogSize = dialog.graphics.ImageSize(195, 200, 445, 280);
    // One byte short must still be refused, while the last case offers exactly dialogSize and must
    // succeed, so the limit is fixed from both sides.
    dialog.platform.SetAvailableMemory(dialogSize - 1);
    dialog.platform.QueueKey(CharKey('Y'));
    try {
        dialog.widgets.DialogBox("Yes", "No", "", "", "Quit Now ?", 1, 1);
        FAIL() << "no fatal error";
    } catch (const FatalErrorSignal& error) {
        EXPECT_EQ(error.Message(),
                  "Taverr: not enough mem for DialogBox; dbsize = " + std::to_string(dialogSize) +
                      " maxavail = " + std::to_string(dialogSize - 1));
    }

    WidgetScreen exact;
    exact.platform.SetAvailableMemory(dialogSize);
    exact.platform.QueueKey(CharKey('Y'));
    EXPECT_EQ(exact.widgets.DialogBox("Yes", "No", "", "", "Quit Now ?", 1, 1), 1)
        << "a buffer that just fits is allocated";
}

// --- EditText ---

struct EditCase {
    const char* Name;
    std::string Initial;
    // Applied when a character is typed, not to the initial text: ten characters with a limit of 8
    // survive an immediate Enter.
    std::size_t MaxLength;
    std::vector<KeyCode> Keys;
    std::string Result;
    std::size_t KeysLeft = 0;
};
std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.Name; }

std::vector<KeyCode> Typed(std::string_view text, std::vector<KeyCode> tail = {}) {
    std::vector<KeyCode> keys;
    for (char c : text) keys.push_back(CharKey(c));
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
}

class EditTextKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTextKeys, GivesTheEditedValue) {
    const EditCase& c = GetParam();
    WidgetScreen screen;
    for (KeyCode key : c.Keys) screen.platform.QueueKey(key);
    // 23 is the number of characters visible in the field. It limits what is shown, not what is
    // returned, so results may be longer.
    EXPECT_EQ(screen.widgets.EditText(c.Initial, c.MaxLength, 23), c.Result);
    EXPECT_EQ(screen.platform.PendingKeys(), c.KeysLeft);
}

const KeyCode Backspace = keys::Backspace;

// At a limit of 8 the ninth character pushes out the first: "123456789" becomes "23456789". At 255
// the rule differs: 254 letters a plus b fill the text, and the following c is dropped instead.
// Space and '~' are taken, while 0x007F, just above '~', is refused. After Enter, one key already
// waiting is thrown away: with x and y queued, x goes and y remains, hence the 1 in the last row.
INSTANTIATE_TEST_SUITE_P(
    Table, EditTextKeys,
    ::testing::Values(
        EditCase{"AppendsToTheInitialText", "abc", 255, Typed("de", {Enter}), "abcde"},
        EditCase{"NinthCharacterDropsTheFirst", "", 8, Typed("123456789", {Enter}), "23456789"},
        EditCase{"InitialLongerThanMaxStaysUntilTyping", "0123456789", 8, {Enter}, "0123456789"},
        EditCase{"EscGivesBackTheInitialText", "old", 255, Typed("xyz", {Esc}), "old"},
        EditCase{"EscAfterBackspaces", "old", 255, {Backspace, Backspace, Esc}, "old"},
        EditCase{"BackspaceRemovesTheLastCharacter", "ab", 255, {Backspace, Enter}, "a"},
        EditCase{"BackspaceOnEmptyDoesNothing", "", 255,
                 Typed("", {Backspace, Backspace, CharKey('a'), Enter}), "a"},
        EditCase{"EmptiedTextIsEmpty", "ab", 255, {Backspace, Backspace, Enter}, ""},
        EditCase{"OnlyPrintableCharactersAreTaken",
                 "",
                 255,
                 {keys::Up, keys::F1, keys::Tab, 0x1E01, 0x00FA, 0x00E9, 0x007F, CharKey('k'),
                  CharKey('~'), CharKey(' '), Enter},
                 "k~ "},
        EditCase{"TheCeilingOf255", std::string(254, 'a'), 255, Typed("bc", {Enter}),
                 std::string(254, 'a') + "b"},
        EditCase{"AnExtraKeystrokeIsDiscarded", "", 255, Typed("a", {Enter, CharKey('x')}), "a"},
        EditCase{"OnlyOneExtraKeystrokeIsDiscarded", "", 255,
                 Typed("a", {Enter, CharKey('x'), CharKey('y')}), "a", 1}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST(EditText, AKeyTypedLaterIsNotDiscarded) {
    WidgetScreen screen;
    screen.platform.QueueKeys({CharKey('a'), Enter});
    // The second argument puts x 60000 ms away, so it is not yet available when Enter ends the
    // edit. The discard must not wait for a key.
    screen.platform.QueueKey(CharKey('x'), 60000);
    EXPECT_EQ(screen.widgets.EditText("", 255, 23), "a");
    EXPECT_EQ(screen.platform.PendingKeys(), 1u);
}

// What the entry panel shows for a value: the sunken panel, the black field and the text with
// the cursor in the light edge colour.
Framebuffer ShownEntry(std::string_view shown) {
    ReferenceScreen reference;
    // Same background as WidgetScreen, because the compared region (470,425)-(635,470) reaches
    // beyond the panel on all sides.
    reference.framebuffer->Pixels.fill(7);
    reference.graphics.SetTextSize(4);
    reference.graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    DrawBevel(reference.graphics, 475, 430, 630, 466, BevelSunken);
    reference.graphics.SetFillStyle(FillStyle::Solid, 0);
    // The bar has to follow the bevel, whose face would otherwise cover it. It stops at row 465,
    // leaving row 466 of the face visible.
    reference.graphics.Bar(476, 431, 629, 465);
    reference.graphics.SetColour(210);
    reference.graphics.OutTextXY(481, 437, std::string(shown) + "_");
    return *reference.framebuffer;
}

TEST(EditText, ShowsTheLastVisibleCharactersAndTheCursor) {
    const std::string value = "abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
    WidgetScreen screen;
    screen.platform.QueueKey(Enter);
    EXPECT_EQ(screen.widgets.EditText(value, 255, 23), value);
    // Of 30 characters 23 are visible, so the first seven are hidden and the shown text starts at
    // "h".
    EXPECT_EQ(FirstDifference(*screen.framebuffer, ShownEntry(value.substr(7)), 470, 425, 635, 470),
              "");
    EXPECT_EQ(screen.Pixel(476, 431), 0) << "the field is left drawn, not cleared";
}

TEST(EditText, ShowsTheValueAfterEachKey) {
    WidgetScreen screen;
    // With a limit of 2 the field shows "1", "12", "23", and Backspace leaves "2". The next read
    // throws, so that last state stays on screen.
    screen.platform.QueueKeys({CharKey('1'), CharKey('2'), CharKey('3'), Backspace});
    EXPECT_THROW(screen.widgets.EditText("", 2, 23), ScriptExhausted);
    EXPECT_EQ(FirstDifference(*screen.framebuffer, ShownEntry("2"), 470, 425, 635, 470), "");
}

TEST(EditText, FlashesThePanelFirst) {
    WidgetScreen screen;
    screen.platform.QueueKey(Enter);
    screen.widgets.EditText("", 255, 23);
    EXPECT_EQ(Delays(screen.platform), (std::vector<uint32_t>{50, 100, 50}));
}

// --- ShowNotice, ShowStatus, ClearInputPanel, PressButton ---

TEST(ShowNotice, FlashesThenWritesThreeCentredLines) {
    WidgetScreen screen;
    screen.widgets.ShowNotice("", "Loading File", "");
    EXPECT_EQ(Delays(screen.platform), (std::vector<uint32_t>{50, 100, 50}));
    EXPECT_EQ(screen.Pixel(475, 370), 212);
    EXPECT_EQ(screen.Pixel(630, 400), 210);
    EXPECT_EQ(CountColour(*screen.framebuffer, 222, 476, 371, 629, 424), 0) << "flash wiped";
    EXPECT_EQ(CountColour(*screen.framebuffer, 245, 477, 378, 628, 391), 0) << "line 1 empty";
    const int line2 = CountColour(*screen.framebuffer, 245, 477, 392, 628, 404);
    EXPECT_GT(line2, 0);
    // Centred on x = 552: as much ink left of the centre as right of it, roughly.
    const int left = CountColour(*screen.framebuffer, 245, 477, 392, 551, 404);
    // Text starting at x = 552 instead of centred there would put no ink on the left and miss the
    // tolerance of a quarter.
    EXPECT_NEAR(left, line2 - left, line2 / 4);

    screen.widgets.ShowNotice("", "", "");
    // Columns 476 to 629 are 154 and rows 371 to 425 are 55, so ink left over from the notice
    // above would lower the count.
    EXPECT_EQ(CountColour(*screen.framebuffer, 211, 476, 371, 629, 425), 154 * 55)
        << "three empty lines leave an empty sunken panel";
}

TEST(ShowStatus, ReplacesTheStatusText) {
    WidgetScreen screen;
    screen.widgets.ShowStatus("Zoom Level set to 3");
    EXPECT_EQ(screen.Pixel(40, 450), 212);
    EXPECT_EQ(screen.Pixel(415, 457), 210);
    EXPECT_GT(CountColour(*screen.framebuffer, 245, 45, 451, 200, 464), 0);
    EXPECT_EQ(CountColour(*screen.framebuffer, 245, 41, 451, 44, 464), 0) << "starts at x = 45";
    screen.widgets.ShowStatus("");
    EXPECT_EQ(CountColour(*screen.framebuffer, 245, 41, 451, 414, 465), 0);
}

TEST(ClearInputPanel, RedrawsTheEmptyPanel) {
    WidgetScreen screen;
    screen.platform.QueueKey(Enter);
    screen.widgets.EditText("name", 255, 23);
    screen.widgets.ClearInputPanel();
    // 154 columns by 36 rows; black pixels left from the text field would be missing from the
    // count.
    EXPECT_EQ(CountColour(*screen.framebuffer, 211, 476, 431, 629, 466), 154 * 36);
    EXPECT_EQ(screen.Pixel(475, 430), 212);
}

TEST(PressButton, PressesWaitsAndReleases) {
    for (std::string_view label : {"N", "F10"}) {
        WidgetScreen screen;
        screen.widgets.PressButton(label, 475, 121);
        // The pressed look is gone by the time the call returns, so this one delay is the trace it
        // leaves here.
        EXPECT_EQ(Delays(screen.platform), (std::vector<uint32_t>{275}));
        EXPECT_EQ(screen.Pixel(475, 121), 210) << label << " released: raised";
        EXPECT_EQ(screen.Pixel(485, 126), 212);
        EXPECT_GT(CountColour(*screen.framebuffer, 245, 476, 122, 485, 131), 0) << label;
        ReferenceScreen reference;
        reference.framebuffer->Pixels.fill(7);
        DrawBevel(reference.graphics, 475, 121, 485, 131, BevelRaised);
        // Needed after the bevel, because DrawBevel leaves 212 as the drawing colour.
        reference.graphics.SetColour(245);
        reference.graphics.SetTextSize(label.size() == 1 ? 0 : 2);
        reference.graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
        reference.graphics.OutTextXY(480, 125, label);
        EXPECT_EQ(FirstDifference(*screen.framebuffer, *reference.framebuffer, 470, 115, 490, 135),
                  "")
            << label;
    }
}

// --- DrawVariantButtons ---

TEST(DrawVariantButtons, PressesTheGivenVariant) {
    for (int variant = 1; variant <= 3; ++variant) {
        WidgetScreen screen;
        screen.widgets.DrawVariantButtons(variant);
        const int lefts[] = {430, 441, 452};
        for (int i = 0; i < 3; ++i) {
            // The top-left corner is 212 when sunken and 210 when raised, so one pixel tells a
            // button's state.
            EXPECT_EQ(screen.Pixel(lefts[i], 105), i + 1 == variant ? 212 : 210)
                << "variant " << variant << " button " << i + 1;
            EXPECT_GT(CountColour(*screen.framebuffer, 245, lefts[i] + 1, 106, lefts[i] + 9, 114),
                      0);
        }
    }
}

// --- DrawFittedText ---

// The cut by the rule of single-character widths: keep i characters while the sum of their
// widths plus the width of the next character and "..." stays under the width.
std::string ExpectedCut(const Graphics& graphics, int width, std::string_view text) {
    int sum = 0;
    // The bound is i + 1 because text[i + 1] is read below; size() - 1 would wrap round for an
    // empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        sum += graphics.TextWidth(text.substr(i, 1));
        // Take characters 10 wide, a next character with dots 16 wide, and a width of 40. The sums
        // are 26, 36 and 46, and the third reaches 40, so three characters are kept. The current
        // character is added before the test, so a cut keeps at least one.
        if (sum + graphics.TextWidth(std::string(1, text[i + 1]) + "...") >= width) {
            return std::string(text.substr(0, i + 1)) + "...";
        }
    }
    // Reached when no cut was found, as with a single character; the dots then make the text
    // longer than it was.
    return std::string(text) + "...";
}

TEST(DrawFittedText, CutsTextThatIsNotNarrowerThanTheWidth) {
    WidgetScreen screen;
    screen.graphics.SetTextSize(0);
    const std::string path = "/home/player/quake/id1/gfx/textures/base_metal_walls.wad";
    const std::string cut = FittedText(screen.graphics, 140, path);
    EXPECT_EQ(cut, ExpectedCut(screen.graphics, 140, path));
    EXPECT_LT(cut.size(), path.size());
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // The slack is there because the cut adds up widths measured character by character, which
    // need not equal the width of the joined string.
    EXPECT_LE(screen.graphics.TextWidth(cut), 140 + 2);

    const std::string shortText = "base.wad";
    // The two widths tried next are one pixel apart, which pins the comparison as strictly
    // narrower.
    const int exact = screen.graphics.TextWidth(shortText);
    EXPECT_EQ(FittedText(screen.graphics, exact + 1, shortText), shortText) << "narrower: whole";
    EXPECT_EQ(FittedText(screen.graphics, exact, shortText),
              ExpectedCut(screen.graphics, exact, shortText))
        << "exactly as wide: cut";
    EXPECT_NE(FittedText(screen.graphics, exact, shortText), shortText);
    EXPECT_EQ(FittedText(screen.graphics, 140, ""), "");
}

TEST(DrawFittedText, DrawsInTheCurrentColourAndJustification) {
    WidgetScreen screen;
    screen.graphics.SetTextSize(0);
    screen.graphics.SetColour(33);
    screen.graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    DrawFittedText(screen.graphics, 491, 108, 140, std::string(80, 'W'));
    EXPECT_GT(CountColour(*screen.framebuffer, 33, 491, 108, 639, 120), 0);
    EXPECT_EQ(CountColour(*screen.framebuffer, 33, 491 + 145, 100, 639, 130), 0)
        << "the cut text stays within its width";
}

// --- WaitKey ---

TEST(WaitKey, EndsAtTheFirstKeyAndConsumesIt) {
    WidgetScreen screen;
    screen.platform.QueueKey(CharKey('q'), 3000);
    screen.platform.QueueKey(CharKey('w'), 3000);
    // This limit amounts to ten seconds, so the key due at 3000 ms ends the wait, not the limit.
    screen.widgets.WaitKey(1000000);
    EXPECT_EQ(screen.platform.PendingKeys(), 1u);
    EXPECT_GE(screen.platform.TicksMs(), 3000u);
    EXPECT_LT(screen.platform.TicksMs(), 3100u);
}

TEST(WaitKey, TheLimitBecomesATime) {
    WidgetScreen screen;
    screen.platform.QueueKey(CharKey('q'), 60000);
    // One million units make 10000 ms, so 100 units are one millisecond. The key at 60000 ms is
    // still pending when the wait gives up.
    screen.widgets.WaitKey(1000000);  // ten seconds
    EXPECT_EQ(screen.platform.PendingKeys(), 1u);
    EXPECT_GE(screen.platform.TicksMs(), 10000u);
    EXPECT_LT(screen.platform.TicksMs(), 10100u);

    WidgetScreen once;
    once.platform.QueueKey(CharKey('q'), 60000);
    once.widgets.WaitKey(1);
    EXPECT_EQ(once.platform.TicksMs(), HeadlessPlatform::IdlePoll_ms) << "a single poll";
    // A limit of 0 must not advance the clock, which still stands at the one poll spent by the
    // call above.
    once.widgets.WaitKey(0);
    EXPECT_EQ(once.platform.TicksMs(), HeadlessPlatform::IdlePoll_ms) << "no poll at all";
}

}  // namespace
}  // namespace tavrok::test
