#pragma once
// Clip timings and ball offsets read by the pitch states, the referees and the stand-in takers.
// Added for them as a stand-in until the body's timing table exists; the body's owner replaces it.

#include "engine/core/Vector3.h"

class AnimationPara {
public:
    // The kick-off clip: the ball's offset from the taker, the moment of the kick and the rest.
    static constexpr engine::Vector3 ZhongChangKaiQiuBallOffset{-0.02229035f, 0.1f, 0.3377834f};
    static constexpr float ZhongChangKaiQiuReachTime = 0.2333333f;
    static constexpr float ZhongChangKaiQiuOverTime = 0.3333333f;
    // The throw-in clip.
    static constexpr float JieWaiQiuReachTime = 0.3f;
    static constexpr float JieWaiQiuOverTime = 0.3333333f;
    // The left-footed corner.
    static constexpr float CornerBallLReachTime = 0.5333333f;
    static constexpr float CornerBallLOverTime = 0.3666667f;
    // The keeper's goal kick.
    static constexpr float GoalBallReachTime = 1.266667f;
    static constexpr float GoalBallOverTime = 0.5f;
    // The standing shot, also the free kick's and the penalty's.
    static constexpr float IdleShootReachTime = 0.3148148f;
    static constexpr float IdleShootBeginNextAnimationTime = 0.7222222f;
    // The referees' signals and the fouled footballer's falls.
    static constexpr float Referee_CornerBallRTime = 1.6333333f;
    static constexpr float Referee_EdgeBallRTime = 1.6333333f;
    static constexpr float Referee_EdgeBallLTime = 1.6333333f;
    static constexpr float Referee_TakeCardBeforeShowTime = 0.3f;
    static constexpr float Referee_TakeCardAfterShowTime = 0.6666667f;
    static constexpr float Foul_Foul1SumTime = 1.6333333f;
    static constexpr float Foul_Foul2SumTime = 1.6333333f;
};
