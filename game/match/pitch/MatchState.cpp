#include "game/match/pitch/MatchState.h"

#include <utility>

namespace {

// While no pitch runs, the timers read the process-wide record's clock.
[[maybe_unused]] const bool processClockInUse = (LogicClock::Use(MatchState::Current().clock), true);

}  // namespace

void MatchState::TakeOver(MatchState& state) {
    if (&state == current) return;
    state = std::move(*current);
    current = &state;
    LogicClock::Use(state.clock);
}

void MatchState::HandBack(MatchState& state) {
    if (&state != current) return;
    // A released match leaves nothing behind: the next one starts from a fresh record and what is
    // written for it before its pitch exists (the ball's logic position).
    processState = MatchState{};
    current = &processState;
    LogicClock::Use(processState.clock);
}
