/*
 * Builds the lists of named clips that main.cpp turns into Player.json and Referee.json. Small
 * builders start a clip with its length and wrap mode, then append node tracks made by the
 * functions of ClipMotion; FootballerClips and RefereeClips feed those builders with poses, frame
 * counts and the contact times and ball offsets of AnimationPara. A clip's length has to be set
 * before its tracks, because the tracks take their last key time from it. Clips are written in the
 * order of these lists, and no state is kept between calls.
 */
#include "tools/clip-data/ClipCatalogue.h"

#include "game/player/AnimationName.h"
#include "game/player/AnimationPara.h"
#include "game/player/PlayerModel.h"
#include "tools/clip-data/ClipMotion.h"

namespace clipdata {

namespace {

using engine::animation::WrapMode;
using M = PlayerModel;
using N = AnimationName;
using P = AnimationPara;

// The length is rounded here, before a track exists, so that a track's last key, taken from
// clip.length, falls on the same rounded number that the file holds as the clip's length.
Clip Make(const char* name, float length, WrapMode wrap) { return Clip{name, RoundTime(length), wrap, {}, {}}; }
// Frames become seconds before rounding: 17 frames at 30 per second are 0.56667 s, which Make
// stores as 0.5667.
Clip Once(const char* name, float frames) { return Make(name, FramesLength(frames), WrapMode::Once); }
Clip Looping(const char* name, float seconds) { return Make(name, seconds, WrapMode::Loop); }

// Stride reads clip.length, so it runs after Looping has set it. With armSwing 0.18 the hands move
// 0.18 either side of rest along z in opposite phase, while the upper body goes up and down twice
// per loop, once for each arm's swing.
Clip Locomotion(const char* name, float seconds, float armSwing, float bob) {
    Clip clip = Looping(name, seconds);
    Stride(clip, armSwing, bob);
    return clip;
}

// Hands held before the chest, ready to catch (or, apart by the ball's width, holding it).
void ReadyHands(Clip& clip, const Vector3& at) {
    // Half the distance between the hands, the same number as kHalfGrip in ClipMotion.cpp. Change
    // both together, or the hands held here and those placed by HandsAt will be different widths
    // apart.
    const Vector3 grip{0.08f, 0.0f, 0.0f};
    // Tracks store offsets from a node's rest place, not positions, so the rest is subtracted. For
    // a point of (0, 1.05, 0.3) the left hand has to end up at (-0.08, 1.05, 0.3) and the right
    // one at (0.08, 1.05, 0.3).
    clip.nodeTracks.push_back(Hold("leftHandCenter", clip.length, at - grip - M::LeftHandRest));
    clip.nodeTracks.push_back(Hold("rightHandCenter", clip.length, at + grip - M::RightHandRest));
}

Clip Keeper(const char* name, float seconds, const Vector3& hands, float bob) {
    Clip clip = Looping(name, seconds);
    ReadyHands(clip, hands);
    // Two cycles give five keys, from +bob through -bob and back to +bob, so the loop ends on the
    // value it starts with. For a loop of 1.5 s they lie at 0, 0.375, 0.75, 1.125 and 1.5 s.
    clip.nodeTracks.push_back(Swing("upBodyTransform", clip.length, {0.0f, bob, 0.0f}, false, 2));
    return clip;
}

// `contact` is in seconds of clip time although the length is given in frames. A reach time
// measured while the clip plays is multiplied by the play speed first: 0.2 s at speed 1.5 is 0.3 s
// of clip time. It must not lie beyond the clip's length, or the keys of the track would be out of
// order.
Clip Kick(const char* name, float frames, float contact, const Vector3& ball) {
    Clip clip = Once(name, frames);
    FootAt(clip, contact, ball);
    return clip;
}

// The hands reach the ball and the upper body is at its lowest at the same `contact`. The hand
// offsets are worked out from the ball alone, so changing `crouch` leaves them as they are. A
// crouch of 0 still adds an upper body track, one that stays at rest.
Clip Save(const char* name, float frames, float contact, const Vector3& ball, float crouch) {
    Clip clip = Once(name, frames);
    HandsAt(clip, contact, ball);
    Drop(clip, contact, crouch);
    return clip;
}

// One-handed: the right hand's centre goes to the ball's own offset without the sideways grip that
// HandsAt applies, and the left hand gets no track.
Clip Throw(const char* name, float frames, float contact, const Vector3& ball) {
    Clip clip = Once(name, frames);
    clip.nodeTracks.push_back(Reach("rightHandCenter", clip.length, contact, ball - M::RightHandRest));
    return clip;
}

// `point` is where the touching spot rests in the head's space. Zero stands for the head's own
// origin; the left and right headers pass a side point, so the head shifts by a different amount
// for the same ball.
Clip Header(const char* name, float frames, float contact, const Vector3& ball, const Vector3& point) {
    Clip clip = Once(name, frames);
    HeadAt(clip, contact, ball, point);
    return clip;
}

// `lowestShare` is a fraction of the clip and not a time. With 49 frames (1.6333 s) and a share of
// 0.3 the body is lowest at 0.49 s, stays down until about 0.833 s and is back at rest at the end.
Clip Fall(const char* name, float frames, float lowestShare) {
    Clip clip = Once(name, frames);
    Drop(clip, clip.length * lowestShare, 0.75f);
    return clip;
}

// A still pose: both keys of a Hold track are equal, so the loop of one second shows no movement
// and its length has no effect on the pose.
Clip Look(const char* name, const Vector3& head, const Vector3& upBody) {
    Clip clip = Looping(name, 1.0f);
    clip.nodeTracks.push_back(Hold("headTransform", clip.length, head));
    // A zero lean adds no track at all, which keeps the upper body out of clips that turn only the
    // head.
    if (upBody.SqrMagnitude() > 0.0f) clip.nodeTracks.push_back(Hold("upBodyTransform", clip.length, upBody));
    return clip;
}

// `hand` is the place the right hand shall reach in the body's frame, and the rest is taken off
// here. A signal of 49 frames raised at 0.5 s is held until 0.5 + 0.3 * (1.6333 - 0.5) = 0.84 s,
// then sinks back.
Clip Signal(const char* name, float frames, float raised, const Vector3& hand) {
    Clip clip = Once(name, frames);
    clip.nodeTracks.push_back(Reach("rightHandCenter", clip.length, raised, hand - M::RightHandRest));
    return clip;
}

Clip Sliding() {
    Clip clip = Once(N::SlidingBall, 65.0f);
    // The table gives the down time as played, so the speed turns it into clip time. The drop and
    // the foot share this value; that is what makes the body lowest just as the leg is fully out.
    const float down = P::SlidingBallDownTime * P::SlidingSpeed;
    Drop(clip, down, 0.55f);
    FootAt(clip, down, {0.11f, 0.1f, 0.95f});
    return clip;
}

}  // namespace

// Clips that need a track none of the builders makes are prepared as locals first. The list below
// copies them, so tracks added to a local after that point would not be in the result.
std::vector<Clip> FootballerClips() {
    const Vector3 keeperHands{0.0f, 1.05f, 0.3f};
    const Vector3 heldBall{0.0f, 1.1f, 0.3f};
    const Vector3 noLean = Vector3::zero();
    Clip runStart = Once(N::QiPao, 15.0f);
    // The lean peaks halfway: 15 frames are 0.5 s, so it is reached at 0.25 s, held until 0.325 s
    // and gone at 0.5 s.
    runStart.nodeTracks.push_back(
        Reach("upBodyTransform", runStart.length, runStart.length / 2.0f, {0.0f, -0.05f, 0.08f}));
    Clip chestStop = Once(N::StopBallChest, 54.0f);
    chestStop.nodeTracks.push_back(Reach("upBodyTransform", chestStop.length,
                                         P::StopBallChestReachTime * P::StopBallChestSpeed, {0.0f, 0.0f, -0.06f}));
    Clip sway = Looping(N::Run_Idle_MoveLeftAndRight, 2.0f);
    // One cycle over two seconds: 0.08 to one side at 0 s, to the other at 1 s and back at 2 s,
    // where the loop closes without a jump.
    sway.nodeTracks.push_back(Swing("upBodyTransform", sway.length, {0.08f, 0.0f, 0.0f}, false));
    Clip backhand = Looping(N::Run_Idle_Backhand, 2.0f);
    // The two offsets mirror each other in x and move each hand from its own rest, so they are not
    // positions and no rest is subtracted.
    backhand.nodeTracks.push_back(Hold("leftHandCenter", backhand.length, {0.18f, 0.05f, -0.2f}));
    backhand.nodeTracks.push_back(Hold("rightHandCenter", backhand.length, {-0.18f, 0.05f, -0.2f}));
    Clip throwInWait = Looping(N::JieWaiQiuWait, 1.0f);
    // The wait holds the hands round the same ball offset that the throw-in reaches below, so both
    // clips agree on where the ball is.
    ReadyHands(throwInWait, P::JieWaiQiuBallPosOffset);
    Clip throwIn = Once(N::JieWaiQiu, 19.0f);
    HandsAt(throwIn, P::JieWaiQiuReachTime, P::JieWaiQiuBallPosOffset);

    // Where an entry multiplies a reach time by a speed, the product is clip time; a reach time
    // passed alone is taken as clip time unchanged. Frame counts and contact times are set
    // separately, so after changing either, check that the contact still lies within frames / 30
    // seconds.
    return {
        Locomotion(N::IDLE, 2.0f, 0.02f, 0.01f),
        runStart,
        Locomotion(N::RUN, 0.8f, 0.18f, 0.04f),
        Locomotion(N::QuickRun, 0.6f, 0.25f, 0.05f),
        Locomotion(N::WALK, 1.0f, 0.1f, 0.015f),
        Locomotion(N::Run_MoveLeft, 0.8f, 0.05f, 0.03f),
        Locomotion(N::Run_MoveRight, 0.8f, 0.05f, 0.03f),
        Locomotion(N::Run_Walk2, 1.2f, 0.08f, 0.02f),
        Locomotion(N::Run_Idle_TipToe, 1.0f, 0.02f, 0.04f),
        sway,
        backhand,
        Sliding(),
        Fall(N::Steal_slidingDropDown, 44.0f, P::SlidingDropDownDownTime / P::SlidingDropDownSumTime),
        Fall(N::Steal_BeStealDropDown, 19.0f, 0.5f),
        Kick(N::PassBall, 17.0f, P::ZhongChangKaiQiuReachTime, P::ZhongChangKaiQiuBallOffset),
        throwIn,
        throwInWait,
        Kick(N::ZhongChangKaiQiu, 17.0f, P::ZhongChangKaiQiuReachTime, P::ZhongChangKaiQiuBallOffset),
        Kick(N::CornerBall_L, 27.0f, P::CornerBallLReachTime, P::CornerBallLOffset),
        Kick(N::CornerBall_R, 27.0f, P::CornerBallRReachTime, P::CornerBallROffset),
        Header(N::TouQiuFace, 35.0f, P::TouQiuFaceReachTime, P::TouQiuFaceBallOffset, Vector3::zero()),
        Header(N::TouQiuLeft, 40.0f, P::TouQiuLeftReachTime, P::TouQiuLeftBallOffset, M::HeadLeftPointRest),
        Header(N::TouQiuRight, 40.0f, P::TouQiuRightReachTime, P::TouQiuRightBallOffset, M::HeadRightPointRest),
        Kick(N::StopBallLow, 19.0f, P::StopBallLowReachTime * P::StopBallLowSpeed, P::StopBallLowBallOffset),
        Kick(N::StopBallHigh, 19.0f, P::StopBallHighReachTime * P::StopBallHighSpeed, P::StopBallHighBallOffset),
        chestStop,
        Kick(N::Dribble_TurnLeft, 24.0f, P::DribbleTurnLeftReachTime * P::DribbleTurnLeftPlaySpeed,
             P::DribbleTurnLeftBallOffset),
        Kick(N::Dribble_TurnRight, 24.0f, P::DribbleTurnRightReachTime * P::DribbleTurnRightPlaySpeed,
             P::DribbleTurnRightBallOffset),
        Kick(N::Dribble_TurnBack, 34.0f, P::DribbleTurnBackReachTime * P::DribbleTurnBackPlaySpeed,
             P::DribbleTurnBackBallOffset),
        Kick(N::Dribble_StopBall, 14.0f, P::DribbleStopBallReachTime, P::DribbleStopBallBallOffset),
        Kick(N::Shoot_Idle, 39.0f, P::IdleShootReachTime * P::IdleShootPlaySpeed, P::IdleShootBallOffset),
        Kick(N::Shoot_Running, 34.0f, P::RunningShootReachTime * P::RunningShootPlaySpeed, P::RunningShootBallOffset),
        Keeper(N::GK_Idle, 1.5f, keeperHands, 0.02f),
        Keeper(N::GK_MoveLeft, 0.6f, keeperHands, 0.03f),
        Keeper(N::GK_MoveRight, 0.6f, keeperHands, 0.03f),
        Keeper(N::GK_MoveForward, 0.6f, keeperHands, 0.03f),
        Keeper(N::GK_MoveBack, 0.6f, keeperHands, 0.03f),
        Save(N::GK_FacingPickUpLowBall, 39.0f, P::GK_FacingPickUpLowBallReachTime * P::GK_FacingPickUpLowBallSpeed,
             P::GK_FacingPickUpLowBallOffset, 0.4f),
        Save(N::GK_FacingPickUpMiddleBall, 19.0f,
             P::GK_FacingPickUpMiddleBallReachTime * P::GK_FacingPickUpMiddleBallSpeed,
             P::GK_FacingPickUpMiddleBallOffset, 0.1f),
        Save(N::GK_FacingPickUpHighBall, 24.0f, P::GK_FacingPickUpHighBallReachTime * P::GK_FacingPickUpHighBallSpeed,
             P::GK_FacingPickUpHighBallOffset, 0.0f),
        Save(N::GK_FacingPushHighBall, 44.0f, P::GK_FacingPushHighBallReachTime * P::GK_FacingPushHighBallSpeed,
             P::GK_FacingPushHighBallOffset, 0.0f),
        Save(N::GK_FacingCatchingBall, 34.0f, P::GK_FacingCatchingBallReachTime * P::GK_FacingCatchingBallSpeed,
             P::GK_FacingCatchingBallOffset, 0.45f),
        Save(N::GK_PushLeftDownBall, 49.0f, P::GK_PushLeftDownReachTime * P::GK_PushLeftDownSpeed,
             P::GK_PushLeftDownBallOffset, 0.6f),
        Save(N::GK_PushLeftUpBall, 49.0f, P::GK_PushLeftUpReachTime * P::GK_PushLeftUpSpeed, P::GK_PushLeftUpBallOffset,
             0.2f),
        Save(N::GK_PushRightDownBall, 49.0f, P::GK_PushRightDownReachTime * P::GK_PushRightDownSpeed,
             P::GK_PushRightDownBallOffset, 0.6f),
        Save(N::GK_PushRightUpBall, 49.0f, P::GK_PushRightUpReachTime * P::GK_PushRightUpSpeed,
             P::GK_PushRightUpBallOffset, 0.2f),
        Keeper(N::GK_HungBallRunning, 0.8f, heldBall, 0.04f),
        Keeper(N::GK_HungBallIdle, 1.5f, heldBall, 0.01f),
        Throw(N::GK_ThrowBallHigh, 19.0f, P::GK_ThrowBallHighReachTime, P::GK_ThrowBallHighOffset),
        Throw(N::GK_ThrowBallLow, 29.0f, P::GK_ThrowBallLowReachTime, P::GK_ThrowBallLowOffset),
        Kick(N::GK_ThrowBallKick, 49.0f, P::GK_ThrowBallKickReachTime, P::GK_ThrowBallKickOffset),
        Kick(N::GK_GoalBallServeKick, 53.0f, P::GoalBallReachTime, P::GoalBallOffset),
        Look(N::LookLeftFront, {-0.03f, 0.0f, 0.02f}, noLean),
        Look(N::LookLeftBack, {-0.04f, 0.0f, -0.03f}, {-0.04f, 0.0f, -0.02f}),
        Look(N::LookRightFront, {0.03f, 0.0f, 0.02f}, noLean),
        Look(N::LookRightBack, {0.04f, 0.0f, -0.03f}, {0.04f, 0.0f, -0.02f}),
        Fall(N::Foul_Foul1, 49.0f, 0.3f),
        Fall(N::Foul_Foul2, 49.0f, 0.4f),
    };
}

// Each signal is a single right hand movement, so no left hand track is written. The card's raise
// time comes from the timing table, which ties the pose to that entry; the other signals are up at
// 0.5 s.
std::vector<Clip> RefereeClips() {
    return {
        Signal(N::Referee_CornerBallR, 49.0f, 0.5f, {0.45f, 1.2f, 0.35f}),
        Signal(N::Referee_EdgeBallR, 49.0f, 0.5f, {0.65f, 1.65f, 0.1f}),
        Signal(N::Referee_EdgeBallL, 49.0f, 0.5f, {-0.3f, 1.55f, 0.25f}),
        Signal(N::Referee_TakeCard, 29.0f, P::Referee_TakeCardBeforeShowTime, {0.35f, 2.1f, 0.15f}),
        Signal(N::Referee_Offside, 49.0f, 0.5f, {0.3f, 1.95f, 0.0f}),
    };
}

}  // namespace clipdata
