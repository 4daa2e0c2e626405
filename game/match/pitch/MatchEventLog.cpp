/*
 * Keeps one listener for the whole program and calls it directly from Report, so the reporting
 * code waits until it returns.
 */
#include "game/match/pitch/MatchEventLog.h"

namespace {

MatchEventLog::Listener& CurrentListener() {
    static MatchEventLog::Listener listener;
    return listener;
}

}  // namespace

void MatchEventLog::Listen(Listener listener) { CurrentListener() = std::move(listener); }

void MatchEventLog::Report(const MatchEvent& event) {
    // Calling an empty std::function would throw, hence the test.
    if (const Listener& listener = CurrentListener()) listener(event);
}

std::string MatchEventLog::SideName(team_color side) { return side == team_color::red ? "red" : "blue"; }
