#pragma once
// The signals that ask a program to end (SIGTERM at logout or shutdown, SIGHUP when its
// terminal goes, SIGINT for Ctrl-C in it). Their handler only notes the signal; the program's
// waits look at the note and end the program in order: the editor keeps the unsaved work in a
// recovery file, restores the display and ends with status 128 + the signal number.
#include <signal.h>

namespace tavrok {

// Thrown by a wait of the platform (a key poll or read, a delay) once a stop signal came.
struct StopRequested {
    int Signal = 0;
};

// Installs the handler for SIGTERM, SIGHUP and SIGINT; a signal the program was started with
// ignored (SIGINT and SIGHUP under nohup, or started in the background) stays ignored.
void InstallStopSignals();

// What the handler does: notes the signal (the first one counts).
void RequestStop(int signal);

// The signal noted, 0 when none came.
int StopSignal();

// Throws StopRequested when a signal was noted and not yet acted on. Thrown once: the program
// is ending from then on, and its last waits (the display given back) go on quietly.
void CheckStopRequest();

// While the editor watches a program of its own (platform/ChildProgram.h), Ctrl-C is meant for
// that program: from the construction of this guard to its end a SIGINT noted is not acted on
// by the waits, and TakeInterrupt hands it to the editor, which stops the program.
class InterruptsForWatchedProgram {
  public:
    InterruptsForWatchedProgram();
    ~InterruptsForWatchedProgram();
    InterruptsForWatchedProgram(const InterruptsForWatchedProgram&) = delete;
    InterruptsForWatchedProgram& operator=(const InterruptsForWatchedProgram&) = delete;
};

// True when the signal noted is SIGINT, which is then forgotten.
bool TakeInterrupt();

// Forgets the signal noted (a new session in the same process, as in tests).
void ClearStopRequest();

// While a child program of the editor runs, Ctrl-C in the terminal is the child's alone: the
// editor ignores SIGINT from the construction of this guard to its end, as system() does, and
// gives its own handling back afterwards.
class InterruptsToChild {
  public:
    InterruptsToChild();
    ~InterruptsToChild();
    InterruptsToChild(const InterruptsToChild&) = delete;
    InterruptsToChild& operator=(const InterruptsToChild&) = delete;

  private:
    struct sigaction saved_ {};
};

// In a child between fork and exec: SIGINT back to its default, unless the editor itself was
// started with it ignored. Only async-signal-safe calls.
void ResetSignalsForChild();

}  // namespace tavrok
