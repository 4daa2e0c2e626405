/*
 * Frames are tallied while timeLeft runs down, and the resulting rate stays on the label until the
 * next interval ends.
 */
#include "game/match/presentation/CalculateFrameRadio.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/FrameDrawing.h"

void CalculateFrameRadio::OnFrame() {
    timeLeft -= engine::Time::Delta();
    ++tempFrames;
    if (timeLeft > 0.0f) return;
    // 30 frames in 0.5 s give 60; time beyond the interval is not carried over.
    frames = static_cast<float>(tempFrames) / updateInterval;
    tempFrames = 0;
    timeLeft = updateInterval;
}

void CalculateFrameRadio::OnDrawImmediate() {
    char text[32];
    std::snprintf(text, sizeof text, "%g", frames);
    const float top = static_cast<float>(engine::Screen::height);
    engine::FrameDrawing::Label({0.0f, top - LabelSide, LabelSide, LabelSide}, text);
}
