/*
 * Keeps one constant entry for each way of stopping the ball and hands out pointers to them. The
 * entries live as long as the program, so callers share them and must not delete them.
 */
#include "game/player/StopBallClips.h"

#include <algorithm>

#include "game/player/AnimationPara.h"

namespace {

using A = AnimationPara;

// The smaller of the two end times becomes afterTime. This clip has no put-down offset, unlike the
// other two.
const StopBallClip kLow{animation_type::StopBall_stopBallLow, A::StopBallLowReachTime,
                        std::min(A::StopBallLowOverTime, A::StopBallLowOverTimeContinuNextAnitionTime),
                        A::StopBallLowBallOffset, std::nullopt};
const StopBallClip kHigh{animation_type::StopBall_stopBallHigh, A::StopBallHighReachTime,
                         std::min(A::StopBallHighOverTime, A::StopBallHighOverTimeContinuNextAnitionTime),
                         A::StopBallHighBallOffset, A::StopBallHighAfterBallOffset};
const StopBallClip kChest{animation_type::StopBall_stopBallChest, A::StopBallChestReachTime,
                          std::min(A::StopBallChestOverTime, A::StopBallChestOverTimeContinuNextAnitionTime),
                          A::StopBallChestBallOffset, A::StopBallChestAfterBallOffset};

}  // namespace

const StopBallClip* StopBallClipOf(UseWitchAnimation stop) {
    switch (stop) {
        case UseWitchAnimation::LowStopBall: return &kLow;
        case UseWitchAnimation::HighStopBall: return &kHigh;
        case UseWitchAnimation::ChestStopBall: return &kChest;
        case UseWitchAnimation::Null: break;
    }
    // Null ends here, as does a number cast to the enum that matches no case.
    return nullptr;
}
