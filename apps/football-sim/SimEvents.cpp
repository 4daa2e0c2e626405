/*
 * Listens to the match's events, tallies them as they come and writes each as a JSON line when a
 * file is open. Listen clears the tallies and registers Take, which updates the shoot-out and
 * replay tallies, passes live events to CountOpenPlay and then builds the line. The flag inReplay_
 * carries over from one event to the next, so the events must arrive in order.
 */
#include "apps/football-sim/SimEvents.h"

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimJson.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"

namespace footballsim {

namespace {

// The named int value of an event, or 0.
int IntOf(const MatchEvent& event, const std::string& name) {
    // Name and type must both fit: a float field of that name is passed over and the result is 0.
    for (const auto& [field, value] : event.fields) {
        if (field == name && std::holds_alternative<int>(value)) return std::get<int>(value);
    }
    return 0;
}

std::string TextOf(const MatchEvent& event, const std::string& name) {
    for (const auto& [field, value] : event.fields) {
        if (field == name && std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
    }
    return "";
}

}  // namespace

void SimEvents::Listen() {
    // Cleared before the listener is set, so each Listen starts from zero. The lambda holds this,
    // so the object must stay where it is while it listens.
    shootout_ = ShootoutTally{};
    replays_ = ReplayTally{};
    openPlay_ = OpenPlayTally{};
    inReplay_ = false;
    MatchEventLog::Listen([this](const MatchEvent& event) { Take(event); });
}

// Takes the listener away so that no later event calls into a destroyed object.
SimEvents::~SimEvents() { MatchEventLog::Listen(nullptr); }

void SimEvents::Take(const MatchEvent& event) {
    if (event.kind == "shootout_kick") {
        const bool blue = TextOf(event, "side") == "blue";
        const int scored = IntOf(event, "scored");
        ++shootout_.kicks;
        ++(blue ? shootout_.blueTaken : shootout_.redTaken);
        (blue ? shootout_.blueScored : shootout_.redScored) += scored;
    }
    // The replay's own start and end notices belong to the live match.
    const bool replayed = inReplay_ && event.kind != "replay_end";
    // The flag changes after replayed was worked out, so the start notice still counts as live and
    // the events after it as replayed.
    if (event.kind == "replay_start") {
        ++replays_.replays;
        inReplay_ = true;
    } else if (event.kind == "replay_end") {
        replays_.steps += IntOf(event, "steps");
        replays_.diverged += IntOf(event, "diverged");
        inReplay_ = false;
    }
    // Stands before the check for an open file, so the tallies are kept even when no lines are
    // written.
    if (!replayed) CountOpenPlay(event);
    if (!lines_.IsOpen()) return;
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    nlohmann::ordered_json line;
    line["step"] = pitch ? pitch->StepsRun() : 0;
    line["time"] = JsonFloat(SoccerPitch::RecordOf(pitch).clock.LogicTime);
    line["event"] = event.kind;
    for (const auto& [field, value] : event.fields) {
        // Floats go through JsonFloat and a vector becomes an array of three; other types are
        // stored as they are. A field named step, time or event would overwrite the value set
        // above.
        std::visit(
            [&line, &field](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, float>) {
                    line[field] = JsonFloat(v);
                } else if constexpr (std::is_same_v<V, engine::Vector3>) {
                    line[field] = {JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)};
                } else {
                    line[field] = v;
                }
            },
            value);
    }
    if (replayed) line["replay"] = 1;
    lines_.Write(line);
}

// Uses the same conditions as Recount::Take does for its open-play block, so a change to one needs
// the same change in the other to keep both counts equal.
void SimEvents::CountOpenPlay(const MatchEvent& event) {
    const std::string side = TextOf(event, "side");
    if (event.kind == "pass") {
        openPlay_.passes.Add(side);
        if (IntOf(event, "offside") != 0) openPlay_.offsidePasses.Add(side);
    } else if (event.kind == "pass_received") {
        openPlay_.passesReceived.Add(side);
    } else if (event.kind == "shot") {
        openPlay_.shots.Add(side);
        if (IntOf(event, "on_target") != 0) openPlay_.shotsOnTarget.Add(side);
    } else if (event.kind == "goal" || event.kind == "shootout_kick") {
        if (IntOf(event, "adds_shot_on_target") != 0) openPlay_.shotsOnTarget.Add(side);
    } else if (event.kind == "tackle") {
        openPlay_.tackles.Add(side);
        const std::string outcome = TextOf(event, "outcome");
        if (outcome == "won") openPlay_.tacklesWon.Add(side);
        if (outcome == "foul" && TextOf(event, "kind") == "slide") openPlay_.slideFouls.Add(side);
    } else if (event.kind == "possession") {
        openPlay_.possessions.Add(side);
    }
}

}  // namespace footballsim
