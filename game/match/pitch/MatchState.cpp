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
    processState = std::move(state);
    current = &processState;
    LogicClock::Use(processState.clock);
}
