/*
 * Forwards both replay calls to MachineStateCopy, which does the saving and restoring of state.
 */
#include "game/control/states/MyControlePlayerData.h"

#include "game/match/framework/MachineStateCopy.h"

MyControlePlayerData MyControlePlayerData::Snapshot() const { return MachineStateCopy::Take(*this); }

void MyControlePlayerData::ResumeStateAndStaticData() const { MachineStateCopy::PutBack(*this); }
