/*
 * Holds one constant row per animation_type and finds it by using the enum value as an index.
 * AnimationController reads a row to learn which clip to start, by which rule, over what fade and
 * at what speed, and IsHeadLook tests the row's start rule to tell the layer-1 kinds from the
 * full-body ones. Nothing here changes at run time except the play speeds, which are reached
 * through pointers into AnimationPara.
 */
#include "game/player/AnimationKindTable.h"

#include <array>
#include <cstddef>

#include "game/player/AnimationName.h"
#include "game/player/AnimationPara.h"

namespace {

using N = AnimationName;
using P = AnimationPara;
using S = ClipStart;

// Row order must follow the values of animation_type: row 0 is Null and rows 54 to 59 are the head
// looks, so a row inserted or moved shifts the meaning of those after it. A new kind also needs
// KindCount raised. Too many rows fail to compile, but too few leave zeroed rows at the end, which
// have no clip and the start rule None. Rows 1 and 2 share the idle clip with different fades;
// they are separate kinds, so changing from one to the other cross-fades again.
const std::array<AnimationKind, AnimationKindTable::KindCount> kKinds{{
    {nullptr, S::None, 0.0f, nullptr},
    {N::IDLE, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::IDLE, S::CrossFadeUnlessCurrent, 0.3f, nullptr},
    {N::QiPao, S::CrossFade, 0.1f, nullptr},
    {N::RUN, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::QuickRun, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::WALK, S::CrossFadeUnlessWalking, 0.2f, nullptr},
    {N::Run_MoveLeft, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::Run_MoveRight, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::Run_Walk2, S::CrossFadeUnlessWalking, 0.2f, nullptr},
    {N::Run_Idle_TipToe, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::Run_Idle_MoveLeftAndRight, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::Run_Idle_Backhand, S::CrossFadeUnlessCurrent, 0.2f, nullptr},
    {N::SlidingBall, S::CrossFade, 0.3f, &P::SlidingSpeed},
    {N::Steal_slidingDropDown, S::CrossFade, 0.3f, nullptr},
    {N::Steal_BeStealDropDown, S::CrossFade, 0.2f, &P::BeStealedFropDownSpeed},
    {N::PassBall, S::CrossFade, 0.3f, nullptr},
    {N::JieWaiQiu, S::CrossFade, 0.3f, nullptr},
    {N::JieWaiQiuWait, S::CrossFade, 0.3f, nullptr},
    {N::ZhongChangKaiQiu, S::CrossFade, 0.3f, nullptr},
    {N::CornerBall_L, S::CrossFade, 0.3f, nullptr},
    {N::CornerBall_R, S::CrossFade, 0.3f, nullptr},
    {N::TouQiuFace, S::CrossFade, 0.3f, nullptr},
    {N::TouQiuLeft, S::CrossFade, 0.3f, nullptr},
    {N::TouQiuRight, S::CrossFade, 0.3f, nullptr},
    {N::StopBallLow, S::CrossFade, 0.3f, &P::StopBallLowSpeed},
    {N::StopBallHigh, S::CrossFade, 0.3f, &P::StopBallHighSpeed},
    {N::StopBallChest, S::CrossFade, 0.3f, &P::StopBallChestSpeed},
    {N::Dribble_TurnLeft, S::PlayAtOnce, 0.0f, &P::DribbleTurnLeftPlaySpeed},
    {N::Dribble_TurnRight, S::PlayAtOnce, 0.0f, &P::DribbleTurnRightPlaySpeed},
    {N::Dribble_TurnBack, S::PlayAtOnce, 0.0f, &P::DribbleTurnBackPlaySpeed},
    {N::Dribble_StopBall, S::PlayAtOnce, 0.0f, nullptr},
    {N::Shoot_Idle, S::CrossFade, 0.3f, &P::IdleShootPlaySpeed},
    {N::Shoot_Running, S::CrossFade, 0.3f, &P::RunningShootPlaySpeed},
    {N::GK_Idle, S::CrossFadeUnlessCurrent, 0.3f, nullptr},
    {N::GK_MoveLeft, S::CrossFadeUnlessCurrent, 0.1f, nullptr},
    {N::GK_MoveRight, S::CrossFadeUnlessCurrent, 0.1f, nullptr},
    {N::GK_MoveForward, S::CrossFadeUnlessCurrent, 0.1f, nullptr},
    {N::GK_MoveBack, S::CrossFadeUnlessCurrent, 0.1f, nullptr},
    {N::GK_FacingPickUpLowBall, S::PlayAtOnce, 0.0f, &P::GK_FacingPickUpLowBallSpeed},
    {N::GK_FacingPickUpMiddleBall, S::PlayAtOnce, 0.0f, &P::GK_FacingPickUpMiddleBallSpeed},
    {N::GK_FacingPickUpHighBall, S::PlayAtOnce, 0.0f, &P::GK_FacingPickUpHighBallSpeed},
    {N::GK_FacingPushHighBall, S::PlayAtOnce, 0.0f, &P::GK_FacingPushHighBallSpeed},
    {N::GK_FacingCatchingBall, S::PlayAtOnce, 0.0f, &P::GK_FacingCatchingBallSpeed},
    {N::GK_PushLeftDownBall, S::PlayAtOnce, 0.0f, &P::GK_PushLeftDownSpeed},
    {N::GK_PushLeftUpBall, S::PlayAtOnce, 0.0f, &P::GK_PushLeftUpSpeed},
    {N::GK_PushRightDownBall, S::PlayAtOnce, 0.0f, &P::GK_PushRightDownSpeed},
    {N::GK_PushRightUpBall, S::PlayAtOnce, 0.0f, &P::GK_PushRightUpSpeed},
    {N::GK_HungBallRunning, S::CrossFadeUnlessCurrent, 0.3f, nullptr},
    {N::GK_HungBallIdle, S::CrossFadeUnlessCurrent, 0.3f, nullptr},
    {N::GK_ThrowBallHigh, S::CrossFade, 0.3f, nullptr},
    {N::GK_ThrowBallLow, S::CrossFade, 0.3f, nullptr},
    {N::GK_ThrowBallKick, S::CrossFade, 0.3f, nullptr},
    {N::GK_GoalBallServeKick, S::CrossFade, 0.3f, nullptr},
    {N::LookLeftFront, S::HeadLook, 0.3f, nullptr},
    {N::LookLeftBack, S::HeadLook, 0.3f, nullptr},
    {N::LookRightFront, S::HeadLook, 0.3f, nullptr},
    {N::LookRightBack, S::HeadLook, 0.3f, nullptr},
    {N::LookLeftBackHead, S::HeadLook, 0.3f, nullptr},
    {N::LookRightBackHead, S::HeadLook, 0.3f, nullptr},
    {N::Referee_CornerBallR, S::PlayAtOnce, 0.0f, nullptr},
    {N::Referee_EdgeBallR, S::PlayAtOnce, 0.0f, nullptr},
    {N::Referee_EdgeBallL, S::PlayAtOnce, 0.0f, nullptr},
    {N::Referee_TakeCard, S::PlayAtOnce, 0.0f, nullptr},
    {N::Referee_Offside, S::PlayAtOnce, 0.0f, nullptr},
    {N::Foul_Foul1, S::PlayAtOnce, 0.0f, nullptr},
    {N::Foul_Foul2, S::PlayAtOnce, 0.0f, nullptr},
}};

}  // namespace

// Casting to an unsigned index lets one comparison catch both ends: a negative value becomes a
// huge one and fails the test just as 67 does. Both then get row 0, whose start rule None makes
// PlayAnimation start nothing and whose clip is null, so callers check the start rule before using
// the clip. The reference points into the static table and stays valid for the whole run, so it
// can be held without copying.
const AnimationKind& AnimationKindTable::Of(animation_type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds.size() ? kKinds[index] : kKinds[0];
}
