// The user's shot direction: the stick angle turned by the sector rule of the shooter's half.
// Angles are degrees from +z toward +x in [0, 360); seen by a shooter facing the goal he attacks,
// a landmark further to his right has the larger angle. A landmark's direction is measured from
// the shooter's position, and an arc between two landmarks follows the rule's landmark order.
#include <cmath>

#include "game/match/framework/MathCal.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/ClockSeededDraw.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

float Mod360(float angle) { return angle - 360.0f * std::floor(angle / 360.0f); }

// The direction from the shooter to a landmark at (x, z) of the left-region side's table, mirrored
// through the centre spot for the right-region side (sign -1).
float Toward(const Vector3& shooter, float sign, float x, float z) {
    return Mod360(std::atan2(sign * x - shooter.x, sign * z - shooter.z) * MathCal::RadToDeg);
}

// The middle of the arc from `from` up to `to`.
float Bisector(float from, float to) { return Mod360(from + Mod360(to - from) / 2.0f); }

// A direction uniform in angle on the arc from `low` up to `high`; an arc through 0 first draws
// which of its two parts, by their shares.
float DrawOnArc(float low, float high) {
    if (low <= high) return ClockSeededDraw(low, high);
    const float upper = 360.0f - low;
    if (ClockSeededDraw(0.0f, 1.0f) < upper / (upper + high)) return ClockSeededDraw(low, 360.0f);
    return ClockSeededDraw(0.0f, high);
}

constexpr float kEdgeX = GameRegion::pitchRightTop.x;
constexpr float kGoalLineZ = GameRegion::pitchRightTop.z;
constexpr float kPenaltyAreaX = GameRegion::rightBigExclusionAreaRightTop.x;
constexpr float kPostX = GameRegion::goalXEdge;

// A shooter in his own half: the stick's arc between two of the seven landmarks from the right
// halfway point round to the left one (or the back point P between them) sends the shot over a
// wider arc ahead.
void BackcourtAngle(const Vector3& shooter, float sign, float& destAngle) {
    const float A1 = Toward(shooter, sign, kEdgeX, 0.0f);
    const float A2 = Toward(shooter, sign, kEdgeX, kGoalLineZ);
    const float A3 = Toward(shooter, sign, kPenaltyAreaX, kGoalLineZ);
    const float A4 = Toward(shooter, sign, 0.0f, kGoalLineZ);
    const float A5 = Toward(shooter, sign, -kPenaltyAreaX, kGoalLineZ);
    const float A6 = Toward(shooter, sign, -kEdgeX, kGoalLineZ);
    const float A7 = Toward(shooter, sign, -kEdgeX, 0.0f);
    const float P = Bisector(A1, A7);
    struct Row {
        float inLeft, inRight, outLeft, outRight;
    };
    const Row rows[] = {{A2, A1, A4, A1}, {A4, A2, A5, A2}, {A6, A4, A6, A3},
                        {A7, A6, A7, A4}, {P, A7, A7, A5},  {A1, P, A3, A1}};
    for (const Row& row : rows) {
        if (SoccerTeam::isBetweenAngle(destAngle, row.inLeft, row.inRight)) {
            destAngle = DrawOnArc(row.outLeft, row.outRight);
            return;
        }
    }
}

// A shooter in the opponents' half: a stick inside the goal mouth stands; one just wide of a post
// goes between that post and the centre; one further round to his left (from straight back) goes
// between the left far corner and the left post, the rest between the right post and the right
// far corner.
void FrontcourtAngle(const Vector3& shooter, float sign, float& destAngle) {
    const float a = Toward(shooter, sign, -kEdgeX, kGoalLineZ);
    const float B = Toward(shooter, sign, -kPostX, kGoalLineZ);
    const float w = Toward(shooter, sign, 0.0f, kGoalLineZ);
    const float D = Toward(shooter, sign, kPostX, kGoalLineZ);
    const float b = Toward(shooter, sign, kEdgeX, kGoalLineZ);
    const float B3 = Mod360(w - 3.0f * Mod360(w - B));
    const float D3 = Mod360(w + 3.0f * Mod360(D - w));
    const float H = Bisector(b, a);
    if (SoccerTeam::isBetweenAngle(destAngle, B, D)) return;
    if (SoccerTeam::isBetweenAngle(destAngle, B3, B)) {
        destAngle = DrawOnArc(B, w);
    } else if (SoccerTeam::isBetweenAngle(destAngle, D, D3)) {
        destAngle = DrawOnArc(w, D);
    } else if (SoccerTeam::isBetweenAngle(destAngle, H, B)) {
        destAngle = DrawOnArc(a, B);
    } else {
        destAngle = DrawOnArc(D, b);
    }
}

}  // namespace

bool SoccerTeam::isBetweenAngle(float desAngle, float fromAngle, float toAngle) {
    return (desAngle >= fromAngle && (desAngle <= toAngle || fromAngle >= toAngle)) ||
           (desAngle <= toAngle && fromAngle >= toAngle);
}

Vector3 SoccerTeam::GetShootDir(const MyPlayerBase* passer, Vector3& rockDir, float& desAngle) const {
    if (passer != nullptr) {
        const Vector3 at = passer->Pos();
        if (m_dSoccerTeamData.m_pTeamRegion == team_region::right) {
            if (at.z > 0.0f) GetRightRegionBackcourtAngle(at, desAngle);
            else GetRightRegionFrontcourtAngle(at, desAngle);
        } else {
            if (at.z < 0.0f) GetLeftRegionBackcourtAngle(at, desAngle);
            else GetLeftRegionFrontcourtAngle(at, desAngle);
        }
    }
    const float radians = desAngle * MathCal::DegToRad;
    rockDir = {std::sin(radians), 0.0f, std::cos(radians)};
    return rockDir;
}

void SoccerTeam::GetLeftRegionBackcourtAngle(const Vector3& ShootPosition, float& destAngle) const {
    BackcourtAngle(ShootPosition, 1.0f, destAngle);
}

void SoccerTeam::GetLeftRegionFrontcourtAngle(const Vector3& ShootPosition, float& destAngle) const {
    FrontcourtAngle(ShootPosition, 1.0f, destAngle);
}

void SoccerTeam::GetRightRegionBackcourtAngle(const Vector3& ShootPosition, float& destAngle) const {
    BackcourtAngle(ShootPosition, -1.0f, destAngle);
}

void SoccerTeam::GetRightRegionFrontcourtAngle(const Vector3& ShootPosition, float& destAngle) const {
    FrontcourtAngle(ShootPosition, -1.0f, destAngle);
}
