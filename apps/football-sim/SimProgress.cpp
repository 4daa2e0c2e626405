/*
 * Keeps a count of ended seeds and redraws one status line in place; SeedEnded changes just the
 * count, so a Show must follow it for the new figure to appear.
 */
#include "apps/football-sim/SimProgress.h"

#include <unistd.h>

#include <cstdio>

namespace footballsim {

SimProgress::SimProgress(int64_t seeds)
    : onTerminal_(isatty(STDERR_FILENO) == 1), seeds_(seeds), start_(std::chrono::steady_clock::now()) {}

void SimProgress::SeedEnded() { ++ended_; }

void SimProgress::Clear() {
    // Without a drawn line nothing is written, which keeps control codes out of redirected output.
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

void SimProgress::Show() {
    if (!onTerminal_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double perSecond = seconds > 0.0 ? static_cast<double>(ended_) / seconds : 0.0;
    std::fprintf(stderr, "\r%lld of %lld seeds, %.1f matches/s\033[K", static_cast<long long>(ended_),
                 static_cast<long long>(seeds_), perSecond);
    std::fflush(stderr);
    shown_ = true;
}

}  // namespace footballsim
