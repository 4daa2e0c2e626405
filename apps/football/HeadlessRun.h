#pragma once
// A run of the game on the headless backend, and what it did.

#include <cstddef>
#include <string>
#include <vector>

#include "apps/football/CommandLine.h"

namespace football {

struct HeadlessSummary {
    int frames = 0;
    float virtualSeconds = 0.0f;
    size_t objects = 0;  // in the scene at the last frame
    std::string scene;
    // The screens showing at the last frame.
    std::vector<std::string> screens;
    // The match at the last frame, when one was built.
    bool matchBuilt = false;
    int clockStage = 0;
    int blueGoals = 0;
    int redGoals = 0;
    int logicSteps = 0;
};

// Opens the saved game, runs the first start when it is due, starts the launch scene and runs the
// frames the options ask for (or until the game quits), with the taps they ask for.
HeadlessSummary RunHeadless(const PlayOptions& options);
std::string Describe(const HeadlessSummary& summary);

}  // namespace football
