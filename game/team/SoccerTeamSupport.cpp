// The supporting attacker and the ball carrier's planned path.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/match/framework/Goal.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

float LineKindWeight(PlayerFourPosition position) {
    switch (position) {
        case PlayerFourPosition::forward: return SoccerTeam::forwardScoreWeight;
        case PlayerFourPosition::halfback: return SoccerTeam::halfbackScoreWeight;
        case PlayerFourPosition::rearguard: return SoccerTeam::rearguardScoreWeight;
        case PlayerFourPosition::goalKeeper: return SoccerTeam::goalKeeperWeight;
    }
    // Reached only by a value outside the four named positions, which then weighs the same as a
    // keeper.
    return SoccerTeam::goalKeeperWeight;
}

}  // namespace

// Scores each member but the controller by his line's weight plus two closeness terms. Each term
// is worth its full weight at the ideal distance, half at half the longest distance and nothing at
// the longest; beyond that it turns negative, as it is not clamped.
MyPlayerBase* SoccerTeam::GetBestSupportingAttacker() const {
    const MyPlayerBase* controller = GetControllingPlayer();
    if (controller == nullptr || HomeGoal() == nullptr) return nullptr;
    // The side attacks the way its home goal faces, so the ideal spot lies toward -z when that
    // goal faces -z.
    const float ahead = HomeGoal()->Facing().z < 0.0f ? -ZBestReceiveDis : ZBestReceiveDis;
    const Vector3 from = controller->Pos();
    return BestMember(GetMembers(), 0.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member == controller) return std::nullopt;
        const Vector3 at = member->Pos();
        const float dz = std::fabs(at.z - (from.z + ahead));
        // There is an ideal spot on each flank and the nearer one counts. If XBestReceiveDis were
        // 10 and the controller stood at x = 5, the spots would be -5 and 15, and a member at 12
        // would be 3 off.
        const float dx = std::min(std::fabs(at.x - (from.x - XBestReceiveDis)), std::fabs(at.x - (from.x + XBestReceiveDis)));
        return LineKindWeight(member->FourPosition()) + Zweight * (1.0f - dz / ZLongestReceiveDis) +
               Xweight * (1.0f - dx / XLongestReceiveDis);
    });
}

// The old supporter is released before the new one is told, so a player chosen again gets the
// support telegram last. An old supporter who now controls the ball on a computer-driven side is
// sent no release.
void SoccerTeam::SetSupportingPlayer(MyPlayerBase* plyr) {
    SoccerTeamData& d = m_dSoccerTeamData;
    if (const MyPlayerBase* old = d.m_pSupportingPlayer) {
        if (old != d.m_pControllingPlayer) {
            SendToPlayer(old, MessageType::Msg_ReturnCommonState);
        } else if (!IsComputerDriven()) {
            // The user's carrier was supporting: he stays the user's.
            SendToPlayer(old, MessageType::Msg_BeControlled);
        }
    }
    d.m_pSupportingPlayer = plyr;
    SendToPlayer(plyr, MessageType::Msg_SupportAttack);
}

// The follower gets a path whether or not the search succeeds: BestWayPosition when it does,
// targetPositionList when it does not. GetDribblePathNode then reads from that path.
void SoccerTeam::FindBestWayToAttack(const Vector3& position) {
    SoccerTeamData& d = m_dSoccerTeamData;
    ForcesFigureAssist& search = d.m_pForcesFigureAssistCal;
    const bool found = search.FindBestWayToTarget(GetOpponents(), this, position);
    d.m_pFigureFindWayPathFollowing.SetPath(found ? search.BestWayPosition : search.targetPositionList);
}

bool SoccerTeam::GetDribblePathNode(Vector3& node) const {
    return m_dSoccerTeamData.m_pFigureFindWayPathFollowing.GetCurrentNode(node);
}
