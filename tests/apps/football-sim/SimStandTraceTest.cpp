// football-sim's stand trace, and what it shows of the nineteen outfield role classes in matches:
// the x base each reset gives them, the stand rule in the four open-play side states (the plain
// rule, the back-line funnel holding its width, the central midfielders following the traced
// ball), and the names of their role states.
#include <gtest/gtest.h>

#include <array>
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

enum class Rule { Plain, OnTheGround, Funnel, FollowingTheBall };

// A role class as the trace shows it: its reset row (left half attacking, defending, right half
// attacking, defending), its stand rule, the flank sign of its operations that serve the left half
// (the funnel pulls in from that flank, the ball-following rule's far flank is the other), the
// funnel's fixed x and full shift, and whether its family holds the two defensive restart states.
struct RoleClass {
    std::array<double, 4> reset;
    Rule rule = Rule::Plain;
    double leftRegionSign = 0.0;
    double fixedX = 0.0;
    double shift = 0.0;
    bool defensive = false;
};

const std::map<std::string, RoleClass>& RoleClasses() {
    static const std::map<std::string, RoleClass> classes{
        {"LeftBack", {{-25.48562, -22.48562, 25.48562, 22.48562}, Rule::Funnel, -1.0, 14.81101, 9.17461, true}},
        {"RightBack", {{25.48562, 22.48562, -25.48562, -22.48562}, Rule::Funnel, 1.0, 14.81101, 9.17461, true}},
        {"LeftCenterBack", {{-11.5, -8.5, 11.5, 8.5}, Rule::Funnel, -1.0, 7.0, 3.0, true}},
        {"RightCenterBack", {{11.5, 8.5, -11.5, -8.5}, Rule::Funnel, 1.0, 7.0, 3.0, true}},
        {"CenterBack", {{1.5, 1.5, -1.5, -1.5}, Rule::Plain, 0.0, 0.0, 0.0, true}},
        {"DefendingMidfielder", {{1.5, 1.5, -1.5, -1.5}, Rule::Plain, 0.0, 0.0, 0.0, true}},
        {"LeftDefendingMidfielder", {{-14.06948, -14.06948, 11.06948, 11.06948}, Rule::Plain, 0.0, 0.0, 0.0, true}},
        {"RightDefendingMidfielder", {{14.06948, 14.06948, -11.06948, -11.06948}, Rule::Plain, 0.0, 0.0, 0.0, true}},
        {"Midfielder", {{-1.5, -1.5, 1.5, 1.5}, Rule::OnTheGround}},
        {"LeftMidfielder", {{-21.74376, -18.74376, 21.74376, 18.74376}, Rule::OnTheGround}},
        {"RightMidfielder", {{21.74376, 18.74376, -21.74376, -18.74376}, Rule::OnTheGround}},
        {"LeftCenterMidfielder", {{-14.06948, -11.06948, 14.06948, 11.06948}, Rule::FollowingTheBall, -1.0}},
        {"RightCenterMidfielder", {{14.06948, 11.06948, -14.06948, -11.06948}, Rule::FollowingTheBall, 1.0}},
        {"AttackingMidfielder", {{-1.5, -1.5, 1.5, 1.5}}},
        {"LeftWinger", {{-24.5, -21.5, 24.5, 21.5}}},
        {"RightWinger", {{24.5, 21.5, -24.5, -21.5}}},
        {"CenterForward", {{1.5, 1.5, -1.5, -1.5}}},
        {"LeftCenterForward", {{-12.0, -12.0, 9.0, 9.0}}},
        {"RightCenterForward", {{12.0, 12.0, -9.0, -9.0}}},
    };
    return classes;
}

// The 39 states of every family; the defensive ones add two.
const std::set<std::string>& FamilyStates() {
    static const std::set<std::string> states{
        "ChaseBall", "StealBall", "BeStealed", "Dribble", "DribbleToTurn", "Wait", "BeControlled", "SupportAttack",
        "AttackLeft", "AttackRight", "TeamAttack", "TeamDefending", "DefendLeft", "DefendRight", "RunToReceiceBall",
        "ReadyToShoot", "ReadyToPass", "SlidingBallDropDown", "SlidingFouled", "GameStartState",
        "ReturnToKickOffPlace", "WinScores", "LoseScores", "KickOut", "OppoentKickOut", "GameEdgeReserve",
        "GameMiddleReserve", "GameCornerReserve", "GameGoalReserve", "GameGoalReturnBack", "GameGoalRunToReceiveBall",
        "GameCornerServeReceiveBall", "GoalKeeperGetTheBall", "HasOffside", "GameIndirectFreeKick", "GamePenalties",
        "GameOver", "GamePenaltyShootout"};
    return states;
}
const std::set<std::string> kDefensiveOnlyStates{"GameDirectFreeKick", "GoalServeRunToReceiveBall"};

// The open-play side states that refresh the stand point, and whether their operation serves a
// side of the left half.
const std::map<std::string, bool>& StandStates() {
    static const std::map<std::string, bool> states{
        {"DefendLeft", true}, {"AttackRight", true}, {"DefendRight", false}, {"AttackLeft", false}};
    return states;
}

constexpr int kDefending = 2;
constexpr int kAttacking = 3;
constexpr double kCentimetre = 0.01;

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
    // The central midfielders seen in the side states at their line's point and moved after the
    // ball.
    int stayed = 0;
    int moved = 0;

    void Fault(const Json& line, const std::string& what) {
        faults.push_back("step " + std::to_string(line["step"].get<int>()) + ": " + what);
    }
    void Add(const TraceFindings& other) {
        lines += other.lines;
        faults.insert(faults.end(), other.faults.begin(), other.faults.end());
        classes.insert(other.classes.begin(), other.classes.end());
        for (size_t i = 0; i < branches.size(); ++i) branches[i] += other.branches[i];
        stayed += other.stayed;
        moved += other.moved;
    }
};

// The stand x less offset of the funnel in a side state; the branch it took.
double FunnelX(const RoleClass& role, double xBase, double lineZ, bool servesLeftHalf, int& branch) {
    const double depth = servesLeftHalf ? -lineZ : lineZ;
    const double s = servesLeftHalf ? role.leftRegionSign : -role.leftRegionSign;
    branch = depth < 15.0 ? 0 : depth >= 35.0 ? 2 : 1;
    if (branch == 0) return xBase;
    return branch == 2 ? s * role.fixedX : xBase - s * (depth - 15.0) * role.shift / 20.0;
}

// The central midfielders' point less offset for the traced ball, worked in float as the game
// works it (the trace's numbers read back as the game's floats): the line's point while the ball
// is within the radius of it, else one radius from the ball on the way to it.
struct Point {
    float x;
    float z;
    bool moved;
};
Point FollowingTheBall(const RoleClass& role, float xBase, float lineZ, const Json& ball, bool servesLeftHalf) {
    const float ballX = ball[0].get<float>();
    const float ballZ = ball[2].get<float>();
    const float toX = ballX - xBase;
    const float toZ = ballZ - lineZ;
    const float distanceSq = toX * toX + toZ * toZ;
    const int third = ballZ <= -16.5f ? 1 : ballZ <= 16.5f ? 2 : 3;
    const bool ownThird = third == (servesLeftHalf ? 1 : 3);
    const float nearRadius = ownThird ? 10.0f : 15.0f;
    const float farRadius = ownThird ? 15.0f : 20.0f;
    const double ownFlank = servesLeftHalf ? role.leftRegionSign : -role.leftRegionSign;
    const bool farFlank = ownFlank < 0.0 ? ballX >= 12.0f : ballX < -12.0f;
    const float radius = farFlank ? farRadius : nearRadius;
    if (distanceSq <= radius * radius) return {xBase, lineZ, false};
    const float distance = std::sqrt(distanceSq);
    return {ballX - toX / distance * radius, ballZ - toZ / distance * radius, true};
}

// Whether a reception ended in the line's step: a receiver taking the ball at once or finishing
// his control puts it down at his foot in the middle of the sides' run, after the members updated
// before him read it where it was.
bool BallPutDownInTheStep(const Json& line) {
    const int step = line["step"];
    for (const char* colour : {"blue", "red"}) {
        for (const Json& player : line[colour]["players"]) {
            const std::string state = player.value("state", "");
            if (state == "RunToReceiceBall" || (state == "Dribble" && player.value("state_step", -1) == step)) return true;
        }
    }
    return false;
}

// The reset row in the phases of open play, and the rule in the side states once the side's phase
// and the player's state were entered before this step.
void CheckMember(const Json& line, const Json& side, const Json& player, const RoleClass& role,
                 TraceFindings& found) {
    const int step = line["step"];
    const int region = side["region"];
    const int teamState = side["team_state"];
    const std::string name = player["class"];
    const std::string who = name + " slot " + std::to_string(player["slot"].get<int>());
    const std::string stateName = player["state"];
    if (FamilyStates().count(stateName) == 0 && (!role.defensive || kDefensiveOnlyStates.count(stateName) == 0)) {
        found.Fault(line, who + " in a state not of his family: " + stateName);
    }
    const double xSrc = player["x_src"];
    if (teamState == kAttacking || teamState == kDefending) {
        const double reset = role.reset[static_cast<size_t>(2 * region + (teamState == kAttacking ? 0 : 1))];
        if (std::abs(xSrc - reset) > 1e-5) found.Fault(line, who + " x_src " + std::to_string(xSrc));
    }
    const auto state = StandStates().find(stateName);
    if (state == StandStates().end() || side["phase_step"].get<int>() >= step ||
        player["state_step"].get<int>() >= step) {
        return;
    }
    const int zLine = player["z_line"];
    const int standLine = zLine >= 1 && zLine <= 5 ? zLine : player["z_src"].get<int>();
    const double lineZ = side["lines"][static_cast<size_t>(standLine - 1)];
    const double xBase = player["x_base"];
    const double standX = player["stand"][0].get<double>() - player["offset"][0].get<double>();
    const double standY = player["stand"][1].get<double>() - player["offset"][1].get<double>();
    const double standZ = player["stand"][2].get<double>() - player["offset"][2].get<double>();
    int branch = 0;
    double x = xBase;
    double z = lineZ;
    if (role.rule == Rule::Funnel) {
        x = FunnelX(role, xBase, lineZ, state->second, branch);
    } else if (role.rule == Rule::FollowingTheBall) {
        if (BallPutDownInTheStep(line)) return;
        const Point point = FollowingTheBall(role, player["x_base"].get<float>(), side["lines"][standLine - 1].get<float>(),
                                             line["ball"], state->second);
        x = point.x;
        z = point.z;
        ++(point.moved ? found.moved : found.stayed);
        const double fromBall = std::hypot(standX - line["ball"][0].get<double>(), standZ - line["ball"][2].get<double>());
        if (point.moved && fromBall > 20.0 + kCentimetre) {
            found.Fault(line, who + " in " + state->first + " stands " + std::to_string(fromBall) + " m from the ball");
        }
    }
    if (std::abs(standX - x) > kCentimetre || std::abs(standZ - z) > kCentimetre) {
        found.Fault(line, who + " in " + state->first + " stands at (" + std::to_string(standX) + ", " +
                              std::to_string(standZ) + ") for (" + std::to_string(x) + ", " + std::to_string(z) + ")");
    }
    const bool onTheGround = role.rule == Rule::OnTheGround || role.rule == Rule::FollowingTheBall;
    if (onTheGround && standY != 0.0) found.Fault(line, who + " in " + state->first + " off the ground");
    if (role.rule != Rule::Funnel) return;
    ++found.branches[static_cast<size_t>(branch)];
    // The back line holds its width while the player keeps his reset x base.
    if (std::abs(xBase - xSrc) > 1e-5) return;
    const double s = state->second ? role.leftRegionSign : -role.leftRegionSign;
    const double out = s * standX;
    const double widest = std::abs(role.reset[0]);
    const double narrowest = std::abs(role.reset[1]) - role.shift;
    const bool onFlank = branch == 2 ? std::abs(out - role.fixedX) <= kCentimetre
                                     : out >= narrowest - kCentimetre && out <= widest + kCentimetre;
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
                const auto role = RoleClasses().find(name);
                if (role == RoleClasses().end()) {
                    found.Fault(line, "a role class of no row: " + name);
                    continue;
                }
                CheckMember(line, side, player, role->second, found);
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

Json SideOf(int region, const Json& players) {
    return Json{{"region", region}, {"team_state", kDefending}, {"phase_step", 5},
                {"lines", {-25.0, -17.0, -20.0, -1.0, 7.0}}, {"players", players}};
}

std::string LineWith(const Json& player, const Json& ball = {0.0, 0.1, 0.0}) {
    return Json{{"step", 25}, {"time", 1.0}, {"ball", ball}, {"blue", SideOf(0, Json::array({player}))},
                {"red", SideOf(1, Json::array())}}
        .dump();
}

// The checks themselves, on hand-made lines of a defending side of the left half: a left back in
// DefendLeft with his line 25 m deep by the funnel, then off it; a left central midfielder on line
// 3 at z = -20 for the ball at (25, 0.1, 30), one radius from it; a wrong reset base, a null, a
// state of another family.
TEST(SimStandTraceTest, TheChecksFindAStandPointOffTheRuleAWrongResetBaseAndAStrangeState) {
    const Json back = {{"slot", 1},           {"role", 16},       {"class", "LeftBack"},  {"state", "DefendLeft"},
                       {"state_step", 10},    {"x_base", -22.48562}, {"x_src", -22.48562}, {"z_line", 1},
                       {"z_src", 1},          {"offset", {1.0, 0.0, 0.0}}, {"stand", {-16.89832, 0.0, -25.0}},
                       {"pos", {0.0, 0.0, 0.0}}};
    const TraceFindings right = CheckTrace(LineWith(back));
    EXPECT_TRUE(right.faults.empty()) << Joined(right.faults);
    EXPECT_EQ(right.branches, (std::array<int, 3>{0, 1, 0}));

    Json off = back;
    off["stand"][0] = -12.0;
    EXPECT_EQ(CheckTrace(LineWith(off)).faults.size(), 2u) << "off the rule and off his flank";
    Json wrongReset = back;
    wrongReset["x_src"] = -25.48562;
    EXPECT_EQ(CheckTrace(LineWith(wrongReset)).faults.size(), 1u);
    Json withNull = back;
    withNull["pos"][1] = nullptr;
    EXPECT_EQ(CheckTrace(LineWith(withNull)).faults.size(), 1u);
    Json directFreeKick = back;
    directFreeKick["state"] = "GameDirectFreeKick";
    EXPECT_TRUE(CheckTrace(LineWith(directFreeKick)).faults.empty());

    const Json ball = {25.0, 0.1, 30.0};
    const Json central = {{"slot", 6},        {"role", 11},          {"class", "LeftCenterMidfielder"},
                          {"state", "DefendLeft"}, {"state_step", 10}, {"x_base", -11.06948},
                          {"x_src", -11.06948},  {"z_line", 3},        {"z_src", 3},
                          {"offset", {2.0, 0.0, -3.0}}, {"stand", {15.29907, 0.0, 10.78001}},
                          {"pos", {0.0, 0.0, 0.0}}};
    const TraceFindings following = CheckTrace(LineWith(central, ball));
    EXPECT_TRUE(following.faults.empty()) << Joined(following.faults);
    EXPECT_EQ(following.moved, 1);
    Json atTheLine = central;
    atTheLine["stand"] = {-9.06948, 0.0, -23.0};
    EXPECT_EQ(CheckTrace(LineWith(atTheLine, ball)).faults.size(), 2u) << "off the rule and too far from the ball";
    Json nearer = central;
    nearer["stand"] = {17.0, 0.0, 12.0};
    EXPECT_EQ(CheckTrace(LineWith(nearer, ball)).faults.size(), 1u) << "off the rule within 20 m of the ball";
    Json aloft = central;
    aloft["stand"][1] = 0.3;
    EXPECT_EQ(CheckTrace(LineWith(aloft, ball)).faults.size(), 1u) << "off the ground";
    Json strange = central;
    strange["state"] = "GoalServeRunToReceiveBall";
    EXPECT_EQ(CheckTrace(LineWith(strange, ball)).faults.size(), 1u) << "a defensive family's state";
}

// Seeds 1 to 20, the teams varied so that every role class plays: the 4-4-2 of team 7 against the
// 4-3-3 of team 10, the 4-4-2 with a holding midfielder of team 1 against the 4-3-2-1 of team 4,
// the 4-2-3-1 of team 22 against the 5-3-2 of team 23, each way round. Each trace is a line every
// 25th step with every field and every role by its rules; over the seeds every class plays, the
// funnel takes all three branches and the central midfielders both stay and follow the ball. Two
// runs of one seed write the same trace.
TEST(SimStandTraceTest, OverTwentySeedsEveryRoleClassStandsByItsRules) {
    const testsupport::TempFolder folder;
    const char* const teams[] = {"7,10", "1,4", "22,23", "10,7", "4,1", "23,22"};
    constexpr int kSteps = 2500;
    TraceFindings all;
    for (int seed = 1; seed <= 20; ++seed) {
        const std::string match = "--seed " + std::to_string(seed) + " --teams " + teams[(seed - 1) % 6];
        const std::string file = (folder / ("seed" + std::to_string(seed) + ".jsonl")).string();
        const Ran ran = RunSim(match + " --max-steps " + std::to_string(kSteps) + " --frame-length 0.04 --stand-trace '" +
                               file + "'");
        ASSERT_EQ(ran.exitCode, 0) << match << "\n" << ran.err;
        const TraceFindings found = CheckTrace(testsupport::FileText(file));
        EXPECT_EQ(found.lines, kSteps / 25) << match;
        EXPECT_TRUE(found.faults.empty()) << match << "\n" << Joined(found.faults);
        all.Add(found);
    }
    for (const auto& [name, role] : RoleClasses()) EXPECT_EQ(all.classes.count(name), 1u) << name;
    for (const int taken : all.branches) EXPECT_GT(taken, 0);
    EXPECT_GT(all.stayed, 0);
    EXPECT_GT(all.moved, 0);

    const std::string again = (folder / "again.jsonl").string();
    const Ran ran = RunSim("--seed 5 --teams 4,1 --max-steps " + std::to_string(kSteps) +
                           " --frame-length 0.04 --stand-trace '" + again + "'");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(testsupport::FileText(again), testsupport::FileText(folder / "seed5.jsonl"));
}

}  // namespace
