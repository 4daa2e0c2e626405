#pragma once
// The team states. For now they are the states the match controller switches a side to, without
// behaviour: the start of the match, and attacking or defending once a side wins the ball.

#include "game/match/framework/State.h"

class SoccerTeamEntity;

namespace SoccerTeamStates {

class GameStart : public SingletonState<GameStart, SoccerTeamEntity> {};
class Attacking : public SingletonState<Attacking, SoccerTeamEntity> {};
class Defending : public SingletonState<Defending, SoccerTeamEntity> {};

}  // namespace SoccerTeamStates
