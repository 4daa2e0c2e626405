#pragma once
// A frame-rate counter: it counts the frames of each half second of scaled frame time and draws
// frames per second in the screen's top-left corner. Nothing in the game creates it; the game's
// --fps flag adds it. At time scale 0 it keeps counting frames but its clock stands, so the value
// shown stays until play resumes.

#include "engine/core/Component.h"

class CalculateFrameRadio : public engine::Component {
public:
    // The label's rectangle: 100 × 100 pixels from the screen's top-left corner.
    static constexpr float LabelSide = 100.0f;

    float updateInterval = 0.5f;
    // The value shown.
    float frames = 0.0f;
    int tempFrames = 0;
    float timeLeft = 0.0f;

protected:
    void OnFirstFrame() override { timeLeft = updateInterval; }
    void OnFrame() override;
    void OnDrawImmediate() override;
};
