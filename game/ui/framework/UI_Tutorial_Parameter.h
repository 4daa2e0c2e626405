#pragma once
// The tutorial overlay's hint record: the layout of the dimming, the areas left clear, the text
// and the finger, circle, frame and arrows. Positions are fractions of the screen from its
// lower-left corner.

#include "engine/core/Vector3.h"

enum class UITurialShowMode : int {
    ShowOneArea = 0,
    ShowTwoArea_TopAndDown = 1,
    ShowTwoArea_LeftAndRight = 2,
    ShowNullArea = 3,
};

// One hint. It lives for the run and keeps what the last hint wrote, a swap of the areas made by
// a two-area layout included.
struct UI_Tutorial_Parameter {
    static constexpr float kBackAlpha = 0.72f;

    UITurialShowMode CurrentShowMode = UITurialShowMode::ShowOneArea;
    engine::Vector2 ShowingArea1LeftDownPosition;
    engine::Vector2 ShowingArea1RightTopPosition;
    engine::Vector2 ShowingArea2LeftDownPosition;
    engine::Vector2 ShowingArea2RightTopPosition;
    // The hint's row of StringName::PromptTutorials.
    int textNumber = 0;
    engine::Vector2 textPosition;
    float guiBackAlpha = kBackAlpha;
    // Set when the overlay has been laid out; the finger step takes it.
    bool ReShowFingerShow = false;
    bool FingerShow = false;
    // 1 a tap, 2 a move right, 3 and 4 curved moves.
    int FingerAnimationType = 0;
    engine::Vector2 FingerPosition;
    bool CircleShow = false;
    engine::Vector2 CirclePosition;
    bool BlueFrameShow = false;
    engine::Vector2 BlueFrameLeftDownPosition;
    engine::Vector2 BlueFrameRightTopPosition;
    bool ArrowCurveShow = false;
    engine::Vector2 ArrowCurvePosition;
    bool ArrowStraightShow = false;
    engine::Vector2 ArrowStraightPosition;
};
