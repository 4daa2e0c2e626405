#pragma once
// football-sim's answer to Ctrl-C and SIGTERM. The signal is only noted: the run stops at its next
// frame (a --seeds run at once, after its children), removes its temporary folders and exits with
// 128 + the signal's number, 130 for SIGINT and 143 for SIGTERM. A --seeds run names its children
// here, and each is sent the signal the run caught, whether it started before or after it came.

#include <sys/types.h>

#include <string>

namespace footballsim::SimSignals {

// Catches SIGINT and SIGTERM from now on; a call blocked in the kernel returns early when one
// comes (waitpid with EINTR).
void Catch();
// The signal caught, or 0.
int Caught();
// The exit code of a run that did not finish: 128 + the caught signal, or 1 without one.
int ExitCode();
// "stopped by SIGINT", for the error line.
std::string Why();

// Holds SIGINT and SIGTERM back while a child is started and named: one that comes meanwhile is
// caught as the guard goes, in the parent and in the child alike.
class HoldBack {
public:
    HoldBack();
    ~HoldBack();
    HoldBack(const HoldBack&) = delete;
    HoldBack& operator=(const HoldBack&) = delete;
};

// The child is sent each signal caught from now on (and the one caught already, if any); at most
// 256 children at once, as many as --jobs allows.
void Name(pid_t child);
// The child has been waited for.
void Forget(pid_t child);
// In a new child process: its parent's children are not its own.
void Started();

}  // namespace footballsim::SimSignals
