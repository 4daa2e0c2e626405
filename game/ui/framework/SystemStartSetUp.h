#pragma once
// The start-up of the game, on the launch scene. When created it chooses the quality tier, once
// per run, from the screen height: the engine's drawing quality, frame rate and physics step,
// and the class-wide switches of the match controller (replays, steps per frame, back numbers,
// player bodies, shadows, the net, the follow-ball field of view) and of the screen manager
// (which chooser screens to use). At its first frame it keeps the screen from sleeping.

#include "engine/core/Component.h"

class SystemStartSetUp : public engine::Component {
public:
    static void SetQualityTier(int screenHeight);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};
