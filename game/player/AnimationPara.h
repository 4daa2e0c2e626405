#pragma once
// The timings of the clips that touch the ball or must end before the next action, and where the
// ball sits relative to the body at the contact (x to the body's right, y up, z ahead, metres).
// Clips run at 30 frames per second: a clip of n frames played at speed s lasts n / (30 s)
// seconds, and frame k of it lies at k / n of that length. Every value is computed in single
// precision in the order written.
//
// Kinds of value: ...Speed the play speed PlayAnimation sets; ...SumTime the whole clip;
// ...ReachTime the start to the contact with the ball; ...OverTime and ...AfterTime the contact to
// the end; ...ContinuNextAnitionTime when the next clip may begin after a ball stop; ...MoveBegin/
// ...MoveEnd and ...TurnBegin/...TurnEnd the windows in which the states move and turn the body;
// ...BeginNextAnimationTime when the next clip may start.

#include <cmath>

#include "engine/core/Vector3.h"

namespace animation_frames {

constexpr float kFramesPerSecond = 30.0f;

// The length in seconds of a clip of `frames` frames played at `speed`.
constexpr float Length(float frames, float speed) { return frames / (speed * kFramesPerSecond); }
// Frame `frame` of a `frames`-frame clip lasting `sum` seconds.
constexpr float At(float sum, float frame, float frames) { return sum * frame / frames; }

}  // namespace animation_frames

class AnimationPara {
public:
    AnimationPara() = delete;

    using Vector3 = engine::Vector3;

    // The slide tackle.
    static constexpr float SlidingSpeed = 1.5f;
    static constexpr float SlidingSumTime = animation_frames::Length(65.0f, SlidingSpeed);
    static constexpr float SlidingBallDownTime = animation_frames::At(SlidingSumTime, 29.0f, 65.0f);
    static constexpr float SlidingBallUpTime = SlidingSumTime - SlidingBallDownTime;

    // The slider's fall.
    static constexpr float SlidingDropDownSumTime = 1.4666667f;
    static constexpr float SlidingDropDownDownTime = animation_frames::At(SlidingDropDownSumTime, 25.0f, 44.0f);
    static constexpr float SlidingDropDownUpTime = SlidingDropDownSumTime - SlidingDropDownDownTime;

    // The fall of a player whose ball was stolen.
    static constexpr float BeStealedFropDownSpeed = 1.0f;
    static constexpr float BeStealedFropDownSumTime = animation_frames::Length(19.0f, BeStealedFropDownSpeed);

    // The throw-in.
    static constexpr float JieWaiQiuSumTime = 0.6333333f;
    static constexpr float JieWaiQiuReachTime = animation_frames::At(JieWaiQiuSumTime, 9.0f, 19.0f);
    static constexpr float JieWaiQiuOverTime = JieWaiQiuSumTime - JieWaiQiuReachTime;
    static constexpr Vector3 JieWaiQiuBallPosOffset{-0.01054209f, 1.966112f, 0.1902332f};

    // The kick-off kick, also the pass kick.
    static constexpr float ZhongChangKaiQiuSumTime = 0.56666666f;
    static constexpr float ZhongChangKaiQiuReachTime = animation_frames::At(ZhongChangKaiQiuSumTime, 7.0f, 17.0f);
    static constexpr float ZhongChangKaiQiuOverTime = ZhongChangKaiQiuSumTime - ZhongChangKaiQiuReachTime;
    static constexpr Vector3 ZhongChangKaiQiuBallOffset{-0.02229035f, 0.1f, 0.3377834f};

    // Corner kicks from the left and the right corner.
    static constexpr float CornerBallLSumTime = 0.9f;
    static constexpr float CornerBallLReachTime = animation_frames::At(CornerBallLSumTime, 16.0f, 27.0f);
    static constexpr float CornerBallLOverTime = CornerBallLSumTime - CornerBallLReachTime;
    static constexpr Vector3 CornerBallLOffset{-0.1478772f, 0.1f, 0.7341864f};
    static constexpr float CornerBallRSumTime = 0.9f;
    static constexpr float CornerBallRReachTime = animation_frames::At(CornerBallRSumTime, 11.0f, 27.0f);
    static constexpr float CornerBallROverTime = CornerBallRSumTime - CornerBallRReachTime;
    static constexpr Vector3 CornerBallROffset{0.1766491f, 0.1f, 0.1766491f};

    // The goal kick.
    static constexpr float GoalBallSumTime = 1.7666667f;
    static constexpr float GoalBallReachTime = animation_frames::At(GoalBallSumTime, 38.0f, 53.0f);
    static constexpr float GoalBallOverTime = GoalBallSumTime - GoalBallReachTime;
    static constexpr Vector3 GoalBallOffset{0.1255871f, 0.1f, 0.5617581f};

    // Headers: straight on, to the left and to the right.
    static constexpr float TouQiuFaceSumTime = 1.1666666f;
    static constexpr float TouQiuFaceReachTime = animation_frames::At(TouQiuFaceSumTime, 19.0f, 35.0f);
    static constexpr float TouQiuFaceOverTime = TouQiuFaceSumTime - TouQiuFaceReachTime;
    static constexpr Vector3 TouQiuFaceBallOffset{0.0f, 2.085645f, 0.2522047f};
    static constexpr float TouQiuLeftSumTime = 1.3333334f;
    static constexpr float TouQiuLeftReachTime = animation_frames::At(TouQiuLeftSumTime, 19.0f, 40.0f);
    static constexpr float TouQiuLeftOverTime = TouQiuLeftSumTime - TouQiuLeftReachTime;
    static constexpr Vector3 TouQiuLeftBallOffset{-0.4570885f, 1.98193f, 0.1695142f};
    static constexpr float TouQiuRightSumTime = 1.3333334f;
    static constexpr float TouQiuRightReachTime = animation_frames::At(TouQiuRightSumTime, 19.0f, 40.0f);
    static constexpr float TouQiuRightOverTime = TouQiuRightSumTime - TouQiuRightReachTime;
    static constexpr Vector3 TouQiuRightBallOffset{0.2522986f, 2.133703f, 0.440385f};

    // Ball control low, high and on the chest.
    static constexpr float StopBallLowSpeed = 1.4f;
    static constexpr float StopBallLowSumTime = animation_frames::Length(19.0f, StopBallLowSpeed);
    static constexpr float StopBallLowReachTime = animation_frames::At(StopBallLowSumTime, 9.0f, 19.0f);
    static constexpr float StopBallLowOverTime = StopBallLowSumTime - StopBallLowReachTime;
    static constexpr float StopBallLowOverTimeContinuNextAnitionTime =
        animation_frames::At(StopBallLowSumTime, 5.0f, 19.0f);
    static constexpr Vector3 StopBallLowBallOffset{-0.2181463f, 0.1f, 0.5968615f};
    static constexpr float StopBallHighSpeed = 1.3f;
    static constexpr float StopBallHighSumTime = animation_frames::Length(19.0f, StopBallHighSpeed);
    static constexpr float StopBallHighReachTime = animation_frames::At(StopBallHighSumTime, 9.0f, 19.0f);
    static constexpr float StopBallHighOverTime = StopBallHighSumTime - StopBallHighReachTime;
    static constexpr float StopBallHighOverTimeContinuNextAnitionTime =
        animation_frames::At(StopBallHighSumTime, 5.0f, 54.0f);
    static constexpr Vector3 StopBallHighBallOffset{-0.09033966f, 0.5528632f, 0.7878823f};
    static constexpr Vector3 StopBallHighAfterBallOffset{-0.08044857f, 0.1f, 0.5191981f};
    static constexpr float StopBallChestSpeed = 1.5f;
    static constexpr float StopBallChestSumTime = animation_frames::Length(54.0f, StopBallChestSpeed);
    static constexpr float StopBallChestReachTime = animation_frames::At(StopBallChestSumTime, 25.0f, 54.0f);
    static constexpr float StopBallChestOverTime = StopBallChestSumTime - StopBallChestReachTime;
    static constexpr float StopBallChestOverTimeContinuNextAnitionTime =
        animation_frames::At(StopBallChestSumTime, 19.0f, 54.0f);
    static constexpr Vector3 StopBallChestBallOffset{-0.008836567f, 1.445676f, -0.004488036f};
    static constexpr Vector3 StopBallChestAfterBallOffset{-0.008836567f, 0.1f, 0.4656599f};

    // Turns with the ball to the left, to the right and back.
    static constexpr float DribbleTurnLeftPlaySpeed = 1.5f;
    static constexpr float DribbleTurnLeftSumTime = animation_frames::Length(24.0f, DribbleTurnLeftPlaySpeed);
    static constexpr float DribbleTurnLeftReachTime = animation_frames::At(DribbleTurnLeftSumTime, 5.0f, 24.0f);
    static constexpr float DribbleTurnLeftMoveBeginTime = animation_frames::At(DribbleTurnLeftSumTime, 0.0f, 24.0f);
    static constexpr float DribbleTurnLeftMoveEndTime = animation_frames::At(DribbleTurnLeftSumTime, 5.0f, 24.0f);
    static constexpr float DribbleTurnLeftTurnBeginTime = animation_frames::At(DribbleTurnLeftSumTime, 5.0f, 24.0f);
    static constexpr float DribbleTurnLeftTurnEndTime = animation_frames::At(DribbleTurnLeftSumTime, 12.0f, 24.0f);
    static constexpr float DribbleTurnLeftBeginNextAnimationTime =
        animation_frames::At(DribbleTurnLeftSumTime, 22.0f, 24.0f);
    static constexpr Vector3 DribbleTurnLeftBallOffset{-0.02992284f, 0.1f, 0.6111955f};
    static constexpr float DribbleTurnRightPlaySpeed = 1.5f;
    static constexpr float DribbleTurnRightSumTime = animation_frames::Length(24.0f, DribbleTurnRightPlaySpeed);
    static constexpr float DribbleTurnRightReachTime = animation_frames::At(DribbleTurnRightSumTime, 9.0f, 24.0f);
    static constexpr float DribbleTurnRightMoveBeginTime = animation_frames::At(DribbleTurnRightSumTime, 0.0f, 24.0f);
    static constexpr float DribbleTurnRightMoveEndTime = animation_frames::At(DribbleTurnRightSumTime, 9.0f, 24.0f);
    static constexpr float DribbleTurnRightTurnBeginTime = animation_frames::At(DribbleTurnRightSumTime, 11.0f, 24.0f);
    static constexpr float DribbleTurnRightTurnEndTime = animation_frames::At(DribbleTurnRightSumTime, 20.0f, 24.0f);
    static constexpr float DribbleTurnRightBeginNextAnimationTime =
        animation_frames::At(DribbleTurnRightSumTime, 22.0f, 24.0f);
    static constexpr Vector3 DribbleTurnRightBallOffset{-0.08935237f, 0.1f, 0.5006815f};
    static constexpr float DribbleTurnBackPlaySpeed = 1.6f;
    static constexpr float DribbleTurnBackSumTime = animation_frames::Length(34.0f, DribbleTurnBackPlaySpeed);
    static constexpr float DribbleTurnBackReachTime = animation_frames::At(DribbleTurnBackSumTime, 8.0f, 34.0f);
    static constexpr float DribbleTurnBackMoveBeginTime = animation_frames::At(DribbleTurnBackSumTime, 0.0f, 34.0f);
    static constexpr float DribbleTurnBackMoveEndTime = animation_frames::At(DribbleTurnBackSumTime, 8.0f, 34.0f);
    static constexpr float DribbleTurnBackTurnBeginTime = animation_frames::At(DribbleTurnBackSumTime, 8.0f, 34.0f);
    static constexpr float DribbleTurnBackTurnEndTime = animation_frames::At(DribbleTurnBackSumTime, 30.0f, 34.0f);
    static constexpr float DribbleTurnBackBeginNextAnimationTime =
        animation_frames::At(DribbleTurnBackSumTime, 30.0f, 34.0f);
    static constexpr Vector3 DribbleTurnBackBallOffset{-0.0617252f, 0.1f, 0.624812f};

    // Shots from standing; running shots play their own clip but use these timings.
    static constexpr float IdleShootPlaySpeed = 1.8f;
    static constexpr float IdleShootSumTime = animation_frames::Length(39.0f, IdleShootPlaySpeed);
    static constexpr float IdleShootReachTime = animation_frames::At(IdleShootSumTime, 17.0f, 39.0f);
    static constexpr float IdleShootMoveBeginTime = animation_frames::At(IdleShootSumTime, 0.0f, 39.0f);
    static constexpr float IdleShootMoveEndTime = animation_frames::At(IdleShootSumTime, 14.0f, 39.0f);
    static constexpr float IdleShootTurnBeginTime = animation_frames::At(IdleShootSumTime, 0.0f, 39.0f);
    static constexpr float IdleShootTurnEndTime = animation_frames::At(IdleShootSumTime, 14.0f, 39.0f);
    static constexpr float IdleShootBeginNextAnimationTime = animation_frames::At(IdleShootSumTime, 39.0f, 39.0f);
    static constexpr Vector3 IdleShootBallOffset{0.1801451f, 0.1f, 0.1801451f};
    static constexpr float RunningShootPlaySpeed = 1.8f;
    static constexpr float RunningShootSumTime = animation_frames::Length(34.0f, RunningShootPlaySpeed);
    static constexpr float RunningShootReachTime = animation_frames::At(RunningShootSumTime, 10.0f, 34.0f);
    static constexpr float RunningShootMoveBeginTime = animation_frames::At(RunningShootSumTime, 0.0f, 34.0f);
    static constexpr float RunningShootMoveEndTime = animation_frames::At(RunningShootSumTime, 8.0f, 34.0f);
    static constexpr float RunningShootTurnBeginTime = animation_frames::At(RunningShootSumTime, 0.0f, 34.0f);
    static constexpr float RunningShootTurnEndTime = animation_frames::At(RunningShootSumTime, 8.0f, 34.0f);
    static constexpr float RunningShootBeginNextAnimationTime = animation_frames::At(RunningShootSumTime, 34.0f, 34.0f);
    static constexpr Vector3 RunningShootBallOffset{-0.01504529f, 0.1f, 0.6252706f};

    // The user's stop of the ball while dribbling.
    static constexpr float DribbleStopBallSumTime = 0.46666667f;
    static constexpr float DribbleStopBallReachTime = animation_frames::At(DribbleStopBallSumTime, 5.0f, 14.0f);
    static constexpr float DribbleStopBallOverTime = DribbleStopBallSumTime - DribbleStopBallReachTime;
    static constexpr Vector3 DribbleStopBallBallOffset{0.0002996922f, 0.1f, 0.5967183f};

    // The keeper's dives and parries. The three 1.6333-s saves give their contact as a fraction
    // of 50.
    static constexpr float GK_PushLeftUpSpeed = 1.5f;
    static constexpr float GK_PushLeftUpSumTime = animation_frames::Length(49.0f, GK_PushLeftUpSpeed);
    static constexpr float GK_PushLeftUpReachTime = animation_frames::At(GK_PushLeftUpSumTime, 19.0f, 49.0f);
    static constexpr float GK_PushLeftUpAfterTime = GK_PushLeftUpSumTime - GK_PushLeftUpReachTime;
    static constexpr Vector3 GK_PushLeftUpBallOffset{-1.121858f, 1.328374f, -0.1953506f};
    static constexpr float GK_PushRightUpSpeed = 1.5f;
    static constexpr float GK_PushRightUpSumTime = 1.6333333f;
    static constexpr float GK_PushRightUpReachTime = animation_frames::At(GK_PushRightUpSumTime, 9.0f, 50.0f);
    static constexpr float GK_PushRightUpAfterTime = GK_PushRightUpSumTime - GK_PushRightUpReachTime;
    static constexpr Vector3 GK_PushRightUpBallOffset{1.60669f, 1.152332f, 0.1797842f};
    static constexpr float GK_PushLeftDownSpeed = 1.5f;
    static constexpr float GK_PushLeftDownSumTime = 1.6333333f;
    static constexpr float GK_PushLeftDownReachTime = animation_frames::At(GK_PushLeftDownSumTime, 19.0f, 50.0f);
    static constexpr float GK_PushLeftDownAfterTime = GK_PushLeftDownSumTime - GK_PushLeftDownReachTime;
    static constexpr Vector3 GK_PushLeftDownBallOffset{-1.541611f, 0.1616705f, 0.1875745f};
    static constexpr float GK_PushRightDownSpeed = 1.5f;
    static constexpr float GK_PushRightDownSumTime = 1.6333333f;
    static constexpr float GK_PushRightDownReachTime = animation_frames::At(GK_PushRightDownSumTime, 9.0f, 50.0f);
    static constexpr float GK_PushRightDownAfterTime = GK_PushRightDownSumTime - GK_PushRightDownReachTime;
    static constexpr Vector3 GK_PushRightDownBallOffset{1.622205f, 0.09995113f, 0.167021f};

    // The keeper's pick-ups and catches in front of him.
    static constexpr float GK_FacingPickUpLowBallSpeed = 1.2f;
    static constexpr float GK_FacingPickUpLowBallSumTime = animation_frames::Length(39.0f, GK_FacingPickUpLowBallSpeed);
    static constexpr float GK_FacingPickUpLowBallReachTime =
        animation_frames::At(GK_FacingPickUpLowBallSumTime, 6.0f, 39.0f);
    static constexpr float GK_FacingPickUpLowBallAfterTime =
        GK_FacingPickUpLowBallSumTime - GK_FacingPickUpLowBallReachTime;
    static constexpr Vector3 GK_FacingPickUpLowBallOffset{0.0f, 0.116608f, 0.5478967f};
    static constexpr float GK_FacingPickUpLowBallSqrDis = GK_FacingPickUpLowBallOffset.SqrMagnitude();
    static inline const float GK_FacingPickUpLowBallDis = std::sqrt(GK_FacingPickUpLowBallSqrDis);
    static constexpr float GK_FacingPickUpMiddleBallSpeed = 1.3f;
    static constexpr float GK_FacingPickUpMiddleBallSumTime =
        animation_frames::Length(19.0f, GK_FacingPickUpMiddleBallSpeed);
    static constexpr float GK_FacingPickUpMiddleBallReachTime =
        animation_frames::At(GK_FacingPickUpMiddleBallSumTime, 10.0f, 19.0f);
    static constexpr float GK_FacingPickUpMiddleBallAfterTime =
        GK_FacingPickUpMiddleBallSumTime - GK_FacingPickUpMiddleBallReachTime;
    static constexpr Vector3 GK_FacingPickUpMiddleBallOffset{-0.04446056f, 0.8676139f, 0.2466552f};
    static constexpr float GK_FacingPickUpHighBallSpeed = 1.2f;
    static constexpr float GK_FacingPickUpHighBallSumTime =
        animation_frames::Length(24.0f, GK_FacingPickUpHighBallSpeed);
    static constexpr float GK_FacingPickUpHighBallReachTime =
        animation_frames::At(GK_FacingPickUpHighBallSumTime, 10.0f, 24.0f);
    static constexpr float GK_FacingPickUpHighBallAfterTime =
        GK_FacingPickUpHighBallSumTime - GK_FacingPickUpHighBallReachTime;
    static constexpr Vector3 GK_FacingPickUpHighBallOffset{0.02326768f, 1.968677f, 0.6511259f};
    static constexpr float GK_FacingPushHighBallSpeed = 1.2f;
    static constexpr float GK_FacingPushHighBallSumTime = 1.4666667f;
    static constexpr float GK_FacingPushHighBallReachTime =
        animation_frames::At(GK_FacingPushHighBallSumTime, 3.0f, 44.0f);
    static constexpr float GK_FacingPushHighBallAfterTime =
        GK_FacingPushHighBallSumTime - GK_FacingPushHighBallReachTime;
    static constexpr Vector3 GK_FacingPushHighBallOffset{0.2218782f, 2.400391f, -0.09586594f};
    static constexpr float GK_FacingCatchingBallSpeed = 1.5f;
    static constexpr float GK_FacingCatchingBallSumTime = animation_frames::Length(34.0f, GK_FacingCatchingBallSpeed);
    static constexpr float GK_FacingCatchingBallReachTime =
        animation_frames::At(GK_FacingCatchingBallSumTime, 9.0f, 34.0f);
    static constexpr float GK_FacingCatchingBallAfterTime =
        GK_FacingCatchingBallSumTime - GK_FacingCatchingBallReachTime;
    static constexpr Vector3 GK_FacingCatchingBallOffset{-0.3904325f, 0.09995113f, 0.8435362f};

    // The keeper's distribution: throws high and low, and the kick from the hands.
    static constexpr float GK_ThrowBallHighSumTime = 0.6333333f;
    static constexpr float GK_ThrowBallHighReachTime = animation_frames::At(GK_ThrowBallHighSumTime, 10.0f, 19.0f);
    static constexpr float GK_ThrowBallHighAfterTime = GK_ThrowBallHighSumTime - GK_ThrowBallHighReachTime;
    static constexpr Vector3 GK_ThrowBallHighOffset{0.4887628f, 2.029982f, 0.2500233f};
    static constexpr float GK_ThrowBallLowSumTime = 0.96666664f;
    static constexpr float GK_ThrowBallLowReachTime = animation_frames::At(GK_ThrowBallLowSumTime, 20.0f, 29.0f);
    static constexpr float GK_ThrowBallLowAfterTime = GK_ThrowBallLowSumTime - GK_ThrowBallLowReachTime;
    static constexpr Vector3 GK_ThrowBallLowOffset{0.7523788f, 0.6737227f, 0.6029344f};
    static constexpr float GK_ThrowBallKickSumTime = 1.6333333f;
    static constexpr float GK_ThrowBallKickReachTime = animation_frames::At(GK_ThrowBallKickSumTime, 15.0f, 49.0f);
    static constexpr float GK_ThrowBallKickAfterTime = GK_ThrowBallKickSumTime - GK_ThrowBallKickReachTime;
    static constexpr Vector3 GK_ThrowBallKickOffset{0.1672786f, 0.4825841f, 0.5019386f};

    // The referees' signals (49 frames, the card 29) and the fouled player's falls.
    static constexpr float Referee_CornerBallRTime = 1.6333333f;
    static constexpr float Referee_EdgeBallRTime = 1.6333333f;
    static constexpr float Referee_EdgeBallLTime = 1.6333333f;
    static constexpr float Referee_TakeCardTime = 0.96666664f;
    // The card clip's moments before and after the card is shown.
    static constexpr float Referee_TakeCardBeforeShowTime = 0.3f;
    static constexpr float Referee_TakeCardAfterShowTime = 0.6666667f;
    static constexpr float Referee_OffsideTime = 1.6333333f;
    static constexpr float Foul_Foul1SumTime = 1.6333333f;
    static constexpr float Foul_Foul2SumTime = 1.6333333f;
};
