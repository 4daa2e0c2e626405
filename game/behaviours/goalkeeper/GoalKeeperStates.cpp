#include "game/behaviours/goalkeeper/GoalKeeperStates.h"

#include "game/behaviours/common/GameStartStates.h"

namespace GoalKeeperStates {

State<MyPlayerBase>* GameStartState::Hosted() const { return GameStartStates::GameStartStandIdle::GetInstance(); }

}  // namespace GoalKeeperStates
