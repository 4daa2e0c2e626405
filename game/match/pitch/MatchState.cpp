#include "game/match/pitch/MatchState.h"

#include <utility>

namespace {

// Handing the process-wide record back to itself at start-up points the framework's clock, registry
// and dispatcher at it: while no pitch runs, the framework reads the process-wide record's.
[[maybe_unused]] const bool processRecordInUse = (MatchState::HandBack(MatchState::Current()), true);

}  // namespace

void MatchState::MakeCurrent(MatchState& state) {
    current = &state;
    LogicClock::Use(state.clock);
    EntityManager::Use(state.entityManager);
    MessageDispatcher::Use(state.messageDispatcher);
}

void MatchState::TakeOver(MatchState& state) {
    if (&state == current) return;
    state = std::move(*current);
    MakeCurrent(state);
}

void MatchState::HandBack(MatchState& state) {
    if (&state != current) return;
    // A released match leaves nothing behind: the next one starts from a fresh record and what is
    // written for it before its pitch exists (the ball's logic position).
    processState = MatchState{};
    MakeCurrent(processState);
}
