#include "platform/SdlPlatform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/ChildProgram.h"
#include "platform/MemoryQuery.h"
#include "platform/PresentGeometry.h"
#include "platform/ProcessSpawn.h"
#include "platform/StopSignals.h"

namespace tavrok {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Framebuffer& framebuffer,
                                                 std::string* error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(framebuffer));
    if (!platform->Open(error)) {
        return nullptr;
    }
    platform->StartAudio();
    return platform;
}

SdlPlatform::SdlPlatform(const Framebuffer& framebuffer) : framebuffer_(framebuffer) {}

SdlPlatform::~SdlPlatform() {
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Quit();
}

bool SdlPlatform::Open(std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error != nullptr) {
            *error = what + ": " + SDL_GetError();
        }
        return false;
    };
    // Ctrl-C in the terminal ends the program as usual instead of arriving as a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's own surface, sent to an X display through shared memory: a frame costs the
    // rows that changed. The accelerated form would draw the whole window again on every
    // frame, which on a display without a graphics card is several times slower.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a Wayland session, go straight to X11: probing Wayland first makes libwayland
    // print its own complaint about XDG_RUNTIME_DIR before our one line.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("cannot open a display");
    }
    videoStarted_ = true;
    // SDL falls back to its window-less drivers when there is no display; those count as no
    // display unless asked for by name (SDL_VIDEODRIVER), as a test may do.
    const std::string driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_SetError("no display (set DISPLAY, or SDL_VIDEODRIVER=%s to run without one)",
                     driver.c_str());
        return fail("cannot open a display");
    }
    SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, ScreenWidth, ScreenHeight};
    }
    const int scale = WindowScaleFor(usable.w, usable.h);
    window_ = SDL_CreateWindow("Tavrok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               ScreenWidth * scale, ScreenHeight * scale,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        return fail("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window_, ScreenWidth / 2, ScreenHeight / 2);
    if (SDL_GetWindowSurface(window_) == nullptr) {
        return fail("cannot draw in the window");
    }
    SDL_StartTextInput();
    return true;
}

namespace {

// Keeps standard error quiet while it lives. The sound library behind SDL writes a screenful
// of complaints there when the machine has no sound card; a missing card only means a silent
// tone, which is not worth a word.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

}  // namespace

void SdlPlatform::StartAudio() {
    const QuietStandardError quiet;
    // No audio device (or SDL_AUDIODRIVER=dummy in a test): the tone stays silent.
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SDL_AudioDeviceID SdlPlatform::OpenToneDevice(int* rate) {
    if (!audioStarted_) {
        return 0;
    }
    const QuietStandardError quiet;
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    *rate = got.freq;
    return device;
}

void SdlPlatform::EnterGraphicsMode() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
    needPresent_ = true;
    Present();
}

void SdlPlatform::LeaveGraphicsMode() {
    SDL_HideWindow(window_);
    shown_ = false;
    Pump(0);
}

KeyCode SdlPlatform::PollKey() {
    CheckStopRequest();
    Pump(IdleWait_ms);
    if (keys_.empty()) {
        return keys::None;
    }
    const KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
}

KeyCode SdlPlatform::ReadKey() {
    while (keys_.empty()) {
        CheckStopRequest();
        Pump(10);
    }
    const KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
}

MouseState SdlPlatform::Mouse() {
    PollMouseEvent();
    return mouseEvents_.Current();
}

std::optional<MouseState> SdlPlatform::PollMouseEvent() {
    // The events arrive while keys are polled and while the program waits; taking one asks
    // the display for nothing, so a pass of the main loop wakes only once.
    return mouseEvents_.Take();
}

void SdlPlatform::StartMouse() {
    Pump(0);
    SDL_ShowCursor(SDL_DISABLE);
    std::optional<MouseState> now;
    if (SDL_GetMouseFocus() == window_) {
        int x = 0;
        int y = 0;
        const Uint32 buttons = SDL_GetMouseState(&x, &y);
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const PixelPosition pixel = WindowToFramebuffer(x, y, width, height);
        latestMouse_ = {(buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0,
                        pixel.X, pixel.Y, (buttons & SDL_BUTTON_MMASK) != 0};
        now = latestMouse_;
    }
    mouseEvents_.Restart(now);
}

void SdlPlatform::StopMouse() { SDL_ShowCursor(SDL_ENABLE); }

uint64_t SdlPlatform::TicksMs() { return SDL_GetTicks64(); }

void SdlPlatform::DelayMs(uint32_t delay_ms) {
    // Keep the window alive: events are handled (keys stay queued) and changes are shown.
    const uint64_t end = SDL_GetTicks64() + delay_ms;
    for (uint64_t now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        CheckStopRequest();
        const auto left = static_cast<uint32_t>(std::min<uint64_t>(end - now, 10));
        Pump(0);
        SDL_Delay(left);
    }
    Pump(0);
}

TimeOfDay SdlPlatform::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void SdlPlatform::Tone(int frequency_hz, uint32_t duration_ms) {
    // The device is open only while a tone sounds: an open device wakes its thread for every
    // buffer, even of silence, which an idle editor should not pay for.
    int rate = 0;
    const SDL_AudioDeviceID device = frequency_hz > 0 ? OpenToneDevice(&rate) : 0;
    if (device != 0 && rate > 0) {
        // A square wave at a modest volume, queued whole; what is left when the time is up
        // is dropped, so the tone ends on time.
        const std::size_t samples = static_cast<std::size_t>(rate) * duration_ms / 1000u;
        std::vector<int16_t> wave(samples);
        const double half = static_cast<double>(rate) / (2.0 * frequency_hz);
        for (std::size_t i = 0; i < samples; ++i) {
            wave[i] = static_cast<int16_t>(
                (static_cast<long long>(static_cast<double>(i) / half) % 2) == 0 ? 3000 : -3000);
        }
        SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
        SDL_PauseAudioDevice(device, 0);
    }
    DelayMs(duration_ms);
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
}

std::size_t SdlPlatform::AvailableMemory() { return QueryAvailableMemory(); }

std::unique_ptr<ChildProgram> SdlPlatform::StartWatched(const std::vector<std::string>& argv,
                                                        const std::string& workingDirectory) {
    return ChildProgram::Start(argv, workingDirectory);
}

SpawnResult SdlPlatform::Spawn(const std::vector<std::string>& argv,
                               const std::string& workingDirectory) {
    return SpawnProgram(argv, workingDirectory);
}

bool SdlPlatform::HasTerminal() { return StandardStreamsAreATerminal(); }

void SdlPlatform::Pump(uint32_t wait_ms) {
    // What was drawn is shown before the program sleeps.
    PresentIfChanged();
    SDL_Event event;
    if (wait_ms > 0 && keys_.empty()) {
        // One wait on the display connection, which reads what the display sent first; an
        // idle pass costs a single wake-up.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms)) != 0) {
            HandleEvent(event);
        }
    } else {
        SDL_PumpEvents();
    }
    // Takes what has arrived without asking the display again for every event.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        HandleEvent(event);
    }
    PresentIfChanged();
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Closing the window asks the question ESC asks.
            QueueKey(keys::Esc);
            break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            for (KeyCode key : translator_.Translate(event)) {
                QueueKey(key);
            }
            break;
        case SDL_MOUSEMOTION:
            QueueMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                latestMouse_.Left = down;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                latestMouse_.Right = down;
            } else if (event.button.button == SDL_BUTTON_MIDDLE) {
                latestMouse_.Middle = down;
            }
            QueueMouse(event.button.x, event.button.y);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                needPresent_ = true;
            }
            break;
        default:
            break;
    }
}

void SdlPlatform::QueueKey(KeyCode key) {
    if (keys_.size() < KeyBufferSize) {
        keys_.push_back(key);
    }
}

void SdlPlatform::QueueMouse(int windowX, int windowY) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const PixelPosition pixel = WindowToFramebuffer(windowX, windowY, width, height);
    latestMouse_.X = pixel.X;
    latestMouse_.Y = pixel.Y;
    mouseEvents_.Arrive(latestMouse_);
}

void SdlPlatform::PresentIfChanged() {
    if (shown_ && (needPresent_ || framebuffer_.Generation != presentedGeneration_)) {
        Present();
    }
}

void SdlPlatform::Present() {
    presentedGeneration_ = framebuffer_.Generation;
    const bool wholeWindow = needPresent_;
    needPresent_ = false;
    if (picture_.Show(window_, framebuffer_, wholeWindow) && presentObserver_) {
        presentObserver_();
    }
}

void SdlPlatform::SetTitle(const std::string& title) {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace tavrok
