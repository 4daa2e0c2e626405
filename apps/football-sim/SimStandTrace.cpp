/*
 * Samples where the sides stand and writes it as JSON lines, with the step at which the current
 * states began. Follow notes the initial states and hooks AfterSidesRan, which updates entered_
 * through Watch before Side and Member read it for a line. Follow replaces the pitch's callback,
 * whereas SimStallWatch::Follow wraps the one it finds, so to run both on one match the trace must
 * follow first.
 */
#include "apps/football-sim/SimStandTrace.h"

#include "apps/football-sim/SimJson.h"
#include "apps/football-sim/SimTypeName.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/MyPlayerBase.h"
#include "game/roles/template/OutfieldRoleView.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;

// The role class of its rules type: CenterBack for CenterBackRules.
std::string RoleClassName(const OutfieldRoleView& role) {
    // A name that is just the suffix, or lacks it, stays whole.
    static const std::string suffix = "Rules";
    std::string name = DeclaredName(role.RulesType());
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    }
    return name;
}

Json Point(const engine::Vector3& point) {
    return Json::array({JsonFloat(point.x), JsonFloat(point.y), JsonFloat(point.z)});
}

// typeid(void) stands for no state, as a type_index cannot be empty. Losing a state therefore
// counts as a change and gets its own step.
std::type_index TeamStateOf(const SoccerTeam& side) {
    const SoccerTeamEntity* entity = side.TeamEntity();
    const StateMachine<SoccerTeamEntity>* machine = entity != nullptr ? entity->GetFSM() : nullptr;
    const State<SoccerTeamEntity>* state = machine != nullptr ? machine->GetCurrentState() : nullptr;
    return state != nullptr ? std::type_index(typeid(*state)) : std::type_index(typeid(void));
}

std::type_index RoleStateOf(const OutfieldRoleView& role) {
    const std::type_info* state = role.CurrentRoleStateType();
    return state != nullptr ? std::type_index(*state) : std::type_index(typeid(void));
}

}  // namespace

void SimStandTrace::Follow(const SoccerPitch& pitch) {
    entered_.clear();
    // Comes after the clearing, so steps of an earlier match do not remain, and before the hook,
    // so a run without a file pays nothing per step.
    if (!lines_.IsOpen()) return;
    // Notes the states before the next step runs; otherwise they would count as entered one step
    // late.
    for (const SoccerTeam* side : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) Watch(*side, pitch.StepsRun());
    SoccerPitch::AfterSidesRan = [this](const SoccerPitch& stepped) { AfterSidesRan(stepped); };
}

// The callback holds a bare pointer to this trace.
SimStandTrace::~SimStandTrace() { SoccerPitch::AfterSidesRan = nullptr; }

void SimStandTrace::AfterSidesRan(const SoccerPitch& pitch) {
    if (pitch.m_dMatchState.pitchReplay.isPlayingBack) return;
    const int step = pitch.StepsRun();
    // Runs ahead of the test for a line: a state entered at step 26 is recorded as 26, not as 50
    // when the next line is written. A state entered in this very step is also in its line.
    for (const SoccerTeam* side : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) Watch(*side, step);
    if (step % kStepsBetweenLines != 0) return;
    Json line;
    line["step"] = step;
    line["time"] = JsonFloat(pitch.m_dMatchState.clock.LogicTime);
    line["ball"] = Point(SoccerBall::Pos());
    line["blue"] = Side(*pitch.GetBlueTeam());
    line["red"] = Side(*pitch.GetRedTeam());
    lines_.Write(line);
}

// try_emplace leaves a known owner's record alone, so a state that lasts keeps its first step.
// With A noted at 0 and B seen at 26, the record becomes B at 26, and a return to A gets a new
// step. Leaving and re-entering one state between two calls goes unnoticed.
void SimStandTrace::WatchEntered(const void* owner, std::type_index state, int step) {
    const auto [seen, isNew] = entered_.try_emplace(owner, Entered{state, step});
    if (!isNew && seen->second.state != state) seen->second = Entered{state, step};
}

void SimStandTrace::Watch(const SoccerTeam& side, int step) {
    WatchEntered(&side, TeamStateOf(side), step);
    // The key is the MyPlayerBase pointer, as in Member's lookup. The OutfieldRoleView pointer
    // from the cast may hold a different address for the same footballer and would not be found.
    // Members without that view are skipped here and in Side.
    for (const MyPlayerBase* member : side.GetMembers()) {
        const auto* role = dynamic_cast<const OutfieldRoleView*>(member);
        if (role != nullptr) WatchEntered(member, RoleStateOf(*role), step);
    }
}

// An owner never noted gives 0, the same as one whose state dates from the start.
int SimStandTrace::EnteredStep(const void* owner) const {
    const auto seen = entered_.find(owner);
    return seen != entered_.end() ? seen->second.step : 0;
}

Json SimStandTrace::Side(const SoccerTeam& side) const {
    const SoccerTeamData& d = side.m_dSoccerTeamData;
    Json lines = Json::array();
    for (int line = 1; line <= 5; ++line) lines.push_back(JsonFloat(d.m_dPlayersLines[static_cast<size_t>(line)]));
    Json players = Json::array();
    for (const MyPlayerBase* member : side.GetMembers()) {
        const auto* role = dynamic_cast<const OutfieldRoleView*>(member);
        if (role != nullptr) players.push_back(Member(*member, *role));
    }
    Json json;
    json["region"] = static_cast<int>(d.m_pTeamRegion);
    json["team_state"] = static_cast<int>(d.m_pCurrentTeamState);
    // Dates the state object of the team's machine, while team_state above comes from the team's
    // data.
    json["phase_step"] = EnteredStep(&side);
    json["lines"] = std::move(lines);
    json["players"] = std::move(players);
    return json;
}

Json SimStandTrace::Member(const MyPlayerBase& member, const OutfieldRoleView& role) const {
    const AboutStandPositionParameter& stand = member.m_dMyPlayerBaseData.m_pStandPositionParameter;
    const std::type_info* state = role.CurrentRoleStateType();
    Json json;
    json["slot"] = stand.standIndex;
    json["role"] = static_cast<int>(member.Role());
    json["class"] = RoleClassName(role);
    // An empty text means no role state; state_step then tells since when there has been none.
    json["state"] = state != nullptr ? DeclaredName(*state) : "";
    json["state_step"] = EnteredStep(&member);
    json["x_base"] = JsonFloat(stand.xBaseStandPos);
    json["x_src"] = JsonFloat(stand.xSrcBaseStandPos);
    json["z_line"] = stand.ZLineIndex;
    json["z_src"] = stand.zSrcLineIndex;
    json["offset"] = Point(stand.runOffset);
    json["stand"] = Point(stand.runDestination);
    json["pos"] = Point(member.Pos());
    return json;
}

}  // namespace footballsim
