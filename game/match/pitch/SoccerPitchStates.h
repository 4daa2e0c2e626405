#pragma once
// The phases of a match, one state of the pitch entity's machine for each value of pitch_state,
// and the global state that turns the footballers' and the judge's telegrams into phase changes in
// every phase. A phase keeps its progress in the pitch entity's record and waits on its one phase
// timer, so a restored snapshot resumes it mid-way.

#include "game/match/framework/State.h"

class SoccerPitchEntity;

namespace SoccerPitchStates {

// Pause, play, a kick-off taken, a foul and an offside change the phase whatever it is.
class GlobalSoccerPitchState : public SingletonState<GlobalSoccerPitchState, SoccerPitchEntity> {
public:
    bool OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) override;
};

// The walk-on: the sides walk on, line up and are shown; without touches the kick-off is opened
// 16 s after the first step.
class GameStartState : public SingletonState<GameStartState, SoccerPitchEntity> {
public:
    static constexpr float beforeWalkWaitTime = 0.0f;
    static constexpr float showFormationTime = 3.0f;

    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
};

// Opens the restart currentServeType names for the side in control, within its own Enter.
class GameServe : public SingletonState<GameServe, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
};

// Open play: possession is counted, and the ball leaving the playing area ends it.
class GamePlaying : public SingletonState<GamePlaying, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
};

// The ball has left play: a goal is counted or the restart chosen, then, after the waits (and a
// replay of a goal), the restart is opened.
class GameBallKickOut : public SingletonState<GameBallKickOut, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
};

// The restarts do all their work in Enter; the taker's Msg_HasKickedOff ends them.
class GameEdgeReserve : public SingletonState<GameEdgeReserve, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};
class GameMiddleReserve : public SingletonState<GameMiddleReserve, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};
class GameCornerReserve : public SingletonState<GameCornerReserve, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};
class GameGoalReserve : public SingletonState<GameGoalReserve, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};
// Nothing opens it.
class GameDirectFreeKick : public SingletonState<GameDirectFreeKick, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};

// A penalty in the match; play goes on when the ball leaves the pitch, when the keeper holds it,
// or 4 s after the shot.
class GamePenalties : public SingletonState<GamePenalties, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
    bool OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) override;
};

// The shoot-out of a level World Cup knockout match: the sides kick in turn, and from the tenth
// kick on it ends after the first pair of kicks that leaves the scores different.
class GamePenaltyShootout : public SingletonState<GamePenaltyShootout, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
    bool OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) override;
};

// A break between periods: the match freezes behind the pause screen, whose resume starts the
// next period.
class GamePause : public SingletonState<GamePause, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};

// The end, or first the shoot-out of a level World Cup knockout match.
class GameOver : public SingletonState<GameOver, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
};

// The phase GameOffside: the play is set back to the offside pass, the line shown, and the other
// side gets an indirect free kick from the offside position.
class Offside : public SingletonState<Offside, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
};

// A sliding foul: the card, a send-off at the second booking, a forfeit at six footballers, then
// a free kick or a penalty for the other side.
class GameFouled : public SingletonState<GameFouled, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
};

// The tutorial match of a new user's first match: sixteen sub-states, one per logic step and
// strictly forward, kept in the pitch entity's record; the kick-off telegram moves the second on.
// Leaving it, for the kick-off, stores the tutorial as shown.
class GameTutorial : public SingletonState<GameTutorial, SoccerPitchEntity> {
public:
    void Enter(SoccerPitchEntity* pitchEntity) override;
    void Execute(SoccerPitchEntity* pitchEntity) override;
    bool OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) override;
    void Exit(SoccerPitchEntity* pitchEntity) override;
};

// The state of a phase, or null for a value outside the enumeration.
State<SoccerPitchEntity>* StateOf(int pitchState);

}  // namespace SoccerPitchStates
