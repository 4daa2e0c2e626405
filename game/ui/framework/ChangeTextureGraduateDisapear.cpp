/*
 * Swaps two pictures between a front place in the middle and a back place at each one's outer
 * side, sliding both at once. Show has to run first: it takes the insets, works out the speeds and
 * puts the pictures in place. A click then only records the new side and a direction, and OnFrame
 * moves each picture until it passes its end, where it snaps to the exact place, depth and look.
 * Each picture has its own move state, so each stops by itself.
 */
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/SlideShading.h"

namespace {

void Place(engine::ScreenTexture& picture, float x, float y, int depth) {
    picture.GetTransform().SetLocalPosition({x, y, static_cast<float>(depth)});
}

}  // namespace

void ChangeTextureGraduateDisapear::Show(ShowWhichSide whichSide) {
    // The left picture's inset becomes the front look and the right one's the back look for both
    // pictures. They are read before the placing below overwrites them.
    if (LeftClothes != nullptr) srcRect = LeftClothes->PixelInset();
    if (RightClothes != nullptr) desRect = RightClothes->PixelInset();
    currentLeftClothesMoveState = currentRightClothesMoveState = MoveState::Move_Stop;
    currentShowWhichSide = whichSide;
    XleftLengh = MiddleXPos - MinXPos;
    XrightLength = MaxXPos - MiddleXPos;
    if (whichSide == ShowWhichSide::Left) {
        if (LeftClothes != nullptr) PlaceInFront(*LeftClothes);
        if (RightClothes != nullptr) PlaceAtBack(*RightClothes, false);
    } else {
        if (RightClothes != nullptr) PlaceInFront(*RightClothes);
        if (LeftClothes != nullptr) PlaceAtBack(*LeftClothes, true);
    }
    XLeftSideMoveSpeed = MoveSpeed;
    // The right speed is scaled so both pictures arrive together: with legs of 200 and 300 and a
    // MoveSpeed of 10, the left takes 20 steps of 10 and the right 20 steps of 15.
    XRightSideMoveSpeed = MoveSpeed * XrightLength / XleftLengh;
    YLeftSideMoveSpeed = (MiddleX_YPos - MinX_YPos) / XleftLengh * MoveSpeed;
    // Dividing by the left leg is right for this side too, since both slides take XleftLengh /
    // MoveSpeed steps: a rise of 40 over a left leg of 200 at speed 10 gives 2 a step, or 40 in 20
    // steps.
    YRightSideMoveSpeed = (MaxX_YPos - MiddleX_YPos) / XleftLengh * MoveSpeed;
}

ShowWhichSide ChangeTextureGraduateDisapear::ClickedLeftButton() {
    if (currentShowWhichSide == ShowWhichSide::Right) {
        // The side changes when the slide starts, not when it ends, so callers get the new side
        // while the pictures are still moving.
        currentShowWhichSide = ShowWhichSide::Left;
        StartSlide(MoveState::Move_Right);
    }
    return currentShowWhichSide;
}

ShowWhichSide ChangeTextureGraduateDisapear::ClickedRightButton() {
    if (currentShowWhichSide == ShowWhichSide::Left) {
        currentShowWhichSide = ShowWhichSide::Right;
        StartSlide(MoveState::Move_Left);
    }
    return currentShowWhichSide;
}

ShowWhichSide ChangeTextureGraduateDisapear::ExchangeClothes() {
    return currentShowWhichSide == ShowWhichSide::Left ? ClickedRightButton() : ClickedLeftButton();
}

// A left leg of 0 makes the divisions in Show infinite or not a number; the finite checks also
// catch bad y values.
bool ChangeTextureGraduateDisapear::CanSlide() const {
    return XleftLengh > 0.0f && XrightLength > 0.0f && MoveSpeed > 0.0f && std::isfinite(XRightSideMoveSpeed) &&
           std::isfinite(YLeftSideMoveSpeed) && std::isfinite(YRightSideMoveSpeed);
}

void ChangeTextureGraduateDisapear::StartSlide(MoveState direction) {
    // The states are set even when no slide is possible, because the next Step then does the final
    // placing. A click during a slide turns both pictures round from where they are.
    currentLeftClothesMoveState = currentRightClothesMoveState = direction;
    if (!CanSlide())
        engine::Log::Warning("ChangeTextureGraduateDisapear: the kits cannot slide (a leg or MoveSpeed is not above 0); "
                             "they go to their places at once");
}

// Both pictures move the same way: going right, the left one comes from its outer place to the
// middle while the right one leaves the middle for its own. Going left swaps the roles, and the
// sign reverses both speeds.
ChangeTextureGraduateDisapear::Leg ChangeTextureGraduateDisapear::LegOf(bool leftPicture, MoveState direction) const {
    const float sign = direction == MoveState::Move_Right ? 1.0f : -1.0f;
    if (leftPicture) {
        return {engine::Vector2{XLeftSideMoveSpeed, YLeftSideMoveSpeed} * sign,
                direction == MoveState::Move_Right ? MiddleXPos : MinXPos, direction == MoveState::Move_Right};
    }
    return {engine::Vector2{XRightSideMoveSpeed, YRightSideMoveSpeed} * sign,
            direction == MoveState::Move_Right ? MaxXPos : MiddleXPos, direction == MoveState::Move_Left};
}

void ChangeTextureGraduateDisapear::OnFrame() {
    if (LeftClothes != nullptr) Step(*LeftClothes, true, currentLeftClothesMoveState);
    if (RightClothes != nullptr) Step(*RightClothes, false, currentRightClothesMoveState);
}

void ChangeTextureGraduateDisapear::Step(engine::ScreenTexture& picture, bool leftPicture, MoveState& state) {
    if (state == MoveState::Move_Stop) return;
    const Leg leg = LegOf(leftPicture, state);
    engine::Vector3 position = picture.GetTransform().LocalPosition();
    // The speeds are distances per frame at time scale 1, not per second; at scale 0 a slide
    // stands still.
    const float scale = engine::Time::Scale();
    position.x += leg.step.x * scale;
    position.y += leg.step.y * scale;
    // Passing the end counts as arriving: from 195 with a step of 10 and an end of 200, x becomes
    // 205 and the picture is placed at 200. CanSlide is tested first because a position that is
    // not a number would fail both comparisons and never arrive.
    const bool arrived = !CanSlide() || (state == MoveState::Move_Right ? position.x >= leg.endX : position.x <= leg.endX);
    if (!arrived) {
        // Only x and y have changed, so a picture keeps its old depth during the slide and changes
        // layer on arrival.
        picture.GetTransform().SetLocalPosition(position);
        const float k = SlideShading::LegsFromCentre(position.x, MiddleXPos, XleftLengh, XrightLength);
        SlideShading::Apply(picture, SlideShading::LookAt(k, {srcColor, srcRect}, {desColor, desRect}));
        return;
    }
    // state refers to the picture's own field, so this ends its slide without touching the other
    // picture's.
    state = MoveState::Move_Stop;
    if (leg.endsInFront)
        PlaceInFront(picture);
    else
        PlaceAtBack(picture, leftPicture);
}

void ChangeTextureGraduateDisapear::PlaceInFront(engine::ScreenTexture& picture) const {
    SlideShading::Apply(picture, {srcColor, srcRect});
    Place(picture, MiddleXPos, MiddleX_YPos, ZLayerMax);
}

void ChangeTextureGraduateDisapear::PlaceAtBack(engine::ScreenTexture& picture, bool leftPicture) const {
    SlideShading::Apply(picture, {desColor, desRect});
    if (leftPicture)
        Place(picture, MinXPos, MinX_YPos, ZLayerMin);
    else
        Place(picture, MaxXPos, MaxX_YPos, ZLayerMin);
}
