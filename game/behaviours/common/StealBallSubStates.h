#pragma once
// Winning the ball: the sub-states of the pressing footballer (StealBall's role state hosts the
// start). His opponent is the user's footballer when he plays for the other side, else the other
// side's controlling player; with neither he goes for the ball, and a tackle that reaches it wins.
// The user-control machine is touched only when the opponent is the user's footballer.
//
// StealBallStartState: a still ball is attacked at once or shadowed by difficulty; a moving ball
// 0.7 m or nearer is tackled standing, nearer than 2 m slid at when the slide test wants it, else
// shadowed.
// PursuitBall: makes that choice afresh.
// DefendPlayer: shadows at the marking point of the opponent's area, and goes for the ball after
// the area's wait on a still ball, when the opponent is over 4 m from it and he is nearer, by the
// area's probability at each update (never while the opponent receives a pass), or when the
// marking point lies beyond |z| 48.
// StealBall: follows 3.5 m goal-side of the opponent for the follow time of the difficulty, then
// goes for the ball; every second he may slide; a standing tackle that fails sends him back to
// following; the steal time of the opponent's area ends the attempt with a fresh choice. A won
// tackle knocks the ball on along his heading, gives his side the ball, and sends him to shoot or
// his team-mate nearest the ball to dribble or pass.
// SlidingBall: the slide at 10 m/s or more, braking down for 0.6444 s and getting up for 0.2667 s;
// what it touches first against the opponent decides: the ball (won, knocked on at 6 m/s), the
// opponent (a foul with its card: he is brought down and the pitch told), or nothing.

#include "game/match/framework/State.h"

class MyPlayerBase;

namespace StealBallSubStates {

// The footballer the stealer duels, or none.
MyPlayerBase* Opponent(const MyPlayerBase& stealer);
// Whether the opponent is receiving a pass now.
bool IsReceiving(const MyPlayerBase& opponent);
// A computer carrier who loses the ball to a won tackle is told so (Msg_BeStealed from the winner)
// before the winner's side takes possession: he falls or brakes and recovers instead of being
// sent straight back at the ball as his side's nearest. The user's footballer has his own states.
void TellTheRobbedCarrier(const MyPlayerBase& winner, const MyPlayerBase* opponent);

class StealBallStartState : public SingletonState<StealBallStartState, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class PursuitBall : public SingletonState<PursuitBall, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
};

class DefendPlayer : public SingletonState<DefendPlayer, MyPlayerBase> {
public:
    // The marking point may lie this far along the pitch (m).
    static constexpr float MarkingZLimit = 48.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class StealBall : public SingletonState<StealBall, MyPlayerBase> {
public:
    static constexpr float followDistance = 3.5f;
    // The follow time (s) before going for the ball, by difficulty: easy, normal, hard, other.
    static float FollowTime(int difficulty);
    // The pass probability after a won tackle, by difficulty.
    static float PassProbability(int difficulty);

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;

private:
    static void GoForTheBall(MyPlayerBase& player);
    static void Follow(MyPlayerBase& player);
    static void Tackle(MyPlayerBase& player, MyPlayerBase* opponent);
};

class SlidingBall : public SingletonState<SlidingBall, MyPlayerBase> {
public:
    static constexpr float SlideSpeed = 10.0f;
    static constexpr float BallKnockSpeed = 6.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;

private:
    static void SlideDown(MyPlayerBase& player);
    static void Finish(MyPlayerBase& player);
};

}  // namespace StealBallSubStates
