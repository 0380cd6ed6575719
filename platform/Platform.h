#pragma once
// The editor's only way to the machine: presenting the screen, keys, mouse, clock, tone,
// memory and child processes. SdlPlatform is the real window; HeadlessPlatform serves tests
// and scripted runs with a virtual clock and a queue of scripted keys.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Framebuffer.h"
#include "KeyCodes.h"

namespace tavrok {

class ChildProgram;  // platform/ChildProgram.h

struct MouseState {
    bool Left = false;
    bool Right = false;
    int X = 0;  // framebuffer pixels
    int Y = 0;
    bool Middle = false;  // the middle button, which no command uses: a click needs it up
    friend bool operator==(const MouseState&, const MouseState&) = default;
};
std::ostream& operator<<(std::ostream& out, const MouseState& state);

struct TimeOfDay {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};
std::ostream& operator<<(std::ostream& out, const TimeOfDay& time);

enum class SpawnOutcome { Ran, CouldNotStart };
struct SpawnResult {
    SpawnOutcome Outcome = SpawnOutcome::CouldNotStart;
    int ExitStatus = 0;  // the program's exit status when it ran (128 + Signal after a signal)
    int Signal = 0;      // the signal that ended the program, 0 when it exited
    int Error = 0;       // why it could not start (errno), when known
    friend bool operator==(const SpawnResult&, const SpawnResult&) = default;
};
std::ostream& operator<<(std::ostream& out, const SpawnResult& result);

class Platform {
  public:
    virtual ~Platform() = default;

    // Graphics mode: entering shows the screen (the window), leaving hides it.
    virtual void EnterGraphicsMode() = 0;
    virtual void LeaveGraphicsMode() = 0;
    virtual bool InGraphicsMode() const = 0;

    // Keyboard. PollKey never blocks (it sleeps a few ms when nothing is pending, so an idle
    // loop does not burn a core) and gives 0 when no key waits. ReadKey blocks for the next
    // key. Both present the framebuffer when it changed. Closing the window arrives as ESC.
    virtual KeyCode PollKey() = 0;
    virtual KeyCode ReadKey() = 0;
    // The blocking one-character read of the widgets: the low byte of the next key.
    char ReadChar() { return static_cast<char>(ReadKey() & 0xFF); }

    // Mouse, in framebuffer pixels. Moves and button changes queue up as events, so a click
    // that is pressed and released between two calls is not lost. PollMouseEvent takes the
    // next event (nullopt when none waits: the mouse did nothing). Mouse takes the next event
    // when one waits and otherwise gives the state of the last one.
    virtual MouseState Mouse() = 0;
    virtual std::optional<MouseState> PollMouseEvent() = 0;
    // The mouse event service. Started, it forgets what the mouse did before, hides the
    // system's own pointer over the window (the editor draws its own) and queues one event of
    // where the mouse is now when it is over the window; stopped, the system pointer shows
    // again.
    virtual void StartMouse() = 0;
    virtual void StopMouse() = 0;

    // Clock. Delays keep the window alive and keep keys typed meanwhile in the queue.
    virtual uint64_t TicksMs() = 0;
    virtual void DelayMs(uint32_t delay_ms) = 0;
    virtual TimeOfDay Now() = 0;

    // A square-wave tone for duration_ms; returns when it has sounded (the clock moves on by
    // the duration). Silent where there is no audio device, but it still takes its time.
    virtual void Tone(int frequency_hz, uint32_t duration_ms) = 0;

    // Largest block the process can allocate now, in bytes (for the widgets' buffer check).
    virtual std::size_t AvailableMemory() = 0;

    // Starts a program directly with an argument vector (no shell) and waits for it. The
    // program runs in workingDirectory when it is not empty (the editor's own current
    // directory never changes); it writes to the terminal the editor was started from.
    virtual SpawnResult Spawn(const std::vector<std::string>& argv,
                              const std::string& workingDirectory = {}) = 0;
    // Starts a program whose output the editor shows itself (platform/ChildProgram.h): it
    // reads the program's output through a pipe while it keeps its window alive, and can stop
    // it. Ctrl-C in the terminal reaches the editor, which stops the program (StopSignals).
    virtual std::unique_ptr<ChildProgram> StartWatched(const std::vector<std::string>& argv,
                                                       const std::string& workingDirectory) = 0;

    // The window's title (the level file's name, and a mark while it has unsaved changes).
    virtual void SetTitle(const std::string& title) = 0;

    // True when the editor was started from a terminal (standard input and output are one),
    // where an interactive program such as the settings program can run.
    virtual bool HasTerminal() = 0;
};

}  // namespace tavrok
