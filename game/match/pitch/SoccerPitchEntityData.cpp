/*
 * Snapshots the phase record through MachineStateCopy and later puts the machine's state back; the
 * live tutorial flags stay untouched.
 */
#include "game/match/pitch/SoccerPitchEntityData.h"

#include "game/match/framework/MachineStateCopy.h"

SoccerPitchEntityData SoccerPitchEntityData::Snapshot() const {
    SoccerPitchEntityData copy = MachineStateCopy::Take(*this);
    copy.tutorialParameter = TutorialParameter{};
    return copy;
}

void SoccerPitchEntityData::ResumeStateAndStaticData() const { MachineStateCopy::PutBack(*this); }
