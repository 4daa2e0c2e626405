#pragma once
// The match's events as they happen, for whoever listens (the headless runner writes them out):
// phase and clock-stage changes, whistles, goals, the ball out of play, restarts with their
// takers, fouls with their cards, send-offs, forfeits, offsides and the shoot-out's kicks, and
// the passes, shots, tackles and changes of possession of open play. An event is a kind with named
// values (numbers, texts, points), in the order they were given. Nothing listens by default.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/team/TeamColor.h"

struct MatchEvent {
    using Value = std::variant<int, float, std::string, engine::Vector3>;

    std::string kind;
    std::vector<std::pair<std::string, Value>> fields;
};

class MatchEventLog {
public:
    using Listener = std::function<void(const MatchEvent&)>;

    // One listener at a time; an empty one stops listening.
    static void Listen(Listener listener);
    static void Report(const MatchEvent& event);

    // "blue" or "red".
    static std::string SideName(team_color side);
};
