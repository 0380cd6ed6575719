#pragma once
// The framebuffer as the window shows it: scaled into the window's own surface (letterboxed,
// nearest pixel) and sent to the display. Only the rows that changed since the last frame are
// scaled and sent, so that a small change (a cursor move, a pressed button) costs a few rows
// and not the whole window.
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/Framebuffer.h"

namespace tavrok {

class WindowPicture {
  public:
    WindowPicture() = default;
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Brings the window up to date with the framebuffer; wholeWindow draws and sends every
    // pixel again (the window was shown, exposed or resized). False when nothing was sent.
    bool Show(SDL_Window* window, const Framebuffer& framebuffer, bool wholeWindow);

  private:
    // Scales framebuffer rows first..last into the canvas.
    void ScaleRows(const Framebuffer& framebuffer, int first, int last);
    // The canvas rows that show framebuffer rows first..last.
    SDL_Rect CanvasBand(int first, int last) const;

    SDL_Surface* surface_ = nullptr;  // the window's surface the canvas was planned for
    int plannedWidth_ = 0;
    int plannedHeight_ = 0;
    SDL_Surface* scratch_ = nullptr;  // the canvas when the window's pixels are not 32-bit RGB
    SDL_Surface* canvas_ = nullptr;
    SDL_Rect view_{};                // where the picture stands in the canvas
    std::vector<int> sourceColumn_;  // framebuffer column of each view column
    std::vector<int> sourceRow_;     // framebuffer row of each view row
    std::array<uint8_t, ScreenWidth * ScreenHeight> shownPixels_{};
    Palette shownColours_{};
    std::array<uint32_t, 256> colours_{};
    bool anyShown_ = false;
};

}  // namespace tavrok
