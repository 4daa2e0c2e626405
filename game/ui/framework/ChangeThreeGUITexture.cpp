/*
 * Slides up to five screen textures one place left or right, then deals the pictures of a ring out
 * to them again. Show has to come first: it takes the rest places and the two looks from the slots
 * as the template left them, and the other steps work from these. MoveLeft and MoveRight only set
 * the direction and the index. OnFrame then moves the slots until SlideEnded finds the neighbour
 * at the centre, and EndSlide puts them back at rest with the pictures of currentIndex.
 */
#include "game/ui/framework/ChangeThreeGUITexture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/SlideShading.h"

namespace {

// In C++ the remainder of a negative number is negative, so the ring is added and the remainder
// taken again: -1 gives 31, and 32 gives 0.
int InRing(int index) {
    const int ring = ChangeThreeGUITexture::kRing;
    return ((index % ring) + ring) % ring;
}

}  // namespace

// A list with fewer than five entries gives null for the places it lacks, so callers test the
// result. Only the upper end is checked; slot must not be negative.
engine::ScreenTexture* ChangeThreeGUITexture::Slot(int slot) const {
    return slot < static_cast<int>(guiTextures.size()) ? guiTextures[static_cast<size_t>(slot)] : nullptr;
}

void ChangeThreeGUITexture::Show(int index) {
    currentIndex = index;
    if (const engine::ScreenTexture* centre = Slot(kCentreSlot)) {
        srcColor = centre->Tint();
        srcRect = centre->PixelInset();
    }
    if (const engine::ScreenTexture* side = Slot(1)) {
        desColor = side->Tint();
        desRect = side->PixelInset();
    }
    for (int slot = 1; slot <= 3; ++slot)
        if (const engine::ScreenTexture* texture = Slot(slot)) initPosition[slot] = texture->GetTransform().LocalPosition();
    // Mirrors the centre in the side slot to get one equal step further out. With the centre at x
    // 0.5 and slot 1 at 0.3, slot 0 rests at 0.6 - 0.5 = 0.1; y goes the same way.
    initPosition[0] = initPosition[1] * 2.0f - initPosition[kCentreSlot];
    initPosition[4] = initPosition[3] * 2.0f - initPosition[kCentreSlot];
    SetItemsTexture(index);
    SetItemsTextureScale();
    // The seconds the left leg takes set the other speeds, so that both sides arrive together. A
    // left leg of 0.2 at 0.1 per second takes 2 seconds, so a right leg of 0.3 gets 0.15. A zero
    // leg or speed is not caught here; CanSlide finds it before a slide uses the results.
    const float stepTime = LeftLeg() / leftXMoveSpeed;
    rightXMoveSpeed = std::abs(initPosition[3].x - initPosition[kCentreSlot].x) / stepTime;
    leftYMoveSpeed = std::abs(initPosition[1].y - initPosition[kCentreSlot].y) / stepTime;
    rightYMoveSpeed = std::abs(initPosition[3].y - initPosition[kCentreSlot].y) / stepTime;
    currentMoveState = MoveState::Move_Stop;
}

// From rest, sliding left brings slot 3 to the centre, and it holds the next picture of the ring,
// hence + 1; 31 goes on to 0.
int ChangeThreeGUITexture::MoveLeft(int currentIndexTemp) {
    if (currentMoveState != MoveState::Move_Left) {
        currentMoveState = MoveState::Move_Left;
        currentIndexTemp = InRing(currentIndexTemp + 1);
    }
    currentIndex = currentIndexTemp;
    return currentIndex;
}

// The mirror of MoveLeft: slot 1 holds the picture before the centre one, so 0 becomes 0 + 32 - 1
// = 31.
int ChangeThreeGUITexture::MoveRight(int currentIndexTemp) {
    if (currentMoveState != MoveState::Move_Right) {
        currentMoveState = MoveState::Move_Right;
        currentIndexTemp = InRing(currentIndexTemp + kRing - 1);
    }
    currentIndex = currentIndexTemp;
    return currentIndex;
}

// Pictures and places change together: moving the pictures on by one while the slots jump back by
// one leaves the same picture in the centre. Index 0 gives slots 0 to 4 the pictures 30, 31, 0, 1
// and 2. A ring place beyond the end of textures gets a null texture.
void ChangeThreeGUITexture::SetItemsTexture(int Index) {
    const int centre = InRing(Index + kRing);
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::ScreenTexture* texture = Slot(slot);
        if (texture == nullptr) continue;
        const auto picture = static_cast<size_t>(InRing(centre + slot - kCentreSlot));
        texture->SetTexture(picture < textures.size() ? textures[picture] : nullptr);
        texture->GetTransform().SetLocalPosition(initPosition[slot]);
    }
}

// Shades by where the slots stand now, so it has to follow any change of their positions.
void ChangeThreeGUITexture::SetItemsTextureScale() {
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::ScreenTexture* texture = Slot(slot);
        if (texture == nullptr) continue;
        const float k = SlideShading::LegsFromCentre(texture->GetTransform().LocalPosition().x,
                                                     initPosition[kCentreSlot].x, LeftLeg(), RightLeg());
        SlideShading::Apply(*texture, SlideShading::LookAt(k, {srcColor, srcRect}, {desColor, desRect}));
    }
}

// Comparisons with NaN are false, so a NaN leg fails here as well as a zero or negative one.
bool ChangeThreeGUITexture::CanSlide() const {
    return LeftLeg() > 0.0f && RightLeg() > 0.0f && leftXMoveSpeed > 0.0f && std::isfinite(rightXMoveSpeed) &&
           std::isfinite(leftYMoveSpeed) && std::isfinite(rightYMoveSpeed);
}

// Watches the slot that is coming to the centre, passing it included, since a frame's step rarely
// lands exactly there. A missing slot counts as arrived; otherwise the slide would never end.
bool ChangeThreeGUITexture::SlideEnded() const {
    const float centre = initPosition[kCentreSlot].x;
    if (currentMoveState == MoveState::Move_Right) {
        const engine::ScreenTexture* slot = Slot(1);
        return slot == nullptr || slot->GetTransform().LocalPosition().x >= centre;
    }
    const engine::ScreenTexture* slot = Slot(3);
    return slot == nullptr || slot->GetTransform().LocalPosition().x <= centre;
}

void ChangeThreeGUITexture::OnFrame() {
    if (currentMoveState == MoveState::Move_Stop) return;
    if (!CanSlide()) {
        engine::Log::Warning("ChangeThreeGUITexture: the carousel cannot slide (a leg or leftXMoveSpeed is not above "
                             "0); it shows its next picture at once");
        EndSlide();
        return;
    }
    const float centre = initPosition[kCentreSlot].x;
    const float sign = currentMoveState == MoveState::Move_Right ? 1.0f : -1.0f;
    const float dt = engine::Time::Delta();
    for (engine::ScreenTexture* texture : guiTextures) {
        if (texture == nullptr) continue;
        engine::Vector3 position = texture->GetTransform().LocalPosition();
        // A slot moving towards the centre goes down, one moving away goes up.
        if (position.x < centre) {
            position.x += sign * leftXMoveSpeed * dt;
            position.y -= sign * leftYMoveSpeed * dt;
        } else {
            position.x += sign * rightXMoveSpeed * dt;
            position.y += sign * rightYMoveSpeed * dt;
        }
        texture->GetTransform().SetLocalPosition(position);
    }
    if (SlideEnded())
        EndSlide();
    else
        SetItemsTextureScale();
}

// Setting the exact rest places also drops whatever the last frame's step overshot.
void ChangeThreeGUITexture::EndSlide() {
    currentMoveState = MoveState::Move_Stop;
    SetItemsTexture(currentIndex);
    SetItemsTextureScale();
}
