/*
 * Draws a palette-indexed framebuffer into an SDL window, touching only the span of rows that
 * differs from what was drawn last. Show plans the canvas, refreshes the colour table, finds the
 * changed span, has ScaleRows draw it and sends the result. The plan (view_, sourceColumn_,
 * sourceRow_) and the remembered pixels and colours carry over between calls, and the plan must
 * fit the canvas before ScaleRows and CanvasBand use it.
 */
#include "platform/WindowPicture.h"

#include <algorithm>
#include <cstring>

#include "platform/PresentGeometry.h"

namespace tavrok {

namespace {

// The 32-bit forms that hold PresentColours' 0xAARRGGBB as it is (alpha, if any, ignored).
bool TakesPresentColours(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u &&
           format->Gmask == 0x0000FF00u && format->Bmask == 0x000000FFu;
}

// The pitch is in bytes and may exceed four times the width, so the offset is added before the
// cast to pixels.
uint32_t* RowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// Index i of a span of `to` positions shows position i * from / to of a span of `from`.
std::vector<int> NearestSources(int to, int from) {
    // The sources never decrease, which CanvasBand's binary searches rely on. With to 5 and from 2
    // they are 0, 0, 0, 1, 1. The product is taken in long long so that it cannot overflow an int;
    // a to of zero or less gives an empty list.
    std::vector<int> sources(static_cast<std::size_t>(std::max(to, 0)));
    for (int i = 0; i < to; ++i) {
        sources[static_cast<std::size_t>(i)] =
            static_cast<int>(static_cast<long long>(i) * from / to);
    }
    return sources;
}

}  // namespace

// Only scratch_ is owned here; the window's surface belongs to SDL and must not be freed.
WindowPicture::~WindowPicture() {
    if (scratch_ != nullptr) {
        SDL_FreeSurface(scratch_);
    }
}

bool WindowPicture::Show(SDL_Window* window, const Framebuffer& framebuffer, bool wholeWindow) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return false;
    }
    bool everyRow = !anyShown_;
    // A window shown, exposed or resized may bring a new surface (SDL makes one on every
    // resize, perhaps at the same address): the picture is planned and drawn afresh.
    if (wholeWindow || surface != surface_ || surface->w != plannedWidth_ ||
        surface->h != plannedHeight_) {
        if (scratch_ != nullptr) {
            SDL_FreeSurface(scratch_);
            scratch_ = nullptr;
        }
        canvas_ = surface;
        if (!TakesPresentColours(surface->format)) {
            scratch_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
            if (scratch_ == nullptr) {
                canvas_ = nullptr;
                return false;
            }
            // Makes the later blit copy the pixels instead of blending them by their alpha.
            SDL_SetSurfaceBlendMode(scratch_, SDL_BLENDMODE_NONE);
            canvas_ = scratch_;
        }
        surface_ = surface;
        plannedWidth_ = surface->w;
        plannedHeight_ = surface->h;
        const ViewRect view = LetterboxRect(surface->w, surface->h);
        view_ = {view.X, view.Y, view.Width, view.Height};
        sourceColumn_ = NearestSources(view.Width, ScreenWidth);
        sourceRow_ = NearestSources(view.Height, ScreenHeight);
        SDL_FillRect(canvas_, nullptr, SDL_MapRGB(canvas_->format, 0, 0, 0));  // the bars
        everyRow = true;
        wholeWindow = true;
    }
    // The palette is applied here, as the VGA DAC applied it while scanning the screen out.
    if (!(framebuffer.Colours == shownColours_) || !anyShown_) {
        // A changed palette can alter rows whose pixel values are the same, so comparing pixels is
        // not enough and every row is drawn.
        shownColours_ = framebuffer.Colours;
        colours_ = PresentColours(shownColours_);
        everyRow = true;
    }
    int first = 0;
    int last = ScreenHeight - 1;
    if (!everyRow) {
        const auto rowDiffers = [&](int y) {
            const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth;
            return std::memcmp(framebuffer.Pixels.data() + at, shownPixels_.data() + at,
                               ScreenWidth) != 0;
        };
        while (first < ScreenHeight && !rowDiffers(first)) ++first;
        while (last > first && !rowDiffers(last)) --last;
    }
    // When no row differs, first has run to ScreenHeight while last stays at ScreenHeight - 1, and
    // CanvasBand then gives a band of height 0.
    const bool rowsChanged = first < ScreenHeight;
    if (rowsChanged) {
        if (SDL_MUSTLOCK(canvas_) && SDL_LockSurface(canvas_) != 0) {
            return false;
        }
        ScaleRows(framebuffer, first, last);
        if (SDL_MUSTLOCK(canvas_)) {
            SDL_UnlockSurface(canvas_);
        }
        // Rows outside first..last already equal their remembered copy, so copying this span makes
        // shownPixels_ match the whole framebuffer.
        const std::size_t from = static_cast<std::size_t>(first) * ScreenWidth;
        const std::size_t to = static_cast<std::size_t>(last + 1) * ScreenWidth;
        std::copy(framebuffer.Pixels.begin() + static_cast<std::ptrdiff_t>(from),
                  framebuffer.Pixels.begin() + static_cast<std::ptrdiff_t>(to),
                  shownPixels_.begin() + static_cast<std::ptrdiff_t>(from));
        anyShown_ = true;
    }
    SDL_Rect band = CanvasBand(first, last);
    if (scratch_ != nullptr && (rowsChanged || wholeWindow)) {
        // A whole update must also carry over the black bars, which lie outside the band.
        SDL_Rect whole{0, 0, scratch_->w, scratch_->h};
        SDL_Rect& copied = wholeWindow ? whole : band;
        SDL_BlitSurface(scratch_, &copied, surface, &copied);
    }
    if (wholeWindow) {
        return SDL_UpdateWindowSurface(window) == 0;
    }
    // In a view with fewer rows than the framebuffer a changed row may have no window row, and
    // then there is nothing to send.
    if (!rowsChanged || band.h <= 0) {
        return false;
    }
    return SDL_UpdateWindowSurfaceRects(window, &band, 1) == 0;
}

// The band starts where a new source row starts, so its first row is drawn pixel by pixel; the
// test y > band.y also keeps viewRow - 1 from passing below zero.
void WindowPicture::ScaleRows(const Framebuffer& framebuffer, int first, int last) {
    const SDL_Rect band = CanvasBand(first, last);
    const std::size_t rowBytes = static_cast<std::size_t>(view_.w) * sizeof(uint32_t);
    for (int y = band.y; y < band.y + band.h; ++y) {
        const auto viewRow = static_cast<std::size_t>(y - view_.y);
        uint32_t* row = RowOf(canvas_, y) + view_.x;
        // The next window row of the same framebuffer row is a copy of this one.
        if (y > band.y && sourceRow_[viewRow] == sourceRow_[viewRow - 1]) {
            std::memcpy(row, RowOf(canvas_, y - 1) + view_.x, rowBytes);
            continue;
        }
        const uint8_t* source =
            framebuffer.Pixels.data() + static_cast<std::size_t>(sourceRow_[viewRow]) * ScreenWidth;
        for (int x = 0; x < view_.w; ++x) {
            row[x] = colours_[source[sourceColumn_[static_cast<std::size_t>(x)]]];
        }
    }
}

SDL_Rect WindowPicture::CanvasBand(int first, int last) const {
    // With sourceRow_ 0, 0, 0, 1, 1 and first and last both 1, begin is at index 3 and end at 5,
    // so the band is two rows high and starts three rows below the view's top.
    const auto begin = std::lower_bound(sourceRow_.begin(), sourceRow_.end(), first);
    const auto end = std::upper_bound(begin, sourceRow_.end(), last);
    return {view_.x, view_.y + static_cast<int>(begin - sourceRow_.begin()), view_.w,
            static_cast<int>(end - begin)};
}

}  // namespace tavrok
