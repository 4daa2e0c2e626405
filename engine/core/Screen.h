#pragma once
// The device's screen as plain settable values. The backend sets the size at start-up; the game
// reads it (and sets the sleep time-out).

namespace engine {

struct Screen {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    static inline int width = 800;
    static inline int height = 480;
    static inline float dpi = 160.0f;
    // Seconds without input before the screen dims, or one of the two values above.
    static inline int sleepTimeout = kSystemSleepSetting;
};

}  // namespace engine
