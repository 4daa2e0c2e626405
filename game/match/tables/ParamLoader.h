/*
 * Holds compile-time values for the match logic, with no state and no functions. Some values are
 * computed from others, so changing a plain constant carries its square along, and the back-line
 * limits follow the penalty areas in GameRegion. Other squares are bare literals with no plain
 * partner and have to be squared by hand when the distance changes. Equal numbers under different
 * names are mostly separate literals, so changing one leaves the others as they were.
 */
#pragma once
// The match's compiled-in tuning constants, in metres, seconds and degrees. A name ending in Sqr
// (also sqr, SqrDis) is a squared distance in square metres, compared with squared distances; where
// it follows its plain constant it is that constant squared.

#include <array>

#include "game/match/tables/GameRegion.h"

class ParamLoader {
public:
    // The logic step in seconds, and the distance other players keep from the ball at a kick-off, an
    // indirect free kick and a penalty.
    static constexpr float FrameUpdateTime = 0.04f;
    static constexpr float kickOffMinDis = 9.15f;
    // 9.15 squared is 83.7225; comparing it with a squared distance saves a square root.
    static constexpr float kickOffMinDisSqr = kickOffMinDis * kickOffMinDis;

    // The team's attack and defence lines. The back-line limits are the penalty-area lines.
    static constexpr float AttackLeftL5ZLimit = -41.62567f;
    // Comes to 35.97899, at the opposite end from the L5 limit of -41.62567, so the two limits
    // differ in sign. The AttackRight pair has the same magnitudes with the signs swapped.
    static constexpr float AttackLeftL1ZLimit = GameRegion::rightBigExclusionAreaLeftBottom.z;
    static constexpr float AttackRightL5ZLimit = 41.62567f;
    static constexpr float AttackRightL1ZLimit = GameRegion::leftBigExclusionAreaRightTop.z;
    static constexpr float AttackNormalDistance = 8.0f;
    static constexpr float AttackForwardDisance = 4.0f;
    static constexpr float AttackBackDisatance = 4.0f;
    static constexpr float DefendNormalBetween = 6.0f;
    static constexpr float DefendForwardBetween = 4.0f;
    static constexpr float DefendBackBetween = 8.0f;
    static constexpr float BestDefendDis = 5.0f;
    static constexpr float controlPassAngle = 30.0f;

    // Dribbling, arriving and the ball's bounce.
    static constexpr float dribbleLeftOrRightAngle = 70.0f;
    static constexpr float dribbleBackAngle = 130.0f;
    static constexpr float arriveDisRadius = 0.25f;
    // 0.25 squared is 0.0625, much smaller than the 1.0 of arriveUseDifferentAniSqr, which stands
    // for a full metre.
    static constexpr float arriveDisRadiusSqr = arriveDisRadius * arriveDisRadius;
    static constexpr float arriveUseDifferentAniSqr = 1.0f;
    static constexpr float groundBounce = 0.3f;
    static constexpr float pathFollowingArriveDis = 3.5f;
    static constexpr float pathFollowingArriveDisSqr = pathFollowingArriveDis * pathFollowingArriveDis;
    // A literal square: 16 stands for 4 m.
    static constexpr float stealBallPursuitBallSqr = 16.0f;

    // Steals, slides and ball contact: heights are the ball's y, distances the ball's horizontal
    // distance from the player's ball point.
    static constexpr float slidingBallMaxSqr = 4.0f;
    // Square of 0.7 m; with the maximum of 4.0, the slide distances run from 0.7 m to 2 m.
    static constexpr float slidingBallMinSqr = 0.49f;
    static constexpr float slidingBallMaxHigh = 0.5f;
    // Square of 0.2 m.
    static constexpr float canNotStealBallDisSqr = 0.04f;
    static constexpr float stealAngle = 40.0f;
    static constexpr float stopBallHigh = 1.5f;
    static constexpr float kickDribbleBallHigh = 0.4f;
    static constexpr float passBallHigh = 0.5f;
    static constexpr float shootBallHigh = 0.5f;
    static constexpr float controlBallHigh = 0.5f;
    static constexpr float stealBallHigh = 0.8f;
    // Square of 0.7 m. Stopping, passing, shooting and the upper dribble limit share this value
    // but are written separately, so a change of reach has to be made in each.
    static constexpr float canStopBallSqr = 0.49f;
    static constexpr float canPassBallSqr = 0.49f;
    static constexpr float canKickDribbleBallMaxSqr = 0.49f;
    // Square of 0.2 m, which with the maximum above gives a band from 0.2 m to 0.7 m.
    static constexpr float canKickDribbleBallMinSqr = 0.04f;
    // Square of 0.5 m, inside the dribble band: a ball 0.6 m away is within the ordinary dribble
    // limit but beyond this one.
    static constexpr float canKickDribbleToTurnBallSqr = 0.25f;
    static constexpr float canShootBallSqr = 0.49f;
    // Square of 0.8 m, as for stealing, so both reach 0.1 m farther than a pass or a shot.
    static constexpr float canControlBallSqr = 0.64f;
    static constexpr float canStealBallSqr = 0.64f;

    // Shooting and chasing.
    static constexpr int NumAttemptsToFindValidStrike = 10;
    static constexpr float shootSafeRadiuWithOpps = 0.7f;
    // The square of a speed, not of a distance: 16 stands for 4 metres per second.
    static constexpr float chaseBallSpeedSqr = 16.0f;
    // Square of 0.5 m.
    static constexpr float controlBallDisSqr = 0.25f;

    // The goalkeeper's save geometry.
    static constexpr float GK_FacingCatchingBallMyTeamRange = 2.0f;
    static constexpr float GK_FacingCatchingBallMyTeamRangeSqr =
        GK_FacingCatchingBallMyTeamRange * GK_FacingCatchingBallMyTeamRange;
    // Equal to the my-team range but set on its own, so the two can be tuned apart.
    static constexpr float GK_FacingCatchingBallOppTeamRange = 2.0f;
    static constexpr float GK_FacingCatchingBallOppTeamRangeSqr =
        GK_FacingCatchingBallOppTeamRange * GK_FacingCatchingBallOppTeamRange;
    static constexpr float GK_CanUsingPickPushMaxX = 6.0f;
    static constexpr float GK_CanUsingPickPushMaxXSqr = GK_CanUsingPickPushMaxX * GK_CanUsingPickPushMaxX;
    // A height, hence no squared partner; it lies about 1.3 m above the crossbar at
    // GameRegion::goalYEdge.
    static constexpr float GK_CanUsingPickPushMaxY = 3.743997f;
    static constexpr float GK_UsingMiddleMaxEdgeXZ = 0.8f;
    static constexpr float GK_UsingMiddleMaxEdgeXZsqr = GK_UsingMiddleMaxEdgeXZ * GK_UsingMiddleMaxEdgeXZ;
    static constexpr float GK_UsingPushLeftRightLowMaxEdgeXZ = 2.3f;
    // 2.3 squared is 5.29, against 3.24 for the upper pushes, whose edge is 0.5 m nearer.
    static constexpr float GK_UsingPushLeftRightLowMaxEdgeXZSqr =
        GK_UsingPushLeftRightLowMaxEdgeXZ * GK_UsingPushLeftRightLowMaxEdgeXZ;
    static constexpr float GK_UsingPushLeftRightUpMaxEdgeXZ = 1.8f;
    static constexpr float GK_UsingPushLeftRightUpMaxEdgeXZSqr =
        GK_UsingPushLeftRightUpMaxEdgeXZ * GK_UsingPushLeftRightUpMaxEdgeXZ;
    // The pick-ups and the high push use 0, while the four sideways pushes below use 1.4 m.
    static constexpr float GK_XZbestReceiveDisPickUpLowBall = 0.0f;
    static constexpr float GK_XZbestReceiveDisPickUpMiddleBall = 0.0f;
    static constexpr float GK_XZbestReceiveDisPickUpHighBall = 0.0f;
    static constexpr float GK_XZbestReceiveDisPushHighBall = 0.0f;
    static constexpr float GK_XZbestReceiveDisPushLeftDownBall = 1.4f;
    static constexpr float GK_XZbestReceiveDisPushLeftUpBall = 1.4f;
    static constexpr float GK_XZbestReceiveDisPushRightDownBall = 1.4f;
    static constexpr float GK_XZbestReceiveDisPushRightUpBall = 1.4f;
    static constexpr float GK_MiddleHighPushHighest = 2.7f;
    // Push heights from 2.0 to 2.7 overlap the high pick, which goes up to 2.4: a ball at 2.2 fits
    // both, one at 2.6 is too high for the pick.
    static constexpr float GK_MiddleHighPushLowest = 2.0f;
    static constexpr float GK_MiddleHighPickHighest = 2.4f;
    // The pick limits must keep rising from low to middle to high (0.5, 1.8, 2.4); a ball at 1.2
    // is over the low limit and under the middle one.
    static constexpr float GK_MiddleMidlePickHighest = 1.8f;
    static constexpr float GK_MiddleLowPickHighest = 0.5f;
    // Lies where the two edge ranges overlap, between the upper range's lowest 1.0 and the lower
    // range's highest 1.7. Moving it outside that overlap would put it beyond one of the ranges.
    static constexpr float GK_EdgeUpAndDownEdge = 1.3f;
    static constexpr float GK_EdgeDownEdgeHighest = 1.7f;
    static constexpr float GK_EdgeUpEdgeHighest = 2.38f;
    static constexpr float GK_EdgeUpEdgeLowest = 1.0f;
    // Left and right hold equal values, 1.8 down and 2.38 up, but as separate literals; change
    // them in pairs to keep the keeper symmetric.
    static constexpr float GK_LeftDownReachDis = 1.8f;
    static constexpr float GK_LeftUpReachDis = 2.38f;
    static constexpr float GK_RightDownReachDis = 1.8f;
    static constexpr float GK_RightUpReachDis = 2.38f;
    // A signed offset: with the maximum of 1.0 it spans a window 2 m tall.
    static constexpr float GK_PlayCatchBallYminOffset = -1.0f;
    static constexpr float GK_PlayCatchBallYmaxOffset = 1.0f;
    static constexpr float GK_PlayCatchBallXZOffset = 1.5f;
    // A squared speed: 100 stands for 10 metres per second.
    static constexpr float GK_UsingMiddleHighPushOrPickSpeedSqr = 100.0f;
    static constexpr float GK_WithoutPlayersDefendDis = 3.0f;

    // Threat and the user's controlled player.
    static constexpr float threatenDistanceSqr = 9.0f;
    // Square of 8 m; the rocking limit below is the square of 12 m, so it lies 4 m farther out.
    static constexpr float controlPlayerIsFarSqr = 64.0f;
    static constexpr float controlPlayerRockingFarSqr = 144.0f;
    // Square of 2 m, the same as slidingBallMaxSqr but not tied to it.
    static constexpr float playerNecessarySlidingBallSqr = 4.0f;

    // The keeper's catches and hand reach, and the keeper's release.
    static constexpr float GK_FacingPickUpLowBallSqrDis = 2.25f;
    static constexpr float Gk_WillFacingCatchedBallSqr = 4.0f;
    // The innermost of three nested limits: 1 m here, 1.5 m for GK_FacingCatchedBallSqr and 2 m
    // for Gk_WillFacingCatchedBallSqr.
    static constexpr float GK_MustCanCatchBallSqr = 1.0f;
    static constexpr float GK_FacingCatchedBallSqr = 2.25f;
    // Taken from the constant above, so changing that one changes this too.
    static constexpr float GK_FacingCatchedBallWithBodySqr = GK_FacingCatchedBallSqr;
    static constexpr float GK_MiddleHighPickWithHand = 1.5f;
    static constexpr float GK_MiddleHighPickWithHandSqr = GK_MiddleHighPickWithHand * GK_MiddleHighPickWithHand;
    static constexpr float GK_MiddleHighPushWithHand = 0.7f;
    // 0.7 squared is 0.49, against 2.25 for the picks: a hand 1 m from the ball is inside the pick
    // reach but outside the push reach.
    static constexpr float GK_MiddleHighPushWithHandSqr = GK_MiddleHighPushWithHand * GK_MiddleHighPushWithHand;
    static constexpr float GK_MiddleMiddlePickWithHand = 1.5f;
    static constexpr float GK_MiddleMiddlePickWithHandSqr = GK_MiddleMiddlePickWithHand * GK_MiddleMiddlePickWithHand;
    static constexpr float GK_MiddleLowPickWithHand = 1.5f;
    static constexpr float GK_MiddleLowPickWithHandSqr = GK_MiddleLowPickWithHand * GK_MiddleLowPickWithHand;
    static constexpr float GK_LeftLowWithHand = 1.5f;
    static constexpr float GK_LeftLowWithHandSqr = GK_LeftLowWithHand * GK_LeftLowWithHand;
    static constexpr float GK_LeftUpWithHand = 1.5f;
    static constexpr float GK_LeftUpWithHandSqr = GK_LeftUpWithHand * GK_LeftUpWithHand;
    static constexpr float GK_RightLowWithHand = 1.5f;
    static constexpr float GK_RightLowWithHandSqr = GK_RightLowWithHand * GK_RightLowWithHand;
    static constexpr float GK_RightUpWithHand = 1.5f;
    static constexpr float GK_RightUpWithHandSqr = GK_RightUpWithHand * GK_RightUpWithHand;
    static constexpr float TouQiuWithHead = 1.0f;
    // 1 squared is still 1, so using the plain constant in place of this one would show no
    // difference until the value changes.
    static constexpr float TouQiuWithHeadSqr = TouQiuWithHead * TouQiuWithHead;
    static constexpr float GoalServeReciveBallZpos = 27.0f;
    static constexpr float GolaServeThrowBallZpos = 45.0f;
    static constexpr float GoalServeThrowBallXpos = 15.5f;
    // Square of 20 m.
    static constexpr float GoalServeReciveDisSqr = 400.0f;

    // Receiving, steering and walking.
    static constexpr float PlayerStopBallXZdis = 1.2f;
    static constexpr float PlayerStopBallXZsqr = PlayerStopBallXZdis * PlayerStopBallXZdis;
    static constexpr float PlayerStopBallLowDis = 1.0f;
    static constexpr float PlayerStopBallLowDisSqr = PlayerStopBallLowDis * PlayerStopBallLowDis;
    // The names do not follow height: the chest limit of 1.9 is above the "High" limit of 1.3, and
    // the low one is 0.3.
    static constexpr float PlayerStopBallChestHighest = 1.9f;
    static constexpr float PlayerStopBallHighHighest = 1.3f;
    static constexpr float PlayerStopBallLowHighest = 0.3f;
    static constexpr float MinDetectionBoxLength = 2.5f;
    static constexpr float ObstacleRadius = 2.0f;
    static constexpr float ObstacleRadiusSqr = ObstacleRadius * ObstacleRadius;
    static constexpr float JudeObstacle = 2.5f;
    // 2.5 squared is 6.25, wider than ObstacleRadiusSqr at 4.
    static constexpr float JudeObstacleSqr = JudeObstacle * JudeObstacle;
    // Metres per second: at a step of FrameUpdateTime this is 0.048 m per logic step.
    static constexpr float WalkSpeedToPitch = 1.2f;
    static constexpr float bestPassDis = 16.0f;
    // 16 squared is 256.
    static constexpr float bestPassDisSqr = bestPassDis * bestPassDis;

    // Making way for the dribbler, and the weights of the path-search grid: the cost added around an
    // opponent (rings 0 to 4) and around a team-mate (rings 0 to 2).
    static constexpr float DribbleSensitiveDis = 6.0f;
    static constexpr float DribbleSensitiveDisSqr = DribbleSensitiveDis * DribbleSensitiveDis;
    // Lies 4 m beyond DribbleSensitiveDis, so a distance of 8 m is past the first limit and short
    // of this one.
    static constexpr float DribbleReturnBackDis = 10.0f;
    static constexpr float DribbleReturnBackDisSqr = DribbleReturnBackDis * DribbleReturnBackDis;
    static constexpr float DribbleAvoidRadius = 8.0f;
    static constexpr float DribbleInvolveZDistance = 3.0f;
    static constexpr float ForceFigureSideLength = 2.5f;
    static constexpr int EdgeSideWeight = 10;
    // Sizes the array below: more values than this fail to compile, while fewer leave the last
    // rings at 0.
    static constexpr int oppsAddForceLayers = 5;
    static constexpr int MyselfAddForceLayers = 3;
    // Indexed by ring, falling outwards. A cell in ring 1 of an opponent and ring 0 of a team-mate
    // would gain 40 + 20 = 60.
    static constexpr std::array<int, oppsAddForceLayers> oppsAddForce{80, 40, 10, 5, 1};
    // Starts at a quarter of the opponent's cost and ends two rings sooner, so a team-mate weighs
    // less on a path.
    static constexpr std::array<int, MyselfAddForceLayers> myselfAddForce{20, 5, 1};
};
