// The side's five lines: the attack lines laid out around its ball carrier, and the defending lines
// goal-side of the opponents'. Depths run along the side's attack: a z times +1 for the side
// attacking toward +z (region left), -1 for the other.
#include <algorithm>
#include <array>

#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

using Timer = FlexibleTimeController SoccerPitchData::*;
using Gaps = std::array<float, 4>;

constexpr float N = ParamLoader::AttackNormalDistance;
constexpr Timer kLineTimers[] = {&SoccerPitchData::AttackLine1Reg, &SoccerPitchData::AttackLine2Reg,
                                 &SoccerPitchData::AttackLine3Reg, &SoccerPitchData::AttackLine4Reg,
                                 &SoccerPitchData::AttackLine5Reg};

// A compression band: where it starts and how long it is.
struct Band {
    float start;
    float length;
};

// One carrier line kind's arrangement for one side: the line it is anchored on, the timer that
// gates each line (index 1 to 5), its two compression bands and the least gaps g12 to g45 of each.
struct Arrangement {
    int anchor;
    std::array<int, 6> timerOfLine;
    Band back;
    Band front;
    Gaps backMin;
    Gaps frontMin;
};

constexpr std::array<int, 6> kOwnTimers{0, 1, 2, 3, 4, 5};
// The halfback's anchor (line 3) waits on the fifth line's timer.
constexpr std::array<int, 6> kHalfbackTimers{0, 1, 2, 5, 4, 5};

using T = SoccerTeam;
constexpr Gaps kForwardBack{T::ForwardAttackBackMinDisatance1_2, T::ForwardAttackBackMinDisatance2_3,
                            T::ForwardAttackBackMinDisatance3_4, T::ForwardAttackBackMinDisatance4_5};
constexpr Gaps kForwardFront{T::ForwardAttackFrontMinDisatance4_5, T::ForwardAttackFrontMinDisatance3_4,
                             T::ForwardAttackFrontMinDisatance2_3, T::ForwardAttackFrontMinDisatance1_2};
constexpr Gaps kHalfbackBackLeft{T::HalfbackAttackBackMinDisatance1_2, T::HalfbackAttackBackMinDisatance2_3,
                                 T::HalfbackAttackBackMinDisatance3_4, T::HalfbackAttackBackMinDisatance4_5};
constexpr Gaps kHalfbackBackRight{T::HalfbackAttackBackMinDisatance1_2, T::HalfbackAttackBackMinDisatance2_3,
                                  T::HalfbackAttackBackMinDisatance4_5, T::HalfbackAttackBackMinDisatance3_4};
constexpr Gaps kHalfbackFront{T::HalfbackAttackFrontMinDisatance4_5, T::HalfbackAttackFrontMinDisatance3_4,
                              T::HalfbackAttackFrontMinDisatance1_2, T::HalfbackAttackFrontMinDisatance2_3};
constexpr Gaps kRearguardBack{T::RearguardAttackBackMinDisatance1_2, T::RearguardAttackBackMinDisatance2_3,
                              T::RearguardAttackBackMinDisatance3_4, T::RearguardAttackBackMinDisatance4_5};
constexpr Gaps kRearguardFront{T::RearguardAttackFrontMinDisatance4_5, T::RearguardAttackFrontMinDisatance3_4,
                               T::RearguardAttackFrontMinDisatance2_3, T::RearguardAttackFrontMinDisatance1_2};

float& AddDistance(AttackTempParam& p, int line) {
    float* const offsets[] = {&p.AttackLine1AddDistance, &p.AttackLine2AddDistance, &p.AttackLine3AddDistance,
                              &p.AttackLine4AddDistance, &p.AttackLine5AddDistance};
    return *offsets[line - 1];
}

// The five lines' z (index 1 to 5) of the arrangement around the carrier at carrierZ, laid out
// from the deepest (back compression), the most advanced (front compression) or the carrier
// (normal); the compression ratio and the side's line state are noted.
std::array<float, 6> LinesAround(const Arrangement& a, float carrierZ, float sign, AttackTempParam& p,
                                 AttackLineStates& lineState) {
    std::array<float, 6> z{};
    if (sign * (carrierZ - a.back.start) < 0.0f) {
        const float R = std::clamp((a.back.start - carrierZ) * sign / a.back.length, 0.0f, 1.0f);
        p.CurrentCompressRadio = R;
        z[1] = sign > 0.0f ? ParamLoader::AttackRightL1ZLimit : ParamLoader::AttackLeftL1ZLimit;
        for (int k = 1; k < 5; ++k) z[k + 1] = z[k] + sign * (N - R * (N - a.backMin[k - 1]));
        lineState = AttackLineStates::AttackBackCompress;
    } else if (sign * (carrierZ - a.front.start) > 0.0f) {
        const float R = std::clamp((carrierZ - a.front.start) * sign / a.front.length, 0.0f, 1.0f);
        p.CurrentCompressRadio = R;
        z[5] = sign > 0.0f ? ParamLoader::AttackRightL5ZLimit : ParamLoader::AttackLeftL5ZLimit;
        for (int k = 4; k >= 1; --k) z[k] = z[k + 1] - sign * (N - R * (N - a.frontMin[k - 1]));
        lineState = AttackLineStates::AttackFrontCompress;
    } else {
        for (int k = 1; k <= 5; ++k) z[k] = carrierZ + sign * static_cast<float>(k - a.anchor) * N;
        lineState = AttackLineStates::AttackNormal;
    }
    return z;
}

// Lays the lines out around the controlling player by the arrangement: the anchor line and the
// offsets once the anchor's timer has run out, then every other line whose timer has run out.
// When the offsets are another arrangement's (the carrier is of another line kind, or the side
// attacks the other way now), this arrangement's are worked out at once, the anchor staying
// where it is until its own timer runs out: no line is placed from another anchor's offsets.
void LayOut(SoccerTeam& team, const Arrangement& a, bool useRegulator, float sign) {
    SoccerTeamData& d = team.m_dSoccerTeamData;
    SoccerPitchData& match = team.Pitch()->m_dSoccerPitchData;
    const auto due = [&](int line) { return !useRegulator || (match.*kLineTimers[a.timerOfLine[line] - 1]).IsTimeEnd(); };
    AttackTempParam& p = d.m_dAttackTempParam;
    const bool anchorDue = due(a.anchor);
    if (anchorDue || p.OffsetsAnchor != a.anchor || p.OffsetsSign != sign) {
        const std::array<float, 6> z =
            LinesAround(a, team.GetControllingPlayer()->Pos().z, sign, p, team.Match().team.attackLineState);
        if (anchorDue) d.m_dPlayersLines[a.anchor] = z[a.anchor];
        for (int k = 1; k <= 5; ++k) AddDistance(p, k) = z[k] - z[a.anchor];
        p.OffsetsAnchor = a.anchor;
        p.OffsetsSign = sign;
    }
    for (int k = 1; k <= 5; ++k) {
        if (k != a.anchor && due(k)) d.m_dPlayersLines[k] = d.m_dPlayersLines[a.anchor] + AddDistance(p, k);
    }
}

// The arrangement of the carrier's line kind for the side attacking toward +z (left) or -z.
Arrangement ArrangementFor(PlayerFourPosition kind, const AttackTempParam& p, bool left) {
    switch (kind) {
        case PlayerFourPosition::forward:
            return left ? Arrangement{5, kOwnTimers, {p.LeftForwardAttackBackStartPos, p.LeftForwardAttackBackLength},
                                      {p.LeftForwardAttackFrontStartPos, p.LeftForwardAttackFrontLength},
                                      kForwardBack, kForwardFront}
                        : Arrangement{5, kOwnTimers, {p.RightForwardAttackBackStartPos, p.RightForwardAttackBackLength},
                                      {p.RightForwardAttackFrontStartPos, p.RightForwardAttackFrontLength},
                                      kForwardBack, kForwardFront};
        case PlayerFourPosition::halfback:
            return left ? Arrangement{3, kHalfbackTimers,
                                      {p.LeftHalfbackAttackBackStartPos, p.LeftHalfbackAttackBackLength},
                                      {p.LeftHalfbackAttackFrontStartPos, p.LeftHalfbackAttackFrontLength},
                                      kHalfbackBackLeft, kHalfbackFront}
                        : Arrangement{3, kHalfbackTimers,
                                      {p.RightHalfbackAttackBackStartPos, p.RightHalfbackAttackBackLength},
                                      {p.RightHalfbackAttackFrontStartPos, p.RightHalfbackAttackFrontLength},
                                      kHalfbackBackRight, kHalfbackFront};
        default:
            return left ? Arrangement{1, kOwnTimers,
                                      {p.LeftRearguardAttackBackStartPos, p.LeftRearguardAttackBackLength},
                                      {p.LeftRearguardAttackFrontStartPos, p.LeftRearguardAttackFrontLength},
                                      kRearguardBack, kRearguardFront}
                        : Arrangement{1, kOwnTimers,
                                      {p.RightRearguardAttackBackStartPos, p.RightRearguardAttackBackLength},
                                      {p.RightRearguardAttackFrontStartPos, p.RightRearguardAttackFrontLength},
                                      kRearguardBack, kRearguardFront};
    }
}

// One variant: the carrier's position is kept; with the regulator a forward or halfback carrier
// behind line 1 takes the rearguard's arrangement and one not yet beyond his formation line moves
// nothing; then the lines are laid out.
void AttackLines(SoccerTeam& team, PlayerFourPosition kind, bool useRegulator, float sign) {
    SoccerTeamData& d = team.m_dSoccerTeamData;
    const MyPlayerBase* carrier = team.GetControllingPlayer();
    if (carrier == nullptr || team.Pitch() == nullptr) return;
    const float carrierZ = carrier->Pos().z;
    d.m_dAttackTempParam.DribblePosition = carrier->Pos();
    if (useRegulator && kind != PlayerFourPosition::rearguard) {
        if (sign * (carrierZ - d.m_dPlayersLines[1]) < 0.0f) {
            team.RearguardDribbleAttackLines(true);
            return;
        }
        const int ownLine = carrier->m_dMyPlayerBaseData.m_pStandPositionParameter.zSrcLineIndex;
        if (sign * (carrierZ - d.m_dPlayersLines[static_cast<size_t>(ownLine)]) <= 0.0f) return;
    }
    LayOut(team, ArrangementFor(kind, d.m_dAttackTempParam, sign > 0.0f), useRegulator, sign);
}

}  // namespace

float SoccerTeam::AttackSign() const { return m_dSoccerTeamData.m_pTeamRegion == team_region::right ? -1.0f : 1.0f; }

void SoccerTeam::ForwardDribbleAttackLines(bool useRegulator) {
    AttackLines(*this, PlayerFourPosition::forward, useRegulator, AttackSign());
}

void SoccerTeam::HalfbackDribbleAttackLines(bool useRegulator) {
    AttackLines(*this, PlayerFourPosition::halfback, useRegulator, AttackSign());
}

void SoccerTeam::RearguardDribbleAttackLines(bool useRegulator) {
    AttackLines(*this, PlayerFourPosition::rearguard, useRegulator, AttackSign());
}

void SoccerTeam::CalculateTeamDefendLines() {
    const SoccerTeam* opponents = GetOpponents();
    if (opponents == nullptr) return;
    float gap = ParamLoader::DefendNormalBetween;
    switch (Match().team.attackLineState) {
        case AttackLineStates::AttackBackCompress: gap = ParamLoader::DefendBackBetween; break;
        case AttackLineStates::AttackFrontCompress: gap = ParamLoader::DefendForwardBetween; break;
        case AttackLineStates::AttackNormal: break;
    }
    const auto& theirs = opponents->m_dSoccerTeamData.m_dPlayersLines;
    for (size_t i = 0; i < 5; ++i) m_dSoccerTeamData.m_dPlayersLines[i + 1] = theirs[5 - i] - AttackSign() * gap;
}
