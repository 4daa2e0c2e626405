#pragma once
// The run's replay setting, set once per run by the quality tier: replays are enabled, so the
// match logic's random source and the replay's lists record. It sits below the pitch, which gives
// it under its own name (SoccerPitch::enablePlayingBack), so that the framework and the replay
// read it without the pitch.

struct PlayingBackSetting {
    static inline bool enablePlayingBack = true;
};
