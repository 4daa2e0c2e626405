#pragma once
// A run of the game in a window on the desktop backend, or, for a screenshot, on fixed frames
// that are drawn but need no display.

#include <optional>
#include <string>

#include "apps/football/CommandLine.h"

namespace football {

// The program's exit status, or nothing when no window (or offscreen drawing, for a screenshot)
// can be had; the reason is in the log and the caller runs headless instead.
std::optional<int> RunDesktop(const PlayOptions& options);

// The line that tells a player who asked for a window that the run goes on headless, and how he
// gets a window or a picture.
std::string NoWindowNotice();

}  // namespace football
