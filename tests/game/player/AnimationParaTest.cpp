// The clip timing table against the values the timing rules give (frames at 30 per second over the
// play speed, contact at its frame's share of the length).
#include <gtest/gtest.h>

#include "game/player/AnimationPara.h"

namespace {

using P = AnimationPara;

// The expected numbers are written out instead of being computed, so a changed frame count or play
// speed shows up here even if every derived constant still agrees with the others.
TEST(AnimationPara, TimesFollowTheFrameCountsAndPlaySpeeds) {
    // Some entries depend on each other and must change together: the sliding total 1.4444 is its
    // down part 0.6444 plus its up part 0.8, and the squared distance 0.3138 is 0.5602 times
    // itself.
    const std::pair<float, float> values[] = {
        {P::SlidingSumTime, 1.4444f},
        {P::SlidingBallDownTime, 0.6444f},
        {P::SlidingBallUpTime, 0.8f},
        {P::SlidingDropDownDownTime, 0.8333f},
        {P::BeStealedFropDownSumTime, 0.6333f},
        {P::JieWaiQiuReachTime, 0.3f},
        {P::ZhongChangKaiQiuOverTime, 0.3333f},
        {P::CornerBallLReachTime, 0.5333f},
        {P::CornerBallRReachTime, 0.3667f},
        {P::CornerBallROverTime, 0.5333f},
        {P::GoalBallReachTime, 1.2667f},
        {P::TouQiuLeftOverTime, 0.7f},
        {P::StopBallLowOverTimeContinuNextAnitionTime, 0.119f},
        {P::StopBallHighOverTimeContinuNextAnitionTime, 0.0451f},
        {P::StopBallChestOverTimeContinuNextAnitionTime, 0.4222f},
        {P::DribbleTurnRightTurnEndTime, 0.4444f},
        {P::DribbleTurnBackBeginNextAnimationTime, 0.625f},
        {P::IdleShootReachTime, 0.3148f},
        {P::RunningShootReachTime, 0.1852f},
        {P::GK_PushLeftUpSumTime, 1.0889f},
        {P::GK_PushRightUpSumTime, 1.6333f},
        {P::GK_PushRightUpReachTime, 0.294f},
        {P::GK_PushLeftDownAfterTime, 1.0127f},
        {P::GK_FacingPickUpLowBallSqrDis, 0.3138f},
        {P::GK_FacingPickUpLowBallDis, 0.5602f},
        {P::GK_FacingPickUpMiddleBallAfterTime, 0.2308f},
        {P::GK_FacingPushHighBallReachTime, 0.1f},
        {P::GK_FacingCatchingBallReachTime, 0.2f},
        {P::GK_ThrowBallLowReachTime, 0.6667f},
        {P::GK_ThrowBallKickAfterTime, 1.1333f},
    };
    // The expected values are rounded to four decimals, so the tolerance is half a unit of the
    // last digit: 0.6444 accepts 0.64444 but not 0.6445.
    for (const auto& [value, expected] : values) EXPECT_NEAR(value, expected, 5e-5f);
}

}  // namespace
