/*
 * Carries a stop signal from the handler to ordinary code: the handler stores its number, and
 * CheckStopRequest later turns that into an exception. A second flag records that the exception
 * was thrown, so it is not repeated until ClearStopRequest resets both. The two guards change who
 * gets SIGINT while another program runs.
 */
#include "platform/StopSignals.h"

#include <initializer_list>

namespace tavrok {

namespace {

volatile sig_atomic_t noted = 0;
volatile sig_atomic_t actedOn = 0;
bool interruptsIgnoredAtStart = false;
bool interruptsForWatched = false;

void NoteSignal(int signal) { RequestStop(signal); }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in a system call returns early, so the note is seen at once.
    action.sa_flags = 0;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_IGN) {
            if (signal == SIGINT) interruptsIgnoredAtStart = true;
            continue;
        }
        sigaction(signal, &action, nullptr);
    }
}

void RequestStop(int signal) {
    if (noted == 0) noted = signal;
}

int StopSignal() { return noted; }

void CheckStopRequest() {
    if (noted == 0 || actedOn != 0) return;
    // The note stays and actedOn stays 0, so TakeInterrupt can still claim it. A noted SIGTERM
    // passes this line and throws.
    if (noted == SIGINT && interruptsForWatched) return;
    actedOn = 1;
    throw StopRequested{noted};
}

InterruptsForWatchedProgram::InterruptsForWatchedProgram() { interruptsForWatched = true; }

InterruptsForWatchedProgram::~InterruptsForWatchedProgram() { interruptsForWatched = false; }

bool TakeInterrupt() {
    if (noted != SIGINT || actedOn != 0) return false;
    noted = 0;
    return true;
}

void ClearStopRequest() {
    noted = 0;
    actedOn = 0;
}

InterruptsToChild::InterruptsToChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_);
}

InterruptsToChild::~InterruptsToChild() { sigaction(SIGINT, &saved_, nullptr); }

// Exec puts handlers back to the default but keeps ignored signals ignored, so without this a
// child forked under InterruptsToChild would inherit the ignored SIGINT.
void ResetSignalsForChild() {
    if (interruptsIgnoredAtStart) return;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGINT, &standard, nullptr);
}

}  // namespace tavrok
