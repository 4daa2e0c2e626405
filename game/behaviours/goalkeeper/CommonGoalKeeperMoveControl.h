#pragma once
// The keeper's footwork, a shared state of the player's sub machine: it moves him to his record's
// stand point (runDestination) with side steps, forward and back steps, or a run. Near the point he
// steps, facing the ball (a back step keeps his facing); 2.5 m or more away he runs facing his way;
// within 0.1 m² of it he stands facing the ball. A step chosen from standing starts moving the
// step after. Its phase lives in the record (GK_CurrentState), so one state serves both keepers.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGoalKeeperMoveControl : public SingletonState<CommonGoalKeeperMoveControl, MyPlayerBase> {
public:
    // Step speeds (m/s) and the squared distances of arriving, standing and running.
    static constexpr float leftRightSpeed = 3.0f;
    static constexpr float forwardSpeed = 6.0f;
    static constexpr float backSpeed = 5.0f;
    static constexpr float arriveDisSqr = 0.1f;
    static constexpr float notMoveDisSqr = 0.1f;
    static constexpr float sitMoveDisSqr = 6.25f;
    // The signed turn to the point beyond which a step is a side step, and beyond which a back step.
    static constexpr float forwardStepAngle = 60.0f;
    static constexpr float sideStepAngle = 120.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
