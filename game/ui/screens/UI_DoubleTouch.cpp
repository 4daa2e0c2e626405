/*
 * Passes the touch pad's two buttons on to the input entity and draws the stick. The first frame
 * measures the stick's pictures, centres them and saves the places InitRockPosition returns to;
 * SetRockPosition then moves the knob with the radius and screen ratio fixed in that frame.
 * MyUpdate steps the buttons, then compares possession with isAttack, which records the captions
 * last chosen.
 */
#include "game/ui/screens/UI_DoubleTouch.h"

#include <cmath>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "game/control/input/InputEntity.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/GUITextureScaleQuare.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

// Moves the picture so that its texture's centre is at `centre` (z kept).
void CentreOn(engine::Object* picture, GUITextureScaleQuare* fit, engine::Vector2 centre) {
    // The move is the gap between the wanted and the present centre, so the picture's own origin
    // need not be its centre. With the origin at x 0.10, the centre at 0.15 and a target of 0.25,
    // the origin goes to 0.20.
    if (picture == nullptr || fit == nullptr) return;
    engine::Transform& transform = picture->GetTransform();
    const engine::Vector3 at = fit->getCenterPos();
    const engine::Vector3 position = transform.Position();
    transform.SetPosition({position.x + centre.x - at.x, position.y + centre.y - at.y, position.z});
}

}  // namespace

void UI_DoubleTouch::OnCreated() {
    UIScreenPattern::OnCreated();
    AddMessageHandler("AButtonOnClicked", [this](const engine::MessageArg& arg) {
        // A click message that carries no float is still a click and is passed on with a time of
        // 0.
        const float* time = std::get_if<float>(&arg);
        AButtonOnClicked(time != nullptr ? *time : 0.0f);
    });
    AddMessageHandler("BButtonOnClicked", [this](const engine::MessageArg&) { BButtonOnClicked(); });
}

void UI_DoubleTouch::OnShow(const UIShowArguments&) {
    // MyUpdate changes the captions only when possession differs from isAttack, so the flag is
    // reset together with the captions it stands for.
    isAttack = true;
    SetActive(nameSwitch, false);
    SetActive(nameSlide, false);
    if (AndroidZandorInteract::IsTVModeGame) SetActive(objectIJC, false);
}

void UI_DoubleTouch::OnFirstFrame() {
    if (rockBackScale != nullptr) rockBackHalfVec = rockBackScale->GetHalfWidthAndHeight();
    if (rockButtonScale != nullptr) rockButtonHalfVec = rockButtonScale->GetHalfWidthAndHeight();
    // Must come before the two positions are saved below, or InitRockPosition would put the stick
    // back where the template had it instead of at its centred place.
    SetRockStartPosition(RockStartPosition);
    if (rockBack != nullptr) rockBackInitPos = rockBack->GetTransform().Position();
    if (rockButton != nullptr) rockButtonInitPos = rockButton->GetTransform().Position();
    // The whole-number sizes are converted before dividing, or 1280 by 720 would give 1 instead of
    // 1.78. A height of 0 gives the neutral ratio 1.
    widthRadioHeight = engine::Screen::height > 0
                           ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                           : 1.0f;
    if (rockBackScale != nullptr) GlobalDefine::SetRockButtonRadioWidth(rockBackHalfVec.x);
}

void UI_DoubleTouch::MyUpdate() {
    // The buttons are stepped before the early return below, so they keep working while no side
    // exists yet.
    if (btButtonA != nullptr) btButtonA->MyUpdate();
    if (btButtonB != nullptr) btButtonB->MyUpdate();
    // The user's side is read each time: a new match builds new sides under a pad that stays.
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    const SoccerTeam* blueTeam = pitch != nullptr ? pitch->GetBlueTeam() : nullptr;
    if (AndroidZandorInteract::IsTVModeGame || blueTeam == nullptr) return;
    const bool inControl = blueTeam->InControl();
    if (inControl != isAttack) ShowCaptions(inControl);
}

void UI_DoubleTouch::ShowCaptions(bool attack) {
    isAttack = attack;
    SetActive(namePass, attack);
    SetActive(nameShoot, attack);
    SetActive(nameSwitch, !attack);
    SetActive(nameSlide, !attack);
}

void UI_DoubleTouch::SetRockStartPosition(engine::Vector2 relativityPosition) {
    CentreOn(rockBack, rockBackScale, relativityPosition);
    CentreOn(rockButton, rockButtonScale, relativityPosition);
    rockButtonStartPos = relativityPosition;
}

void UI_DoubleTouch::SetRockPosition(engine::Vector2 relPos, engine::Vector2 realDistance, bool out) {
    // Within the radius the knob is drawn at relPos itself. The length test also keeps a zero
    // distance from being divided by.
    engine::Vector2 knob = relPos;
    const float length = std::sqrt(realDistance.x * realDistance.x + realDistance.y * realDistance.y);
    if (out && length > 0.0f) {
        const float radius = GlobalDefine::rockButtonRadioWidth;
        // The distance is cut to a unit direction and stretched to the radius. The radius is a
        // fraction of the width, so the vertical part is multiplied by width over height: on 1280
        // by 720 a radius of 0.1 is 128 pixels sideways, and straight up 0.178 of the height,
        // again 128 pixels.
        knob = {rockButtonStartPos.x + realDistance.x / length * radius,
                rockButtonStartPos.y + realDistance.y / length * radius * widthRadioHeight};
    }
    CentreOn(rockButton, rockButtonScale, knob);
}

void UI_DoubleTouch::InitRockPosition() {
    if (rockBack != nullptr) rockBack->GetTransform().SetPosition(rockBackInitPos);
    if (rockButton != nullptr) rockButton->GetTransform().SetPosition(rockButtonInitPos);
}

void UI_DoubleTouch::ButtonAFirstTouch() { InputEntity::ButtonAFirstTouched(); }

void UI_DoubleTouch::ButtonAContinueTouched(float touchTime) { InputEntity::ButtonAContinueTouched(touchTime); }

void UI_DoubleTouch::ButtonAFinishedTouched() { InputEntity::ButtonAFinishedTouched(); }

void UI_DoubleTouch::AButtonOnClicked(float time) { InputEntity::ButtonAClicked(time); }

void UI_DoubleTouch::BButtonOnClicked() { InputEntity::ButtonBClicked(); }
