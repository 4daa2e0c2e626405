#pragma once
// The receiver of a ball played to him: he becomes his side's controller and runs to where he
// meets the ball (or chases it when it would be there before him), waits for it, controls it low,
// high or on the chest by the height of the meeting point (not above 1.9 m: he plans a new point),
// puts it down and dribbles. A rolling ball within 1 m and below 0.3 m is taken at once. An offside
// flagged at the pass for him is raised to the pitch once he controls the ball.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonRuntoReceiveBall : public SingletonState<CommonRuntoReceiveBall, MyPlayerBase> {
public:
    // The re-prediction interval while waiting (s).
    static constexpr float PredictionInterval = 0.2f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
    // A receiver taken off the ball while he holds it in a high or chest stop (robbed, or a new
    // phase) lets go of it, so the match ball is back in play where it stopped.
    void Exit(MyPlayerBase* player) override;

private:
    static void StopTheBall(MyPlayerBase& player);
    static void WaitForTheBall(MyPlayerBase& player);
    static void TouchTheBall(MyPlayerBase& player);
    static void FinishReceive(MyPlayerBase& player);
};
