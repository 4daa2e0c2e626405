/*
 * Gives the code one constant for each clip name, so that the kind table and the animation
 * controller ask the clip player for the same string. Each name stands in one row of the kind
 * table, except "idle", which has two. The strings are the keys by which clips are found, so
 * changing one here means renaming the clip it refers to as well.
 */
#pragma once
// The names of the clips every body carries. The two head-only looks are copies the animation
// controller makes of the upper-body looks.

class AnimationName {
public:
    // The class is only a scope for constants; deleting the constructor keeps it from being
    // instantiated.
    AnimationName() = delete;

    // Shared by two kinds that differ only in their fade, 0.2 s and 0.3 s.
    static constexpr const char* IDLE = "idle";
    static constexpr const char* QiPao = "QiPao";
    // The length of this clip sets the controller's RunSpeed, so a longer clip lowers the body
    // speed at which it plays unscaled: 1 s gives 2.5 m/s.
    static constexpr const char* RUN = "run";
    static constexpr const char* QuickRun = "QuickRun";
    // The walk used whenever a head look goes with the locomotion; otherwise a draw decides
    // between it and Run_Walk2.
    static constexpr const char* WALK = "walk";
    static constexpr const char* Run_MoveLeft = "Run_MoveLeft";
    static constexpr const char* Run_MoveRight = "Run_MoveRight";
    static constexpr const char* Run_Walk2 = "Run_Walk2";
    static constexpr const char* Run_Idle_TipToe = "Run_Idle_TipToe";
    static constexpr const char* Run_Idle_MoveLeftAndRight = "Run_Idle_MoveLeftAndRight";
    static constexpr const char* Run_Idle_Backhand = "Run_Idle_Backhand";
    static constexpr const char* SlidingBall = "SlidingBall";
    static constexpr const char* Steal_slidingDropDown = "Steal_slidingDropDown";
    static constexpr const char* Steal_BeStealDropDown = "Steal_BeStealDropDown";
    static constexpr const char* PassBall = "PassBall";
    static constexpr const char* JieWaiQiu = "JieWaiQiu";
    static constexpr const char* JieWaiQiuWait = "JieWaiQiuWait";
    static constexpr const char* ZhongChangKaiQiu = "ZhongChangKaiQiu";
    static constexpr const char* CornerBall_L = "CornerBall_L";
    static constexpr const char* CornerBall_R = "CornerBall_R";
    static constexpr const char* TouQiuFace = "TouQiuFace";
    static constexpr const char* TouQiuLeft = "TouQiuLeft";
    static constexpr const char* TouQiuRight = "TouQiuRight";
    static constexpr const char* StopBallLow = "StopBallLow";
    static constexpr const char* StopBallHigh = "StopBallHigh";
    static constexpr const char* StopBallChest = "StopBallChest";
    static constexpr const char* Dribble_TurnLeft = "Dribble_TurnLeft";
    static constexpr const char* Dribble_TurnRight = "Dribble_TurnRight";
    // Besides being played, this clip is put on the head-look layer at the start of every dribble
    // turn, whichever way the turn goes.
    static constexpr const char* Dribble_TurnBack = "Dribble_TurnBack";
    static constexpr const char* Dribble_StopBall = "Dribble_StopBall";
    static constexpr const char* Shoot_Idle = "Shoot_Idle";
    static constexpr const char* Shoot_Running = "Shoot_Running";
    static constexpr const char* GK_Idle = "GK_Idle";
    static constexpr const char* GK_MoveLeft = "GK_MoveLeft";
    static constexpr const char* GK_MoveRight = "GK_MoveRight";
    static constexpr const char* GK_MoveForward = "GK_MoveForward";
    static constexpr const char* GK_MoveBack = "GK_MoveBack";
    static constexpr const char* GK_FacingPickUpLowBall = "GK_FacingPickUpLowBall";
    static constexpr const char* GK_FacingPickUpMiddleBall = "GK_FacingPickUpMiddleBall";
    static constexpr const char* GK_FacingPickUpHighBall = "GK_FacingPickUpHighBall";
    static constexpr const char* GK_FacingPushHighBall = "GK_FacingPushHighBall";
    static constexpr const char* GK_FacingCatchingBall = "GK_FacingCatchingBall";
    static constexpr const char* GK_PushLeftDownBall = "GK_PushLeftDownBall";
    static constexpr const char* GK_PushLeftUpBall = "GK_PushLeftUpBall";
    static constexpr const char* GK_PushRightDownBall = "GK_PushRightDownBall";
    static constexpr const char* GK_PushRightUpBall = "GK_PushRightUpBall";
    static constexpr const char* GK_HungBallRunning = "GK_HungBallRunning";
    static constexpr const char* GK_HungBallIdle = "GK_HungBallIdle";
    static constexpr const char* GK_ThrowBallHigh = "GK_ThrowBallHigh";
    static constexpr const char* GK_ThrowBallLow = "GK_ThrowBallLow";
    static constexpr const char* GK_ThrowBallKick = "GK_ThrowBallKick";
    // The one constant whose string differs from its own name, so searching for the clip by the
    // constant's name will not find it.
    static constexpr const char* GK_GoalBallServeKick = "GoalBallServe";
    // Mixed over the head alone, like LookRightFront, so the body clip underneath keeps the rest
    // of the pose.
    static constexpr const char* LookLeftFront = "LookLeftFront";
    // Mixed over the upper body, like LookRightBack, and therefore used only at a normal running
    // pace when it comes with locomotion.
    static constexpr const char* LookLeftBack = "LookLeftBack";
    static constexpr const char* LookRightFront = "LookRightFront";
    static constexpr const char* LookRightBack = "LookRightBack";
    // This name and the next exist on a body only after the controller has copied the matching
    // back look during set-up. A character without a head or upper body transform never gets them.
    static constexpr const char* LookLeftBackHead = "LookLeftBackHead";
    static constexpr const char* LookRightBackHead = "LookRightBackHead";
    static constexpr const char* Referee_CornerBallR = "Referee_CornerBallR";
    static constexpr const char* Referee_EdgeBallR = "Referee_EdgeBallR";
    static constexpr const char* Referee_EdgeBallL = "Referee_EdgeBallL";
    static constexpr const char* Referee_TakeCard = "Referee_TakeCard";
    static constexpr const char* Referee_Offside = "Referee_Offside";
    static constexpr const char* Foul_Foul1 = "Foul_Foul1";
    static constexpr const char* Foul_Foul2 = "Foul_Foul2";
};
