#include "apps/football-sim/SimSignals.h"

#include <errno.h>
#include <signal.h>

namespace footballsim::SimSignals {

namespace {

// As many children as --jobs allows.
constexpr int kMostChildren = 256;

static_assert(sizeof(pid_t) <= sizeof(sig_atomic_t), "a child's id is stored where the handler reads it");

volatile sig_atomic_t caught = 0;
// The running children, 0 for a free place.
volatile sig_atomic_t children[kMostChildren] = {};

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void Note(int signal) {
    const int savedErrno = errno;
    if (caught == 0) caught = signal;
    for (int i = 0; i < kMostChildren; ++i) {
        if (children[i] > 0) kill(static_cast<pid_t>(children[i]), signal);
    }
    errno = savedErrno;
}

}  // namespace

void Catch() {
    struct sigaction action {};
    action.sa_handler = &Note;
    action.sa_mask = StopSignals();
    // No SA_RESTART: a wait for a child returns when the signal comes.
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        // A signal the run was started with ignored (a job in the background of a script) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int Caught() { return caught; }

int ExitCode() { return caught != 0 ? 128 + caught : 1; }

std::string Why() {
    return std::string("stopped by ") + (caught == SIGINT ? "SIGINT" : caught == SIGTERM ? "SIGTERM" : "a signal");
}

HoldBack::HoldBack() {
    const sigset_t set = StopSignals();
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

HoldBack::~HoldBack() {
    const sigset_t set = StopSignals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void Name(pid_t child) {
    if (caught != 0) kill(child, caught);
    for (int i = 0; i < kMostChildren; ++i) {
        if (children[i] != 0) continue;
        children[i] = child;
        return;
    }
}

void Forget(pid_t child) {
    for (int i = 0; i < kMostChildren; ++i) {
        if (children[i] == child) children[i] = 0;
    }
}

void Started() {
    for (int i = 0; i < kMostChildren; ++i) children[i] = 0;
}

}  // namespace footballsim::SimSignals
