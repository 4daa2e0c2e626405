#pragma once
// Open play away from the ball.
//
// CommonChaseBall: runs after the loose ball; once it leaves the playing area he gives up, once he
// can stop it he dribbles and becomes his side's controller.
// CommonSupportAttack: runs (quickly, facing the ball) to the side's best support spot for its
// carrier, chosen again every second; with no carrier at a new choice he keeps his target.
// CommonWait: stands idle.
// CommonBeControlled: nothing; the user's control moves him.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonChaseBall : public SingletonState<CommonChaseBall, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonSupportAttack : public SingletonState<CommonSupportAttack, MyPlayerBase> {
public:
    static constexpr float ReplanInterval = 1.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;

private:
    static void RunToTheSpot(MyPlayerBase& player);
};

class CommonWait : public SingletonState<CommonWait, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class CommonBeControlled : public SingletonState<CommonBeControlled, MyPlayerBase> {};
