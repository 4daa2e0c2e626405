#include "game/control/input/InputEntityData.h"

#include "game/control/states/MyControlPlayer.h"
#include "game/match/framework/MachineStateCopy.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"

InputEntityData InputEntityData::Snapshot() const { return MachineStateCopy::Take(*this); }

void InputEntityData::ResumeStateAndStaticData() const {
    MachineStateCopy::PutBack(*this);
    // A replay starting or ending: the release of a hold from before can no longer come.
    Match().inputPool.isButtonAContinueTouched = false;
}

SoccerPitch* InputEntityData::Pitch() const {
    return controlPlayer != nullptr ? controlPlayer->Pitch() : SoccerPitch::GetInstance();
}

MatchState& InputEntityData::Match() const {
    return controlPlayer != nullptr ? controlPlayer->Match() : MatchState::Current();
}
