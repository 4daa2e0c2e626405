#pragma once
// How far a --seeds run has come, on standard error when it is a terminal: one line, "12 of 1000
// seeds, 3.4 matches/s", drawn again as each seed ends and taken off before anything else is
// printed on either output. Elsewhere (a file, a pipe) it prints nothing.

#include <chrono>
#include <cstdint>

namespace footballsim {

class SimProgress {
public:
    explicit SimProgress(int64_t seeds);

    // One more seed has ended.
    void SeedEnded();
    // Takes the line off, before other output.
    void Clear();
    // Draws the line again.
    void Show();

private:
    bool onTerminal_ = false;
    bool shown_ = false;
    int64_t seeds_ = 0;
    int64_t ended_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace footballsim
