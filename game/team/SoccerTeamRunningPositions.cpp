// Team-mates who crowd the ball carrier make way: they move up a line, run off sideways, swap
// places with him or step a line forward or back, by his line kind and theirs; and they go back
// once he is 10 m or more away. A defender carrying the ball far from his back line spreads it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The carrier's line kind selects a rule function, the rule turns a crowding team-mate into one of
// these answers, and MakeWayFor carries it out on his stand parameters. Lines run from 1 to 5 and
// index both the line depths and the lists of people on them. Each member has a current line and x
// base beside source values, plus a run offset. Those who leave their source line or run off are
// noted in two lists, which JudgeThePlayerShouldRunBack later works through to restore them.
enum class MakeWay { None, MoveUp, RunOff, Swap, StepForward, StepBack };

// Roles are compared as numbers, so the ranges in the rules below depend on the order of the
// PlayerRole values.
int RoleOf(const MyPlayerBase& player) { return static_cast<int>(player.Role()); }
bool RoleIn(const MyPlayerBase& player, int first, int last) { return RoleOf(player) >= first && RoleOf(player) <= last; }

// With a carrier of role 3, a forward of role 1 swaps and one of role 4 moves up. A carrier whose
// role is above 4 leaves other forwards where they are.
MakeWay ForwardCarrier(const MyPlayerBase& carrier, const MyPlayerBase& member) {
    if (member.FourPosition() != PlayerFourPosition::forward) return MakeWay::MoveUp;
    if (!RoleIn(carrier, 0, 4)) return MakeWay::None;
    if (RoleIn(member, 0, 2)) return MakeWay::Swap;
    return RoleIn(member, 3, 4) ? MakeWay::MoveUp : MakeWay::None;
}

// Forwards and defenders step away from him on their own sides; only members of neither kind are
// judged by role. Role 11 swaps, role 14 runs off and role 13 stays.
MakeWay HalfbackCarrier(const MyPlayerBase&, const MyPlayerBase& member) {
    switch (member.FourPosition()) {
        case PlayerFourPosition::forward: return MakeWay::StepForward;
        case PlayerFourPosition::rearguard: return MakeWay::StepBack;
        default: break;
    }
    if (RoleIn(member, 8, 9)) return MakeWay::MoveUp;
    if (RoleIn(member, 10, 12)) return MakeWay::Swap;
    return RoleIn(member, 14, 14) ? MakeWay::RunOff : MakeWay::None;
}

// A carrier of role 17 or 19 never swaps: everyone crowding him moves up. For other carriers,
// defenders of roles 20 to 22 swap.
MakeWay RearguardCarrier(const MyPlayerBase& carrier, const MyPlayerBase& member) {
    if (member.FourPosition() != PlayerFourPosition::rearguard) return MakeWay::MoveUp;
    if (RoleIn(carrier, 17, 17) || RoleIn(carrier, 19, 19)) return MakeWay::MoveUp;
    return RoleIn(member, 20, 22) ? MakeWay::Swap : MakeWay::MoveUp;
}

// Returns a reference, so callers change the member's own parameters through it.
AboutStandPositionParameter& StandOf(MyPlayerBase* member) { return member->m_dMyPlayerBaseData.m_pStandPositionParameter; }

// A member can be judged again while still listed, so he is added only once.
void Join(std::vector<MyPlayerBase*>& list, MyPlayerBase* member) {
    if (std::find(list.begin(), list.end(), member) == list.end()) list.push_back(member);
}

// A member's stand point: his x base on the z of his current line.
Vector3 StandPoint(const SoccerTeamData& d, MyPlayerBase* member) {
    const AboutStandPositionParameter& stand = StandOf(member);
    // The run offset is left out, so a member already running off is still judged by where he
    // belongs.
    return {stand.xBaseStandPos, 0.0f, d.m_dPlayersLines[static_cast<size_t>(stand.ZLineIndex)]};
}

// The crowding rule of one carrier line kind: every outfield member within 6 m of the carrier,
// whose stand point is too, makes way by the rule; with nobody crowding, the members of the lines
// level with the carrier whose stand points are near him run off.
void MakeWayFor(SoccerTeam& team, MakeWay (*rule)(const MyPlayerBase& carrier, const MyPlayerBase& member)) {
    MyPlayerBase* carrier = team.GetControllingPlayer();
    if (carrier == nullptr) return;
    SoccerTeamData& d = team.m_dSoccerTeamData;
    const Vector3 p = carrier->Pos();
    const auto nearCarrier = [&](const Vector3& at) {
        return Vector3::SqrDistance(at, p) < ParamLoader::DribbleSensitiveDisSqr;
    };
    // Puts the member's target on a circle round the carrier, in the direction of his stand point.
    // With the carrier at x 10 and the stand point at x 13 on the same z, the x offset is the
    // avoid radius minus 3.
    const auto runOff = [&](MyPlayerBase* member) {
        AboutStandPositionParameter& stand = StandOf(member);
        const Vector3 S = StandPoint(d, member);
        // A stand point on the carrier's own spot has no direction away: the offset stays zero.
        const Vector3 away = p + (S - p).Normalized() * ParamLoader::DribbleAvoidRadius;
        stand.runOffset.x = away.x - stand.xBaseStandPos;
        stand.runOffset.z = away.z - S.z;
        Join(d.m_pPlayersNotInRightPosRunOff, member);
    };
    const auto stepLine = [&](MyPlayerBase* member, int step) {
        AboutStandPositionParameter& stand = StandOf(member);
        const int line = stand.ZLineIndex + step;
        if (line < 1 || line > 5) return runOff(member);
        stand.ZLineIndex = line;
        // A step can lead back to the source line, and then there is nothing to note for a later
        // return.
        if (line != stand.zSrcLineIndex) Join(d.m_pPlayersNotInRightRow, member);
    };
    bool crowded = false;
    for (MyPlayerBase* member : d.m_pPlayers) {
        if (member == carrier || IsKeeper(member)) continue;
        // Both must be near: a member merely passing by, or one whose place is near while he is
        // elsewhere, is left alone.
        if (!nearCarrier(member->Pos()) || !nearCarrier(StandPoint(d, member))) continue;
        // Set before the rule is asked, so even an answer of None holds back the run-off of the
        // lines below.
        crowded = true;
        AboutStandPositionParameter& stand = StandOf(member);
        switch (rule(*carrier, *member)) {
            case MakeWay::None: break;
            case MakeWay::MoveUp:
                if (stand.ZLineIndex == stand.zSrcLineIndex && stand.zSrcLineIndex < 5) {
                    ++stand.ZLineIndex;
                    Join(d.m_pPlayersNotInRightRow, member);
                } else {
                    runOff(member);
                }
                break;
            case MakeWay::RunOff: runOff(member); break;
            // Only the x bases are traded; both footballers stay on their lines.
            case MakeWay::Swap: std::swap(stand.xBaseStandPos, StandOf(carrier).xBaseStandPos); break;
            case MakeWay::StepForward: stepLine(member, 1); break;
            case MakeWay::StepBack: stepLine(member, -1); break;
        }
    }
    if (crowded) return;
    for (int line = 1; line <= 5; ++line) {
        // Skips lines whose depth is too far from the carrier along z.
        if (std::fabs(d.m_dPlayersLines[static_cast<size_t>(line)] - p.z) >= ParamLoader::DribbleInvolveZDistance) continue;
        for (MyPlayerBase* member : d.m_pLinesPeople[static_cast<size_t>(line)]) {
            if (nearCarrier(StandPoint(d, member))) runOff(member);
        }
    }
}

}  // namespace

// With no carrier, or with the keeper on the ball, nobody is asked to make way.
void SoccerTeam::JudgeOtherPlayersRunningPosition() {
    const MyPlayerBase* carrier = GetControllingPlayer();
    if (carrier == nullptr) return;
    switch (carrier->FourPosition()) {
        case PlayerFourPosition::forward: ForwardDribbleJudgeOtherPlayersRunningPosition(); break;
        case PlayerFourPosition::halfback: HalfbackDribbleJudgeOtherPlayersRunningPosition(); break;
        case PlayerFourPosition::rearguard: RearguardDribbleJudgeOtherPlayersRunningPosition(); break;
        case PlayerFourPosition::goalKeeper: break;
    }
}

void SoccerTeam::ForwardDribbleJudgeOtherPlayersRunningPosition() { MakeWayFor(*this, ForwardCarrier); }
void SoccerTeam::HalfbackDribbleJudgeOtherPlayersRunningPosition() { MakeWayFor(*this, HalfbackCarrier); }
void SoccerTeam::RearguardDribbleJudgeOtherPlayersRunningPosition() { MakeWayFor(*this, RearguardCarrier); }

// Each listed member is measured from his source line and current x base. Resetting the line and
// offset does not alter that point, so someone in both lists passes the same test twice and leaves
// both.
void SoccerTeam::JudgeThePlayerShouldRunBack() {
    const MyPlayerBase* carrier = GetControllingPlayer();
    if (carrier == nullptr) return;
    SoccerTeamData& d = m_dSoccerTeamData;
    const Vector3 p = carrier->Pos();
    for (std::vector<MyPlayerBase*>* list : {&d.m_pPlayersNotInRightRow, &d.m_pPlayersNotInRightPosRunOff}) {
        std::erase_if(*list, [&](MyPlayerBase* member) {
            AboutStandPositionParameter& stand = StandOf(member);
            const Vector3 source{stand.xBaseStandPos, 0.0f,
                                 d.m_dPlayersLines[static_cast<size_t>(stand.zSrcLineIndex)]};
            // The return distance is larger than the crowding distance, so a member between the
            // two keeps his changed place instead of flickering back and forth.
            if (Vector3::SqrDistance(source, p) < ParamLoader::DribbleReturnBackDisSqr) return false;
            stand.ZLineIndex = stand.zSrcLineIndex;
            stand.runOffset = Vector3::zero();
            return true;
        });
    }
    int firstReturned = 1;
    if (carrier->FourPosition() == PlayerFourPosition::rearguard) {
        firstReturned = 2;
        const bool farFromLine1 = std::fabs(p.z - d.m_dPlayersLines[1]) > 2.0f * ParamLoader::AttackNormalDistance;
        // The flag makes each change happen once, not at every call while the carrier stays far
        // out.
        if (farFromLine1 && !d.m_dHasChangePlayerNum[1]) ChangeLineNumber(1);
        else if (!farFromLine1 && d.m_dHasChangePlayerNum[1]) ReturnLineNumber(1);
    }
    for (int line = firstReturned; line <= 5; ++line) {
        if (d.m_dHasChangePlayerNum[static_cast<size_t>(line)]) ReturnLineNumber(line);
    }
}

void SoccerTeam::ChangeLineNumber(int line) {
    if (line < 1 || line > 5) return;
    SoccerTeamData& d = m_dSoccerTeamData;
    d.m_dHasChangePlayerNum[static_cast<size_t>(line)] = true;
    std::vector<MyPlayerBase*>& members = d.m_pLinesPeople[static_cast<size_t>(line)];
    // Sorted by x base, the first of equal ones staying first.
    std::stable_sort(members.begin(), members.end(), [](MyPlayerBase* a, MyPlayerBase* b) {
        return StandOf(a).xBaseStandPos < StandOf(b).xBaseStandPos;
    });
    constexpr float Edge = GameRegion::centerBackStandEdge;
    constexpr float Middle = GameRegion::centerBackStandEdgeMiddle;
    // Indexed by the line's head count with the carrier included, so each row has one x fewer.
    // Four members with the carrier among them give the other three -Edge, standMiddle and Edge,
    // from the lowest x base up.
    static const std::array<std::vector<float>, 6> kSpread{{{},
                                                            {},
                                                            {GameRegion::standMiddle},
                                                            {-Middle, Middle},
                                                            {-Edge, GameRegion::standMiddle, Edge},
                                                            {-Edge, -Middle, Middle, Edge}}};
    // A line of six or more has no row and keeps its x bases.
    if (members.size() >= kSpread.size()) return;
    const std::vector<float>& xs = kSpread[members.size()];
    size_t next = 0;
    for (MyPlayerBase* member : members) {
        if (member == GetControllingPlayer()) continue;
        // The places run out when the carrier is not on this line; the last member then keeps his
        // x base.
        if (next == xs.size()) break;
        StandOf(member).xBaseStandPos = xs[next++];
    }
}

// Every member of the line gets his source x base back, which also undoes a swap for him.
void SoccerTeam::ReturnLineNumber(int line) {
    if (line < 1 || line > 5) return;
    SoccerTeamData& d = m_dSoccerTeamData;
    d.m_dHasChangePlayerNum[static_cast<size_t>(line)] = false;
    for (MyPlayerBase* member : d.m_pLinesPeople[static_cast<size_t>(line)]) {
        StandOf(member).xBaseStandPos = StandOf(member).xSrcBaseStandPos;
    }
}

// The right side defends the high z end and any other region the low end; the boundary itself
// counts as inside.
bool SoccerTeam::InDefendArea(float zPos) const {
    return m_dSoccerTeamData.m_pTeamRegion == team_region::right ? zPos >= GameRegion::region3Left
                                                                 : zPos <= GameRegion::region2Left;
}
