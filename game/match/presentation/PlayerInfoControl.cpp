/*
 * Keeps a name label and a pass bar above the head of one player, currentPlayer, which both share,
 * so showing either for another player moves both. The show calls activate the object and place it
 * at once; OnFrame then follows the head, fills the bar and advances the label's state when its
 * timer ends. Visibility has two layers: an active object counts as shown, while its textures and
 * texts are switched off whenever the head cannot be projected and on again when it can.
 */
#include "game/match/presentation/PlayerInfoControl.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/ClipAlpha.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/ui/framework/GUITextureScale.h"

namespace {

using engine::Vector3;

// How long the label stays at full colour after appearing, before the timer is looked at again.
constexpr float kShowingTime = 1.0f;
constexpr float kNameRaise = 0.02f;
constexpr float kPassRaise = 0.1f;

// Enables or disables every drawn texture and text of the object and its children.
void SetDrawablesEnabled(engine::Object& object, bool enabled) {
    for (engine::ScreenTexture* texture : object.GetAll<engine::ScreenTexture>()) texture->SetEnabled(enabled);
    for (engine::TextLabel* label : object.GetAll<engine::TextLabel>()) label->SetEnabled(enabled);
    for (engine::Object* child : object.Children()) SetDrawablesEnabled(*child, enabled);
}

// Moves the object to the viewport point, keeping its own z (its drawing order).
void PlaceAt(engine::Object& object, const Vector3& point) {
    object.GetTransform().SetPosition({point.x, point.y, object.GetTransform().Position().z});
}

}  // namespace

// Runs once, so later changes to the scalers, the arrow or the screen's height are not picked up.
void PlayerInfoControl::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (guiScaleName) halfAreaName = guiScaleName->GetHalfWidthAndHeight();
    if (guiScalePass) halfAreaPass = guiScalePass->GetHalfWidthAndHeight();
    nameStartOffsetPos = {-halfAreaName.x, kNameRaise, 0.0f};
    passStartOffsetPos = {-halfAreaPass.x, kPassRaise, 0.0f};
    // The full rectangle must be saved before SetPassWidth first narrows the bar, or its full
    // width would be lost.
    if (guiPassStrength) passStartRect = passTempleRect = guiPassStrength->PixelInset();
    // A negative inset means that the arrow hangs below the label: -18 pixels on a screen 720 high
    // gives 0.025. Zero or above counts as no depth.
    if (playerArrow) pointerDepth_ = std::max(0.0f, -playerArrow->PixelInset().y) / static_cast<float>(engine::Screen::height);
}

bool PlayerInfoControl::NameShown() const { return ObjectPlayerName && ObjectPlayerName->ActiveSelf(); }

bool PlayerInfoControl::PassShown() const { return guiPassStrength && guiPassStrength->Owner().ActiveSelf(); }

// The point may be written even when the result is false, so callers use it on true alone.
bool PlayerInfoControl::HeadInView(Vector3& viewportPoint) const {
    if (renderCamera == nullptr || currentPlayer == nullptr || currentPlayer->headTransform == nullptr) return false;
    viewportPoint = renderCamera->WorldToViewport(currentPlayer->headTransform->GetTransform().Position());
    if (viewportPoint.z <= 0.0f) return false;
    viewportPoint = KeptOnScreen(viewportPoint);
    return true;
}

// With half heights of 0.03 for the label and 0.01 for the bar, the reach above the head is the
// larger of 0.08 and 0.12, so a screenTop of 1 holds the head at 0.88 or lower. std::clamp needs
// its lower bound no higher than its upper, so the half width must not exceed 0.5 and the height
// must fit below screenTop.
Vector3 PlayerInfoControl::KeptOnScreen(Vector3 head) const {
    const float halfWidth = std::max(halfAreaName.x, halfAreaPass.x);
    const float below = nameStartOffsetPos.y - pointerDepth_;
    const float above = std::max(nameStartOffsetPos.y + 2.0f * halfAreaName.y, passStartOffsetPos.y + 2.0f * halfAreaPass.y);
    head.x = std::clamp(head.x, halfWidth, 1.0f - halfWidth);
    head.y = std::clamp(head.y, -below, screenTop - above);
    return head;
}

// Acts on changes alone, which relies on the drawables starting enabled, as drawn_ does. Coming
// back into view enables every texture and text below both objects, including one that was
// switched off separately.
void PlayerInfoControl::SetDrawn(bool drawn) {
    if (drawn == drawn_) return;
    drawn_ = drawn;
    if (ObjectPlayerName) SetDrawablesEnabled(*ObjectPlayerName, drawn);
    if (guiPassStrength) SetDrawablesEnabled(guiPassStrength->Owner(), drawn);
}

void PlayerInfoControl::PlaceName(const Vector3& head) {
    if (ObjectPlayerName) PlaceAt(*ObjectPlayerName, head + nameStartOffsetPos);
}

void PlayerInfoControl::PlacePass(const Vector3& at) {
    if (guiPassStrength) PlaceAt(guiPassStrength->Owner(), at);
}

void PlayerInfoControl::SetPassWidth(float width) {
    // Starts from the saved rectangle each time, so that position and height never drift.
    passTempleRect = passStartRect;
    passTempleRect.width = width;
    if (guiPassStrength) guiPassStrength->SetPixelInset(passTempleRect);
}

void PlayerInfoControl::TintLabelTextures(float alpha) {
    for (engine::ScreenTexture* texture : LabelTextures())
        if (texture) texture->SetTint({0.5f, 0.5f, 0.5f, alpha});
}

void PlayerInfoControl::RunAppearClips(bool run) {
    for (engine::ScreenTexture* texture : LabelTextures()) {
        if (texture == nullptr) continue;
        if (auto* animation = texture->Owner().Get<engine::animation::AnimationComponent>()) animation->SetEnabled(run);
        if (auto* alpha = texture->Owner().Get<engine::ClipAlpha>()) alpha->SetEnabled(run);
    }
}

void PlayerInfoControl::PlayAppear() {
    RunAppearClips(true);
    float length = 0.0f;
    for (engine::ScreenTexture* texture : LabelTextures()) {
        auto* animation = texture ? texture->Owner().Get<engine::animation::AnimationComponent>() : nullptr;
        if (animation == nullptr || !animation->Clips().HasClip(AppearClipName)) continue;
        engine::animation::ClipPlayer& clips = animation->Clips();
        clips.Stop(AppearClipName);
        clips.SetSpeed(AppearClipName, AppearClipSpeed);
        clips.Play(AppearClipName);
        length = clips.Length(AppearClipName);
    }
    // The factor 2 matches AppearClipSpeed: at half speed a 0.4 s clip takes 0.8 s, so the two
    // must change together. If no texture has the clip, the period is zero.
    timeRegulator.ResetPeriodTime(2.0f * length);
}

void PlayerInfoControl::ShowPlayerName(Player* player) {
    if (player == nullptr) return;
    Prepare();
    currentPlayer = player;
    if (ObjectPlayerName) ObjectPlayerName->SetActive(true);
    const MyPlayerBase* entity = player->m_player;
    if (entity && playerStandGUI) {
        const int line = static_cast<int>(entity->FourPosition());
        if (line >= 0 && line < static_cast<int>(GUIPlayerStand.size()))
            playerStandGUI->SetTexture(GUIPlayerStand[static_cast<size_t>(line)]);
    }
    if (entity && playerNameAndNumber) {
        const PlayerInfo& info = entity->m_dMyPlayerBaseData.m_PlayerInfo;
        playerNameAndNumber->SetText(info.playerStand + " " + info.playerName);
    }
    // Placed now instead of at the next OnFrame, so the label does not appear for a frame over the
    // previous player.
    Vector3 head;
    const bool inView = HeadInView(head);
    SetDrawn(inView);
    if (inView) PlaceName(head);
    passProgress = 0.0f;
    SetPassWidth(0.0f);
    TintLabelTextures(0.0f);
    PlayAppear();
    showingState = ShowName::Appear;
}

void PlayerInfoControl::ShowPlayerPass(Player* player) {
    Prepare();
    passProgress = 0.0f;
    SetPassWidth(0.0f);
    if (player == nullptr) return;
    currentPlayer = player;
    if (guiPassStrength) guiPassStrength->Owner().SetActive(true);
    Vector3 head;
    const bool inView = HeadInView(head);
    SetDrawn(inView);
    // The first placement also raises the bar by the label's offset, as the game always did.
    if (inView) PlacePass(head + nameStartOffsetPos + passStartOffsetPos);
}

void PlayerInfoControl::SetShowPassProgress(float progress) {
    // NaN is turned into an empty bar, since it would otherwise reach the pixel width. The value
    // shows at the next OnFrame: 0.25 of an 80-pixel bar draws 20 pixels.
    passProgress = std::isnan(progress) ? 0.0f : engine::Mathf::Clamp01(progress);
}

void PlayerInfoControl::DisablePassShow() {
    passProgress = 0.0f;
    SetPassWidth(0.0f);
    if (guiPassStrength) guiPassStrength->Owner().SetActive(false);
}

void PlayerInfoControl::DisableName() {
    if (ObjectPlayerName) ObjectPlayerName->SetActive(false);
}

void PlayerInfoControl::DisableNameAndPass() {
    DisablePassShow();
    DisableName();
}

// The label's timer is checked even while the head is out of view, so appearing still ends on
// time. Showing has no branch of its own: the label stays until it is disabled or showingState is
// set to Disappear.
void PlayerInfoControl::OnFrame() {
    if (currentPlayer == nullptr) return;
    const bool name = NameShown();
    const bool pass = PassShown();
    if (!name && !pass) return;
    Vector3 head;
    const bool inView = HeadInView(head);
    SetDrawn(inView);
    if (name) {
        if (inView) PlaceName(head);
        if (showingState == ShowName::Appear && timeRegulator.IsTimeEnd()) {
            // The clips are switched off before the tint is set, leaving the settled alpha to the
            // next line.
            RunAppearClips(false);
            TintLabelTextures(0.5f);
            timeRegulator.ResetPeriodTime(kShowingTime);
            showingState = ShowName::Showing;
        } else if (showingState == ShowName::Disappear && timeRegulator.IsTimeEnd()) {
            DisableName();
        }
    }
    if (pass) {
        if (inView) PlacePass(head + passStartOffsetPos);
        SetPassWidth(passStartRect.width * passProgress);
    }
}
