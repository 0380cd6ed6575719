#pragma once
// The editor's widgets, drawn straight onto the 640 x 480 screen: the bevelled rectangle every
// panel and button is made of, the two modal boxes, the notice panel, the text entry field,
// the status bar, the animated panel button, the fitted text and the style-variant buttons.
// Each widget sets the text colour, size and justification it needs before drawing text and
// leaves them as they are afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/panels/ScreenLayout.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tavrok {

namespace WidgetColour {
constexpr uint8_t Black = 0;
constexpr uint8_t HotKey = 200;
constexpr uint8_t LightEdge = 210;
constexpr uint8_t Face = 211;
constexpr uint8_t DarkEdge = 212;
constexpr uint8_t FlashFirst = 221;   // dotted
constexpr uint8_t FlashMiddle = 222;  // solid
constexpr uint8_t FlashLast = 220;    // dotted
constexpr uint8_t Text = 245;
constexpr uint8_t White = 252;
}  // namespace WidgetColour

// DrawBevel modes: 1 raised, 0 sunken.
constexpr int BevelSunken = 0;
constexpr int BevelRaised = 1;

// DialogBox modes.
constexpr int NoDefaultKey = 0;
constexpr int EnterPicksFirst = 1;
constexpr int EscPicksLast = 2;

// A text never grows past this many characters.
constexpr std::size_t MaxTextLength = 255;

// The screen rectangle under a modal box, kept for the whole run once it has been allocated.
struct ScreenSaveBuffer {
    std::size_t Size = 0;  // 0 until allocated
    SavedImage Image;
    bool Allocated() const { return Size != 0; }
    void Free() {
        Size = 0;
        Image = SavedImage{};
    }
};

// WaitKey counted polls of the BIOS keyboard; here each poll stands for this much time, so
// the temporary map views' million polls become ten seconds.
constexpr uint32_t WaitKeyMicrosecondsPerPoll = 10;

// Draws bevel (x1, y1)-(x2, y2): mode 1 raised, 0 sunken. The face takes colour 211, the
// top and left edges the first colour, the right edge and the row under y2 the second.
void DrawBevel(Graphics& graphics, int x1, int y1, int x2, int y2, int mode);
inline void DrawBevel(Graphics& graphics, const ScreenRect& rect, int mode) {
    DrawBevel(graphics, rect.X1, rect.Y1, rect.X2, rect.Y2, mode);
}

// Draws text at x, y in the current colour, font and justification, cut with "..." when it
// is not narrower than width.
void DrawFittedText(Graphics& graphics, int x, int y, int width, std::string_view text);
// The text DrawFittedText draws.
std::string FittedText(const Graphics& graphics, int width, std::string_view text);

// The style-variant buttons 1, 2, 3 with the given one pressed.
void DrawVariantButtons(Graphics& graphics, int variant);

class Widgets {
  public:
    Widgets(Graphics& graphics, Platform& platform) : graphics_(graphics), platform_(platform) {}

    void DrawBevel(int x1, int y1, int x2, int y2, int mode) {
        tavrok::DrawBevel(graphics_, x1, y1, x2, y2, mode);
    }
    void DrawBevel(const ScreenRect& rect, int mode) { tavrok::DrawBevel(graphics_, rect, mode); }
    // A modal message with an "Ok" button; returns after one key.
    void InfoBox(std::string_view title, std::string_view line1, std::string_view line2,
                 std::string_view line3, std::string_view line4, std::string_view line5);
    // A modal choice of up to four answers, each picked by its first character; 0 when ESC
    // cancelled (escCancels 1), else the number of the choice.
    uint8_t DialogBox(std::string_view choice1, std::string_view choice2, std::string_view choice3,
                      std::string_view choice4, std::string_view title, int defaultMode,
                      int escCancels);
    // Three centred lines in the notice panel, after its attention flash. A notice that only
    // counts on (the screen shot's rows) is drawn as the flash leaves the panel, without its
    // waits.
    enum class Flash { Attention, Quiet };
    void ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3,
                    Flash flash = Flash::Attention);
    // Edits one line in the text entry panel; ESC gives back the initial text.
    std::string EditText(std::string_view initial, std::size_t maxLength,
                         std::size_t visibleLength);
    void ClearInputPanel();
    void ShowStatus(std::string_view text);
    // Animates the 10 x 10 panel button at x, y being pressed and released.
    void PressButton(std::string_view label, int x, int y);
    void DrawVariantButtons(int variant) { tavrok::DrawVariantButtons(graphics_, variant); }
    // Waits up to the time of limit keyboard polls and discards the first key pressed.
    void WaitKey(uint32_t limit_polls);

    // The two screen-save buffers, freed by the editor's shutdown.
    const ScreenSaveBuffer& InfoBoxBuffer() const { return infoBoxBuffer_; }
    const ScreenSaveBuffer& DialogBoxBuffer() const { return dialogBoxBuffer_; }
    void FreeBuffers();

  private:
    // The flash around the inside of a sunken panel; Quiet draws what it leaves at once.
    void AttentionFlash(const ScreenRect& inside, Flash flash = Flash::Attention);
    void AllocateBuffer(ScreenSaveBuffer& buffer, const ScreenRect& saved, std::string_view what);
    void SaveUnder(ScreenSaveBuffer& buffer, const ScreenRect& saved);
    // The three bevels of a modal box (raised, raised, sunken, each one pixel in) and its
    // title centred at (320, titleY).
    void DrawBoxFrame(const ScreenRect& frame, int titleY, std::string_view title);
    // The input panel emptied to black.
    void ClearTextEntry();
    void DrawTextEntry(std::string_view shown);

    Graphics& graphics_;
    Platform& platform_;
    ScreenSaveBuffer infoBoxBuffer_;
    ScreenSaveBuffer dialogBoxBuffer_;
};

}  // namespace tavrok
