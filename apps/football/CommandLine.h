#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/football/ScreenTaps.h"

namespace football {

struct PlayOptions {
    static constexpr int kDefaultHeadlessFrames = 600;
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // The window's sides in pixels lie in this range.
    static constexpr int kSmallestSide = 160;
    static constexpr int kLargestSide = 8192;

    bool headless = false;
    // Frames to run; a window runs until it is closed when none is given, a headless run 600.
    std::optional<int> frames;
    // Seconds per frame on virtual time: of headless runs, and of the frames of a screenshot.
    float frameLength = 1.0f / 60.0f;
    std::optional<int32_t> seed;
    // Where the store keeps its file; empty for the user's data folder.
    std::string dataDir;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    // The host reports a TV box: the game is played with keys or a game pad.
    bool tv = false;
    // Shows the frame rate in the window's top-left corner.
    bool fps = false;
    // Renders the frames, writes the last one to this PNG file and quits.
    std::string screenshot;
    // SDL game-controller mappings to add to SDL's own; empty for the file beside the program.
    std::string controllerMappings;
    // Taps on the screens of a headless run.
    std::vector<ScreenTap> taps;
    bool help = false;
    bool version = false;

    int HeadlessFrames() const { return frames.value_or(kDefaultHeadlessFrames); }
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
