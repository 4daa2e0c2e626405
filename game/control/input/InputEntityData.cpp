#include "game/control/input/InputEntityData.h"

#include "game/match/framework/MachineStateCopy.h"

InputEntityData InputEntityData::Snapshot() const { return MachineStateCopy::Take(*this); }

void InputEntityData::ResumeStateAndStaticData() const { MachineStateCopy::PutBack(*this); }
