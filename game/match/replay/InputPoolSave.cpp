/*
 * Copies the current match's input flags out of its pool and back.
 */
#include "game/match/replay/InputPoolSave.h"

#include "game/match/pitch/MatchState.h"

InputPoolSave InputPoolSave::Take() { return {MatchState::Current().inputPool}; }

void InputPoolSave::ResumeInputPool() const { MatchState::Current().inputPool = *this; }
