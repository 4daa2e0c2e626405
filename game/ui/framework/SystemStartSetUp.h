#pragma once
// The start-up of the game: the quality tier, chosen once per run from the screen height. It sets
// the engine's drawing quality, frame rate and physics step, and the class-wide switches of the
// match controller (replays, steps per frame, back numbers, player bodies, shadows, the net, the
// follow-ball field of view) and of the screen manager (which chooser screens to use).

class SystemStartSetUp {
public:
    static void SetQualityTier(int screenHeight);
};
