#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace football {

struct PlayOptions {
    static constexpr int kDefaultFrames = 600;

    bool headless = false;
    int frames = kDefaultFrames;
    float frameLength = 1.0f / 60.0f;
    std::optional<int32_t> seed;
    // Where the store keeps its file; empty for the user's data folder.
    std::string dataDir;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    std::optional<PlayOptions> options;
    // Why the command line was refused, when it was.
    std::string error;
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace football
