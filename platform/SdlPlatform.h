#pragma once
// The real machine: an SDL2 window showing the framebuffer, the keyboard and mouse of that
// window, the clock, a square-wave tone through SDL audio, and real child processes.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/MouseEvents.h"
#include "platform/Platform.h"
#include "platform/SdlKeyMap.h"
#include "platform/WindowPicture.h"

namespace tavrok {

class SdlPlatform : public Platform {
  public:
    // Keys typed ahead are kept up to this many, like the BIOS keyboard buffer (which held
    // 15); further keys are dropped until the program reads some.
    static constexpr std::size_t KeyBufferSize = 32;
    // The idle poll waits this long for an event, so that a polling loop sleeps.
    static constexpr uint32_t IdleWait_ms = 20;

    // Opens the display, a hidden window for the framebuffer and, when one exists, an audio
    // device. nullptr and a one-line reason in *error when no display can be opened.
    static std::unique_ptr<SdlPlatform> Create(const Framebuffer& framebuffer, std::string* error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void EnterGraphicsMode() override;
    void LeaveGraphicsMode() override;
    bool InGraphicsMode() const override { return shown_; }
    KeyCode PollKey() override;
    KeyCode ReadKey() override;
    MouseState Mouse() override;
    std::optional<MouseState> PollMouseEvent() override;
    void StartMouse() override;
    void StopMouse() override;
    uint64_t TicksMs() override;
    void DelayMs(uint32_t delay_ms) override;
    TimeOfDay Now() override;
    void Tone(int frequency_hz, uint32_t duration_ms) override;
    std::size_t AvailableMemory() override;
    SpawnResult Spawn(const std::vector<std::string>& argv,
                      const std::string& workingDirectory = {}) override;
    std::unique_ptr<ChildProgram> StartWatched(const std::vector<std::string>& argv,
                                               const std::string& workingDirectory) override;
    bool HasTerminal() override;
    void SetTitle(const std::string& title) override;

    SDL_Window* Window() const { return window_; }
    // Called after every frame sent to the window (for measuring how soon a change shows).
    void SetPresentObserver(std::function<void()> observer) {
        presentObserver_ = std::move(observer);
    }

  private:
    explicit SdlPlatform(const Framebuffer& framebuffer);
    bool Open(std::string* error);
    void StartAudio();
    // A device for one tone; 0 when there is none. Its sample rate goes to *rate.
    SDL_AudioDeviceID OpenToneDevice(int* rate);
    // Handles every waiting event, then waits up to wait_ms for one more when no key is
    // queued, and shows the framebuffer when it changed.
    void Pump(uint32_t wait_ms);
    void HandleEvent(const SDL_Event& event);
    void QueueKey(KeyCode key);
    void PresentIfChanged();
    void Present();
    void QueueMouse(int windowX, int windowY);

    const Framebuffer& framebuffer_;
    SDL_Window* window_ = nullptr;
    WindowPicture picture_;
    bool videoStarted_ = false;
    bool audioStarted_ = false;
    bool shown_ = false;
    bool needPresent_ = true;
    uint64_t presentedGeneration_ = 0;
    std::deque<KeyCode> keys_;
    KeyTranslator translator_;
    MouseState latestMouse_{};  // the state of the last event that arrived
    MouseEventQueue mouseEvents_;
    std::function<void()> presentObserver_;
};

}  // namespace tavrok
