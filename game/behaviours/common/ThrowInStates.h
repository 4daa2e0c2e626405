#pragma once
// The shared behaviour states of a throw-in.
//
// The computer's thrower (CommonGameEdgeReserve) stands 1 m outside the touchline where the ball
// went out, facing into the pitch, with the ball in his hands; at his first step he turns to his
// nearest team-mate, whom he throws to whatever receivers the side marked. After 1 s he aims
// (from the point over his head where the ball leaves his hands), plays the throw clip, lets the
// ball go at the clip's release, and once the clip is over and the ball is in play he reports the
// throw-in to the pitch, tells the team-mate to receive it and makes him the side's controller.
// Should the ball still not be in play 2 s after the clip, he reports it anyway: the pitch then
// finds it out of play, touched last by his side, and the other side throws.
//
// Everyone else (CommonGameEdgeNotReserve) stands at his throw-in stand point, moved 0.5 to 1 m
// along +x and +z (two recorded draws) when an opponent stands within 1 m of it and kept 0.5 m
// inside the lines, idle and facing the ball.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGameEdgeReserve : public SingletonState<CommonGameEdgeReserve, MyPlayerBase> {
public:
    // How far outside the touchline the thrower stands, how long he holds the ball over his head,
    // and how long after his clip the ball may take to come into play.
    static constexpr float OutsideTheLine = 1.0f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float InPlayWait = 2.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameEdgeNotReserve : public SingletonState<CommonGameEdgeNotReserve, MyPlayerBase> {
public:
    // An opponent closer than this (m) to the stand point moves it, by draws from this range (m)
    // on x and on z; the point stays this far (m) inside the lines.
    static constexpr float CrowdedDistance = 1.0f;
    static constexpr float LeastNudge = 0.5f;
    static constexpr float MostNudge = 1.0f;
    static constexpr float InsideTheLines = 0.5f;

    void Enter(MyPlayerBase* player) override;
};
