// STAND-INS until the side's lines, path search and pass and shot rules exist: the operations the
// rest of the match already calls, each as little as keeps the match playing.
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

void SoccerTeam::ForwardDribbleAttackLines(bool) {}

void SoccerTeam::CalculateTeamDefendLines() {}

void SoccerTeam::FindBestWayToAttack(const engine::Vector3&) {}

// Tests a single aim, the goal's centre, and measures each opponent's distance to the nearest
// point of the segment from the ball to it. ShootTarget is set before the test, so it holds the
// centre even when the answer is false.
bool SoccerTeam::CanShoot(const MyPlayerBase*) const {
    if (OpponentsGoal() == nullptr || GetOpponents() == nullptr) return false;
    ShootTarget = OpponentsGoal()->Center();
    const engine::Vector3 from = SoccerBall::Pos();
    // Squared once here so that the loop can compare squared distances without a root.
    constexpr float safeSq = ParamLoader::shootSafeRadiuWithOpps * ParamLoader::shootSafeRadiuWithOpps;
    for (const MyPlayerBase* opponent : GetOpponents()->GetMembers()) {
        const engine::Vector3 at = opponent->Pos().Flat();
        const engine::Vector3 nearest = MathCal::GetPointAndLineSegmentIntersection(from, ShootTarget, at);
        if (engine::Vector3::SqrDistance(nearest, at) < safeSq) return false;
    }
    return true;
}

// Takes the first member in list order who is neither the passer nor the keeper, without weighing
// his position. The result is null when nobody else is left, so callers must allow for that.
MyPlayerBase* SoccerTeam::FirstReceiverFor(const MyPlayerBase* passer) const {
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member != passer && member != m_dSoccerTeamData.m_pGoalKeeper) return member;
    }
    return nullptr;
}

// This and the other area choices below share one rule, so the same passer gets the same receiver
// whichever area is asked about.
MyPlayerBase* SoccerTeam::WeRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::BackcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::MidfielderAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::FrontcourtAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

MyPlayerBase* SoccerTeam::OppsRestrictedAreaGetBestReceiver(const MyPlayerBase* passer) const {
    return FirstReceiverFor(passer);
}

// The result is the path follower's own answer, and the node is handed to it to fill in.
bool SoccerTeam::GetDribblePathNode(engine::Vector3& node) const {
    return m_dSoccerTeamData.m_pFigureFindWayPathFollowing.GetCurrentNode(node);
}
