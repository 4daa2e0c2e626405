#pragma once
// Stateless rules that turn capacities into pass and shot speeds, pass scatter, header velocities,
// keeper reach and catch tests, the wish to slide, the success of a tackle and the computer's shot
// aim. Every random draw goes through MyRange; the two keeper hand tests are recorded instead, so
// that a replay repeats them whatever the animated hands do.
//
// Callers pass PassPower as the pass power, ShootPower as the shot power and the keeper's
// GKPushBallProbability as his capacity.

#include "engine/core/Vector3.h"

class MyPlayerBase;

class PlayerCapacitySteeringClass {
public:
    // The fastest horizontal pass, (0.5 p + 0.4) of the ball's fastest shot.
    static float GetMaxPassXZSpeed(float playerPassPower);
    // The ball's speed for rolling the flat distance, limited to the fastest pass, times
    // (0.6 p + 0.9).
    static float GetPassXZSpeed(float playerPassPower, const engine::Vector3& fromPosition,
                                const engine::Vector3& toPosition);
    // The target moved in a random flat direction by (1 - p) of a tenth of the flat distance.
    static engine::Vector3 GetPassLandPosition(float playerPassPower, const engine::Vector3& fromPosition,
                                               const engine::Vector3& toPosition);
    // The fastest shot, (0.6 s + 0.4) of the ball's fastest.
    static float GetMaxShootSpeed(float playerShootPower);
    // A header's velocity toward a random point of the opponents' goal mouth; the point goes to
    // `aimed` when it is given.
    static engine::Vector3 GetHeadHitSpeed(const MyPlayerBase* shooter, const engine::Vector3& ballPosition,
                                           const engine::Vector3& ballVelocity, engine::Vector3* aimed = nullptr);
    // The keeper reaches a ball of that velocity with his hand at that squared distance.
    static bool GetGoalKeeperCanGetBall(float GKcapacity, const engine::Vector3& ballVelocity, float HandToBallDisSqr);
    // The keeper guesses the side of a penalty right.
    static bool GetGKPushRightPosition(float GKcapacity);
    // A ball in front of the keeper is within catching reach of either hand.
    static bool GK_FacingCatchBall(const MyPlayerBase* goalKeeper, const engine::Vector3& ballPos);
    // The ball, now or a step ago, is within the keeper's hands' range.
    static bool GK_PushOrPickBall(const MyPlayerBase* goalKeeper, const engine::Vector3& ballPos,
                                  const engine::Vector3& OldPos);
    // The same within the squared reach given.
    static bool GK_PushOrPickBall(const MyPlayerBase* goalKeeper, const engine::Vector3& ballPos,
                                  const engine::Vector3& OldPos, float reachSqr);
    // Where the keeper's left or right hand is; his body's position when the body has no such node.
    static engine::Vector3 GK_HandPoint(const MyPlayerBase& goalKeeper, bool left);
    // The computer's defender decides to slide.
    static bool GetPlayerWantToSlidingBallProbability(const MyPlayerBase* stealPlayer, const engine::Vector3& ballPos);
    // A standing tackle wins the ball.
    static bool CanStealBallSuccess(const MyPlayerBase* stealPlayer, const MyPlayerBase* beStealedPlayer,
                                    const engine::Vector3& ballPos);
    // The tackle draw: a chance of (tackling + 1 - the carrier's control) / 2.
    static bool GetStealBallProbility(const MyPlayerBase* stealPlayer, const MyPlayerBase* beStealedPlayer);
    // The computer's penalty aim, on target or a miss wide or high.
    static engine::Vector3 GetAIPlayerPenalityShootPosition(const MyPlayerBase* shooter,
                                                            const engine::Vector3& srcPosition);
    // The same without the penalty's factor; nothing calls it.
    static engine::Vector3 GetAIPlayerShootPosition(const MyPlayerBase* shooter, const engine::Vector3& srcPosition);
    // A shot wish; nothing calls it.
    static bool GetFrontCourtShootAspiration(float ShootPower, float ShootPrecise);

private:
    static engine::Vector3 AimWithMiss(const MyPlayerBase* shooter, const engine::Vector3& srcPosition,
                                       float preciseFactor);
};
