#include "game/control/input/InputEntityData.h"

#include "game/match/pitch/MatchState.h"
#include "game/match/framework/MachineStateCopy.h"

InputEntityData InputEntityData::Snapshot() const { return MachineStateCopy::Take(*this); }

void InputEntityData::ResumeStateAndStaticData() const {
    MachineStateCopy::PutBack(*this);
    // A replay starting or ending: the release of a hold from before can no longer come.
    MatchState::Current().inputPool.isButtonAContinueTouched = false;
}
