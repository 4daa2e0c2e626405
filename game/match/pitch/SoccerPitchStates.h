#pragma once
// The phases of a match, one state of the pitch entity's machine for each value of pitch_state,
// and the global state that turns the footballers' and the judge's telegrams into phase changes in
// every phase. The phases have no behaviour yet.

#include "game/match/framework/State.h"

class SoccerPitchEntity;

namespace SoccerPitchStates {

// Pause, play, a kick-off taken, a foul and an offside change the phase whatever it is.
class GlobalSoccerPitchState : public SingletonState<GlobalSoccerPitchState, SoccerPitchEntity> {
public:
    bool OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) override;
};

class GameStartState : public SingletonState<GameStartState, SoccerPitchEntity> {};
class GameServe : public SingletonState<GameServe, SoccerPitchEntity> {};
class GamePlaying : public SingletonState<GamePlaying, SoccerPitchEntity> {};
class GameBallKickOut : public SingletonState<GameBallKickOut, SoccerPitchEntity> {};
class GameEdgeReserve : public SingletonState<GameEdgeReserve, SoccerPitchEntity> {};
class GameMiddleReserve : public SingletonState<GameMiddleReserve, SoccerPitchEntity> {};
class GameCornerReserve : public SingletonState<GameCornerReserve, SoccerPitchEntity> {};
class GameGoalReserve : public SingletonState<GameGoalReserve, SoccerPitchEntity> {};
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, SoccerPitchEntity> {};
class GameDirectFreeKick : public SingletonState<GameDirectFreeKick, SoccerPitchEntity> {};
class GamePenalties : public SingletonState<GamePenalties, SoccerPitchEntity> {};
class GamePenaltyShootout : public SingletonState<GamePenaltyShootout, SoccerPitchEntity> {};
class GamePause : public SingletonState<GamePause, SoccerPitchEntity> {};
class GameOver : public SingletonState<GameOver, SoccerPitchEntity> {};
// The phase GameOffside.
class Offside : public SingletonState<Offside, SoccerPitchEntity> {};
class GameFouled : public SingletonState<GameFouled, SoccerPitchEntity> {};
class GameTutorial : public SingletonState<GameTutorial, SoccerPitchEntity> {};

// The state of a phase, or null for a value outside the enumeration.
State<SoccerPitchEntity>* StateOf(int pitchState);

}  // namespace SoccerPitchStates
