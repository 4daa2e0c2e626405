// football-sim's stand trace, and what it shows of the defensive roles in matches: the x base each
// reset gives them, the stand rule in the four open-play side states, and the back line holding its
// width.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/apps/football-sim/RunSim.h"

namespace {

using Json = nlohmann::ordered_json;

// A defensive role class as the trace shows it: its reset row (left half attacking, defending,
// right half attacking, defending) and, for the funnel roles, the fixed x, the full shift and the
// flank sign of the operations that serve the left half.
struct DefensiveClass {
    std::array<double, 4> reset;
    bool funnel = false;
    double fixedX = 0.0;
    double shift = 0.0;
    double leftRegionSign = 0.0;
};

const std::map<std::string, DefensiveClass>& DefensiveClasses() {
    static const std::map<std::string, DefensiveClass> classes{
        {"LeftBack", {{-25.48562, -22.48562, 25.48562, 22.48562}, true, 14.81101, 9.17461, -1.0}},
        {"RightBack", {{25.48562, 22.48562, -25.48562, -22.48562}, true, 14.81101, 9.17461, 1.0}},
        {"LeftCenterBack", {{-11.5, -8.5, 11.5, 8.5}, true, 7.0, 3.0, -1.0}},
        {"RightCenterBack", {{11.5, 8.5, -11.5, -8.5}, true, 7.0, 3.0, 1.0}},
        {"CenterBack", {{1.5, 1.5, -1.5, -1.5}}},
        {"DefendingMidfielder", {{1.5, 1.5, -1.5, -1.5}}},
        {"LeftDefendingMidfielder", {{-14.06948, -14.06948, 11.06948, 11.06948}}},
        {"RightDefendingMidfielder", {{14.06948, 14.06948, -11.06948, -11.06948}}},
    };
    return classes;
}

// The open-play side states that refresh the stand point, and whether their operation serves a
// side of the left half.
const std::map<std::string, bool>& StandStates() {
    static const std::map<std::string, bool> states{
        {"DefendLeft", true}, {"AttackRight", true}, {"DefendRight", false}, {"AttackLeft", false}};
    return states;
}

constexpr int kDefending = 2;
constexpr int kAttacking = 3;
constexpr double kMillimetre = 1e-3;

const std::vector<std::string> kLineKeys{"step", "time", "ball", "blue", "red"};
const std::vector<std::string> kSideKeys{"region", "team_state", "phase_step", "lines", "players"};
const std::vector<std::string> kPlayerKeys{"slot", "role", "class", "state", "state_step", "x_base",
                                           "x_src", "z_line", "z_src", "offset", "stand", "pos"};

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool HoldsNull(const Json& value) {
    if (value.is_null()) return true;
    if (!value.is_structured()) return false;
    for (const Json& inner : value) {
        if (HoldsNull(inner)) return true;
    }
    return false;
}

// What the checks of a trace found.
struct TraceFindings {
    int lines = 0;
    std::vector<std::string> faults;
    std::set<std::string> classes;
    // The funnel's branches seen in the side states: the x base, the shift, the fixed x.
    std::array<int, 3> branches{};

    void Fault(const Json& line, const std::string& what) {
        faults.push_back("step " + std::to_string(line["step"].get<int>()) + ": " + what);
    }
};

// The stand x less offset of the role's rule in a side state; the funnel branch it took.
double RuleX(const DefensiveClass& role, double xBase, double lineZ, bool servesLeftHalf, int& branch) {
    branch = 0;
    if (!role.funnel) return xBase;
    const double depth = servesLeftHalf ? -lineZ : lineZ;
    const double s = servesLeftHalf ? role.leftRegionSign : -role.leftRegionSign;
    if (depth < 15.0) return xBase;
    branch = depth >= 35.0 ? 2 : 1;
    return branch == 2 ? s * role.fixedX : xBase - s * (depth - 15.0) * role.shift / 20.0;
}

void CheckDefensiveMember(const Json& line, const Json& side, const Json& player, const DefensiveClass& role,
                          TraceFindings& found) {
    const int step = line["step"];
    const int region = side["region"];
    const int teamState = side["team_state"];
    const std::string who = player["class"].get<std::string>() + " slot " + std::to_string(player["slot"].get<int>());
    const double xSrc = player["x_src"];
    if (teamState == kAttacking || teamState == kDefending) {
        const double reset = role.reset[static_cast<size_t>(2 * region + (teamState == kAttacking ? 0 : 1))];
        if (std::abs(xSrc - reset) > 1e-5) found.Fault(line, who + " x_src " + std::to_string(xSrc));
    }
    const auto state = StandStates().find(player["state"].get<std::string>());
    if (state == StandStates().end() || side["phase_step"].get<int>() >= step ||
        player["state_step"].get<int>() >= step) {
        return;
    }
    const int zLine = player["z_line"];
    const int standLine = zLine >= 1 && zLine <= 5 ? zLine : player["z_src"].get<int>();
    const double lineZ = side["lines"][static_cast<size_t>(standLine - 1)];
    const double xBase = player["x_base"];
    int branch = 0;
    const double x = RuleX(role, xBase, lineZ, state->second, branch);
    const double standX = player["stand"][0].get<double>() - player["offset"][0].get<double>();
    const double standZ = player["stand"][2].get<double>() - player["offset"][2].get<double>();
    if (std::abs(standX - x) > kMillimetre || std::abs(standZ - lineZ) > kMillimetre) {
        found.Fault(line, who + " in " + state->first + " stands at " + std::to_string(standX) + " for " +
                              std::to_string(x));
    }
    if (!role.funnel) return;
    ++found.branches[static_cast<size_t>(branch)];
    // The back line holds its width while the player keeps his reset x base.
    if (std::abs(xBase - xSrc) > 1e-5) return;
    const double s = state->second ? role.leftRegionSign : -role.leftRegionSign;
    const double out = s * standX;
    const double widest = std::abs(role.reset[0]);
    const double narrowest = std::abs(role.reset[1]) - role.shift;
    const bool onFlank = branch == 2 ? std::abs(out - role.fixedX) <= kMillimetre
                                     : out >= narrowest - kMillimetre && out <= widest + kMillimetre;
    if (!onFlank) found.Fault(line, who + " in " + state->first + " leaves his flank at " + std::to_string(standX));
}

TraceFindings CheckTrace(const std::string& trace) {
    TraceFindings found;
    std::istringstream lines(trace);
    int lastStep = 0;
    for (std::string text; std::getline(lines, text);) {
        const Json line = Json::parse(text, nullptr, false);
        ++found.lines;
        if (line.is_discarded() || KeysOf(line) != kLineKeys) {
            found.faults.push_back("line " + std::to_string(found.lines) + " is not a trace line: " + text);
            continue;
        }
        const int step = line["step"];
        if (HoldsNull(line)) found.Fault(line, "a null (or NaN) value");
        if (step % 25 != 0 || step <= lastStep) found.Fault(line, "not the next 25th step");
        lastStep = step;
        if (line["blue"]["region"] == line["red"]["region"]) found.Fault(line, "both sides in one half");
        for (const char* colour : {"blue", "red"}) {
            const Json& side = line[colour];
            if (KeysOf(side) != kSideKeys || side["lines"].size() != 5) {
                found.Fault(line, std::string(colour) + " is not a side");
                continue;
            }
            if (side["phase_step"].get<int>() > step) found.Fault(line, "a phase entered later");
            for (const Json& player : side["players"]) {
                if (KeysOf(player) != kPlayerKeys || player["state"].get<std::string>().empty()) {
                    found.Fault(line, std::string(colour) + " has a player without his fields: " + player.dump());
                    continue;
                }
                if (player["state_step"].get<int>() > step) found.Fault(line, "a role state entered later");
                const std::string name = player["class"];
                found.classes.insert(name);
                const auto role = DefensiveClasses().find(name);
                if (role != DefensiveClasses().end()) CheckDefensiveMember(line, side, player, role->second, found);
            }
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 20; ++i) text += faults[i] + "\n";
    return text;
}

// The checks themselves, on a hand-made line: a defending left back of the left half in DefendLeft
// with his line 25 m deep, by the rule, then off it.
TEST(SimStandTraceTest, TheChecksFindAStandPointOffTheRuleAndAWrongResetBase) {
    const Json player = {{"slot", 1},           {"role", 16},       {"class", "LeftBack"},  {"state", "DefendLeft"},
                         {"state_step", 10},    {"x_base", -22.48562}, {"x_src", -22.48562}, {"z_line", 1},
                         {"z_src", 1},          {"offset", {1.0, 0.0, 0.0}}, {"stand", {-16.89832, 0.0, -25.0}},
                         {"pos", {0.0, 0.0, 0.0}}};
    const auto Side = [](int region, const Json& players) {
        return Json{{"region", region}, {"team_state", kDefending}, {"phase_step", 5},
                    {"lines", {-25.0, -17.0, -9.0, -1.0, 7.0}}, {"players", players}};
    };
    const auto Line = [&](const Json& back) {
        return Json{{"step", 25}, {"time", 1.0}, {"ball", {0.0, 0.1, 0.0}}, {"blue", Side(0, Json::array({back}))},
                    {"red", Side(1, Json::array())}}
            .dump();
    };
    const TraceFindings right = CheckTrace(Line(player));
    EXPECT_TRUE(right.faults.empty()) << Joined(right.faults);
    EXPECT_EQ(right.branches, (std::array<int, 3>{0, 1, 0}));

    Json off = player;
    off["stand"][0] = -12.0;
    EXPECT_EQ(CheckTrace(Line(off)).faults.size(), 2u) << "off the rule and off his flank";
    Json wrongReset = player;
    wrongReset["x_src"] = -25.48562;
    EXPECT_EQ(CheckTrace(Line(wrongReset)).faults.size(), 1u);
    Json withNull = player;
    withNull["pos"][1] = nullptr;
    EXPECT_EQ(CheckTrace(Line(withNull)).faults.size(), 1u);
}

// A 5-3-2 against a 4-2-3-1 (teams 23 and 22), then a 4-4-2 with a holding midfielder against the
// 5-3-2 (teams 1 and 23): every defensive class plays. Two runs of one seed write the same trace;
// each trace is a line every 25th step with every field, and shows the roles by their rules.
TEST(SimStandTraceTest, ATraceLineEvery25thStepShowsTheDefensiveRolesByTheirRules) {
    const testsupport::TempFolder folder;
    const std::string common = " --max-steps 2500 --frame-length 0.04 --stand-trace ";
    std::set<std::string> classes;
    const std::pair<const char*, const char*> runs[] = {
        {"--seed 5 --teams 23,22", "one.jsonl"}, {"--seed 5 --teams 23,22", "two.jsonl"},
        {"--seed 6 --teams 1,23", "three.jsonl"}};
    for (const auto& [match, file] : runs) {
        const Ran ran = RunSim(std::string(match) + common + "'" + (folder / file).string() + "'");
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        const TraceFindings found = CheckTrace(testsupport::FileText(folder / file));
        EXPECT_EQ(found.lines, 2500 / 25) << match;
        EXPECT_TRUE(found.faults.empty()) << match << "\n" << Joined(found.faults);
        classes.insert(found.classes.begin(), found.classes.end());
    }
    EXPECT_EQ(testsupport::FileText(folder / "one.jsonl"), testsupport::FileText(folder / "two.jsonl"));
    for (const auto& [name, role] : DefensiveClasses()) EXPECT_EQ(classes.count(name), 1u) << name;
}

}  // namespace
