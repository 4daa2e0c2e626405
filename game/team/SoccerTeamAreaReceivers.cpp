// The computer carrier's receiver from each band of the pitch: the outfield team-mate with the
// best sum of a zone term (where he stands), a direction term (along the carrier's heading) and a
// distance term (peaking at a good pass length). Depths are measured along the side's attack, so
// the right-region side's zones are the left-region side's mirrored.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr float kBackcourtEdge = GameRegion::WeRestrictedAndBackcourtEdge;
constexpr float kStripEdge = GameRegion::MidfielderAndBackcourtEdge;
constexpr float kTouchlineX = GameRegion::pitchRightTop.x;

// What a rule knows of one candidate: his depth along the attack and the passer's, the vector
// from the passer to him and the passer's heading.
struct Candidate {
    const MyPlayerBase& member;
    float depth;
    float passerDepth;
    Vector3 fromPasser;
    Vector3 heading;

    float DistanceSqr() const { return fromPasser.SqrMagnitude(); }
    bool Ahead() const { return Vector3::Dot(heading, fromPasser) > 0.0f; }
    float Angle() const { return Vector3::Angle(heading, fromPasser); }
};

// 1 at the best squared distance, falling to 0 at none and at twice it.
float PeakAtSqr(float distanceSqr, float bestSqr) {
    return 1.0f - std::fabs(std::min(distanceSqr, 2.0f * bestSqr) - bestSqr) / bestSqr;
}

// 1 straight along the heading, falling to 0 at 90 degrees and beyond.
float AlongHeading(const Candidate& c) {
    const float angle = c.Angle();
    return angle < 90.0f ? (90.0f - angle) / 90.0f : 0.0f;
}

// 2 in the zone where the computer shoots at once, else 1 where a shot may be tried.
float ShootingZone(const MyPlayerBase& member) {
    if (member.InMustShootArea()) return 2.0f;
    return member.InShootArea() ? 1.0f : 0.0f;
}

float WeRestrictedAreaScore(const Candidate& c) {
    const float zone = c.depth > -kBackcourtEdge && c.depth < -kStripEdge ? 1.5f
                       : c.depth > -kStripEdge && c.depth < 0.0f          ? 1.0f
                                                                          : 0.0f;
    return zone + (c.Ahead() ? 0.2f : 0.0f) + 0.3f * PeakAtSqr(c.DistanceSqr(), 400.0f);
}

float BackcourtAreaScore(const Candidate& c) {
    const float zone = c.depth > 0.0f && c.depth <= kStripEdge                ? 1.5f
                       : c.depth > kStripEdge && c.depth <= kBackcourtEdge ? 1.0f
                                                                           : 0.0f;
    return zone + (c.Ahead() ? 0.15f : 0.0f) + 0.3f * std::fabs(c.member.Pos().x) / kTouchlineX +
           0.2f * PeakAtSqr(c.DistanceSqr(), 625.0f);
}

float MidfielderAreaScore(const Candidate& c) {
    float zone = c.depth >= kStripEdge && c.depth <= kBackcourtEdge ? 2.0f : 0.0f;
    if (c.depth > -kStripEdge && c.depth < kStripEdge) zone += 3.0f * (c.depth + kStripEdge) / kStripEdge;
    if (c.depth >= c.passerDepth) zone += 0.5f;
    const float distance = std::sqrt(c.DistanceSqr());
    return zone + 0.1f * AlongHeading(c) + 0.2f * (1.0f - std::fabs(std::min(distance, 40.0f) - 20.0f) / 20.0f);
}

float FrontcourtAreaScore(const Candidate& c) {
    const float behind = c.passerDepth - c.depth;
    const float level = behind <= 0.0f ? 0.5f : behind <= 10.0f ? 0.5f * (10.0f - behind) / 10.0f : 0.0f;
    return ShootingZone(c.member) + level + 0.2f * AlongHeading(c) + 0.2f * PeakAtSqr(c.DistanceSqr(), 400.0f);
}

float OppsRestrictedAreaScore(const Candidate& c) {
    return ShootingZone(c.member) + (c.Ahead() ? 0.1f : 0.0f) + 0.3f * PeakAtSqr(c.DistanceSqr(), 400.0f);
}

// The strict best from -1 of the rule's score over the outfield team-mates but the passer.
template <class Rule>
MyPlayerBase* AreaReceiver(const SoccerTeam& team, const MyPlayerBase* passer, Rule rule) {
    if (passer == nullptr) return nullptr;
    const float sign = team.m_dSoccerTeamData.m_pTeamRegion == team_region::right ? -1.0f : 1.0f;
    const Vector3 heading = passer->Heading();
    return BestMember(team.GetMembers(), -1.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member == passer || IsKeeper(member)) return std::nullopt;
        return rule(Candidate{*member, sign * member->Pos().z, sign * passer->Pos().z,
                              (member->Pos() - passer->Pos()).Flat(), heading});
    });
}

}  // namespace

MyPlayerBase* SoccerTeam::WeRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return AreaReceiver(*this, passer, WeRestrictedAreaScore);
}

MyPlayerBase* SoccerTeam::BackcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return AreaReceiver(*this, passer, BackcourtAreaScore);
}

MyPlayerBase* SoccerTeam::MidfielderAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return AreaReceiver(*this, passer, MidfielderAreaScore);
}

MyPlayerBase* SoccerTeam::FrontcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return AreaReceiver(*this, passer, FrontcourtAreaScore);
}

MyPlayerBase* SoccerTeam::OppsRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return AreaReceiver(*this, passer, OppsRestrictedAreaScore);
}
