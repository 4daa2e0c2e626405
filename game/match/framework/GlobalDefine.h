#pragma once
// Class-wide constants of the game (mathematical, physical, team size, touch and stick thresholds,
// the reference screen) and the screen helpers of the input layer. Screen coordinates are pixels;
// screen fractions are pixels divided by the screen's width or height.

#include "engine/core/Vector3.h"

class GlobalDefine {
public:
    static constexpr float ForceMinFloat = 0.01f;
    static constexpr float velocityMinFloat = 0.01f;
    // Deliberately the short value, as every rule of the game was tuned with it.
    static constexpr float PI = 3.14159f;
    static constexpr float TwoPi = PI * 2.0f;
    static constexpr float HalfPi = PI * 0.5f;
    static constexpr float QuarterPi = PI * 0.25f;
    // Gravity in m/s^2.
    static constexpr float g = 9.81f;
    static constexpr float e = 2.718f;

    // Players per side.
    static constexpr int TeamMatesNumber = 11;
    static constexpr int MaxSumPlayers = 100;

    static constexpr float TouchFingerMinDis = 0.1f;
    static constexpr float TouchFingerXDis = 0.1f;
    static constexpr float TouchFingerSampling = 0.03f;
    static constexpr float TouchFingerMinActLength = 0.1f;

    // The stick's radius as a fraction of the screen width, and its square: a squared displacement
    // beyond it counts as pushed out. The match pad sets both through SetRockButtonRadioWidth.
    static inline float rockButtonRadioWidth = 0.06f;
    static inline float rockButtonRadioWidthSqr = rockButtonRadioWidth * rockButtonRadioWidth;
    static void SetRockButtonRadioWidth(float width) {
        rockButtonRadioWidth = width;
        rockButtonRadioWidthSqr = width * width;
    }
    // Squared displacement (in screen widths) above which the stick counts as deflected at all.
    static constexpr float rockButtonRadioSensitiveSqr = 9e-4f;

    // Dots per inch taken when the screen reports none.
    static constexpr float DEAULT_SCREEN_DPI = 235.3703f;
    static constexpr float STANDARD_SCREEN_WIDETH = 800.0f;
    static constexpr float STANDARD_SCREEN_HEIGHT = 480.0f;
    // Set by init: height / width, width / height, and the screen's size against the reference
    // screen, by which the screen-space widgets scale themselves.
    static inline float heighWidthRadio = 0.0f;
    static inline float widthHeightRadio = 0.0f;
    static inline engine::Vector2 screenScale;
    static inline bool hasInit = false;
    // A finger-direction component below this counts as zero.
    static constexpr float singerRelLength = 1e-4f;

    // A new touch at screen fractions x <= leftAreaForRock and y <= topAreaForRock (y up from the
    // bottom edge) takes the stick; a held stick touch keeps driving it within the move bounds.
    static constexpr float leftAreaForRock = 0.5f;
    static constexpr float topAreaForRock = 0.8f;
    static constexpr float leftMoveAreaForRock = 1.0f;
    static constexpr float topMoveAreaForRock = 1.0f;
    // Seconds of holding button A for a full-strength kick.
    static constexpr float buttonATouchedMaxTime = 1.4f;

    // Takes the screen's ratios and scale, once per run: later calls keep the first screen's values.
    static void init();
    // A window resized: takes the ratios and scale of the screen as it now is.
    static void TakeTheResizedScreen();
    // The screen's dots per inch, or DEAULT_SCREEN_DPI when it reports none.
    static float GetDPI();
    // A length in pixels as inches.
    static float GetActualLength(float pixLength);
    static engine::Vector2 GetScreenRelatively(const engine::Vector2& screenPixPos);
    static float GetScreenRelativelyLength(const engine::Vector2& screenVec);
    // A vector of screen fractions with both axes in units of the screen's width.
    static engine::Vector2 GetRealDistanceWidthNoChange(const engine::Vector2& realPos);
    // The compass angle of a finger movement given in screen fractions: degrees clockwise from
    // screen-up, in [0, 360).
    static float GetFingerRelativeAngle(const engine::Vector2& fingerDirection);
    // The same for a movement given in pixels.
    static float GetFingerPixelAngle(const engine::Vector2& fingerDirection);
};
