/*
 * Turns a text row number into a request to the screen manager. Show finds the row in the table,
 * sends a message whose write calls Fill on the overlay's record, then reports the hint to the
 * match's event log. Hide sends the closing request. Nothing is remembered between calls, so
 * showing a second hint needs no Hide first as far as this code goes.
 */
#include "game/match/pitch/MatchTutorialHints.h"

#include <string>

#include "engine/core/Log.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/PitchPresentation.h"

namespace {

using engine::Vector2;
using Mode = UITurialShowMode;
using H = MatchTutorialHints;

constexpr int kTap = 1;

}  // namespace

void MatchTutorialHint::Fill(UI_Tutorial_Parameter& record) const {
    record.CurrentShowMode = mode;
    // An unset area is skipped, not cleared: row 20 writes the joystick as area 1 and leaves area
    // 2 as it was.
    if (area1) {
        record.ShowingArea1LeftDownPosition = area1->leftDown;
        record.ShowingArea1RightTopPosition = area1->rightTop;
    }
    if (area2) {
        record.ShowingArea2LeftDownPosition = area2->leftDown;
        record.ShowingArea2RightTopPosition = area2->rightTop;
    }
    record.textNumber = text;
    record.textPosition = textAt;
    record.guiBackAlpha = MatchTutorialHints::kBackAlpha;
    record.FingerShow = finger;
    record.FingerAnimationType = fingerAnimation;
    record.FingerPosition = fingerAt;
    // No hint uses these marks, yet each is written, so that nothing left in the record from
    // another use shows beside the hint.
    record.CircleShow = false;
    record.CirclePosition = {};
    record.BlueFrameShow = false;
    record.BlueFrameLeftDownPosition = {};
    record.BlueFrameRightTopPosition = {};
    record.ArrowCurveShow = false;
    record.ArrowCurvePosition = {};
    record.ArrowStraightShow = false;
    record.ArrowStraightPosition = {};
}

// Built on the first call and constant afterwards, so the reference stays valid. The rows run from
// 19 to 25 without duplicates, which lets Show stop at its first match.
const std::array<MatchTutorialHint, 7>& MatchTutorialHints::Table() {
    static const std::array<MatchTutorialHint, 7> hints{{
        {19, Mode::ShowTwoArea_TopAndDown, H::kButtonB, H::kButtonA, {0.31f, 0.09f}, true, kTap, {0.8f, -0.02f}},
        {20, Mode::ShowOneArea, H::kJoystick, std::nullopt, {0.15f, 0.39f}, false, 0, {0.17f, 0.15f}},
        {21, Mode::ShowOneArea, H::kButtonA, std::nullopt, {0.48f, 0.25f}, true, kTap, {0.8f, -0.02f}},
        {22, Mode::ShowTwoArea_LeftAndRight, H::kButtonB, H::kJoystick, {0.46f, 0.18f}, true, kTap, {0.9f, 0.17f}},
        {23, Mode::ShowOneArea, H::kButtonA, std::nullopt, {0.47f, 0.1f}, true, kTap, {0.8f, -0.02f}},
        {24, Mode::ShowOneArea, H::kButtonB, std::nullopt, {0.25f, 0.17f}, true, kTap, {0.9f, 0.17f}},
        {25, Mode::ShowNullArea, std::nullopt, std::nullopt, {0.04f, 0.32f}, false, 0, {0.0f, 0.0f}},
    }};
    return hints;
}

void MatchTutorialHints::Show(int text) {
    for (const MatchTutorialHint& hint : Table()) {
        if (hint.text != text) continue;
        // The hint is captured by value, so the message carries its own copy, whenever the overlay
        // runs the write.
        PitchPresentation::Screen(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_Tutorial,
                                  TutorialHintWrite([hint](UI_Tutorial_Parameter& record) { hint.Fill(record); }));
        MatchEventLog::Report({"tutorial", {{"hint", text}}});
        return;
    }
    engine::Log::Error("Tutorial match: no hint with text row " + std::to_string(text));
}

void MatchTutorialHints::Hide() {
    PitchPresentation::Screen(UI_Manage_Message::UMM_Hide_Tutorial, UI_Manage_Message::UMM_NULL);
}
