// The computer's ball carrier decides his next action: pass, follow the side's planned path,
// shoot or dribble quickly, by the band the ball is in, the opponents near him and the
// difficulty's (squared pressing distance, probability) pairs. Draws come in the order the rules
// name them.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/player/DribbleDecisionTeam.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/TeamDribbleAnswers.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// Within this squared distance an opponent presses the carrier, and with this probability the
// pressed carrier looks for a pass.
struct PressingPair {
    // Held squared so it can be compared with SqrDistance without a root: 6.25 means an opponent
    // nearer than 2.5.
    float distanceSqr;
    float probability;
};

// By difficulty: the pairs of the back court, the midfield and the opponents' penalty band.
constexpr PressingPair kPressingPairs[3][3] = {
    {{4.0f, 0.2f}, {9.0f, 0.2f}, {4.0f, 0.4f}},
    {{6.25f, 0.2f}, {12.25f, 0.3f}, {6.25f, 0.5f}},
    {{9.0f, 0.3f}, {16.0f, 0.35f}, {6.25f, 0.6f}},
};
// Any difficulty outside 0 to 2 gets this pair, which also keeps such a value from indexing past
// the table.
constexpr PressingPair kOtherDifficultyPair{1.0f, 0.2f};

// Difficulty picks the row and the band picks the column. Difficulty 1 in midfield gives {12.25,
// 0.3}, so an opponent within 3.5 presses. The own restricted area falls into column 0 as well,
// but its decision takes no pair.
PressingPair PairFor(BallArea band, int difficulty) {
    if (difficulty < 0 || difficulty > 2) return kOtherDifficultyPair;
    // The front court takes the back court's pair and does not use it.
    const int column = band == BallArea::MidfielderArea ? 1 : band == BallArea::OppsRestrictedArea ? 2 : 0;
    return kPressingPairs[difficulty][column];
}

// A draw must reach this value before the carrier dribbles quickly toward a path node ahead, so
// raising it makes passes more frequent. The lower midfield value favours the quick dribble.
constexpr float kAheadDribbleDraw = 0.7f;
constexpr float kMidfieldAheadDribbleDraw = 0.3f;
// A receiver this far behind a threatened carrier in the front court is not worth the pass.
constexpr float kFrontcourtReceiverBehind = 5.0f;

}  // namespace

// The adapter around the team lives only for this call, so the decision methods must not keep a
// reference to it.
DribbleStates MyPlayerBase::GetPlayerDribbleState() {
    if (Team() == nullptr) {
        engine::Log::Warning("MyPlayerBase: a ball carrier without a team keeps dribbling");
        return DribbleStates::Dribble;
    }
    TeamDribbleAnswers answers(*Team());
    return GetPlayerDribbleState(answers, Team()->GetGameDifficulty());
}

// The band comes from the ball's position, not the carrier's, and is seen from his side's half.
// The band method returns a wish; the check after the switch can still turn a pass into a dribble.
DribbleStates MyPlayerBase::GetPlayerDribbleState(DribbleDecisionTeam& team, int difficulty) {
    const BallArea band = GetBallCurrentPosition(SoccerBall::Pos());
    const PressingPair pair = PairFor(band, difficulty);
    DribbleStates next = DribbleStates::Dribble;
    switch (band) {
        case BallArea::WeRestrictedArea: next = WeRestrictedAreaGetDribbleStates(team); break;
        case BallArea::WeBackcourtArea:
            next = WeBackcourtAreaGetDribbleStates(team, pair.distanceSqr, pair.probability);
            break;
        case BallArea::MidfielderArea:
            next = MidfielderAreaGetDribbleStates(team, pair.distanceSqr, pair.probability);
            break;
        case BallArea::Frontcourt: next = FrontcourtAreaGetDribbleStates(team, difficulty); break;
        case BallArea::OppsRestrictedArea:
            next = OppsRestrictedAreaGetDribbleStates(team, difficulty, pair.distanceSqr, pair.probability);
            break;
    }
    // A pass needs a team-mate to go to: without one, or with one who has left the side, the
    // carrier keeps dribbling and forgets him.
    MyPlayerBase*& receiver = m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver;
    // Several band methods return Pass without looking at what ChooseReceiver found, or with a
    // receiver kept from an earlier decision. They rely on this check, so it must stay after the
    // switch and cover every band.
    if (next == DribbleStates::Pass && !IsCurrentTeamMate(receiver)) {
        receiver = nullptr;
        return DribbleStates::Dribble;
    }
    return next;
}

// Compares pointers only and never reads through the given one, so a stored receiver who is no
// longer in the member list can be tested. The player himself does not count as his own team-mate.
bool MyPlayerBase::IsCurrentTeamMate(const MyPlayerBase* player) const {
    if (player == nullptr || player == this || Team() == nullptr) return false;
    const std::vector<MyPlayerBase*>& members = Team()->GetMembers();
    return std::find(members.begin(), members.end(), player) != members.end();
}

// Overwrites the stored receiver even when nobody is found, so a false result also means the
// earlier choice is gone.
bool MyPlayerBase::ChooseReceiver(DribbleDecisionTeam& team, BallArea band) {
    m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = team.BestReceiver(band, *this);
    return m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver != nullptr;
}

// An empty result means neither a threat nor pressing settled the matter, and the band method goes
// on with its own rules. A threat is tested first and always gives an answer, without using up a
// pressing draw.
std::optional<DribbleStates> MyPlayerBase::ThreatenedOrPressed(DribbleDecisionTeam& team, BallArea band,
                                                               float distanceSqr, float probability) {
    if (isThreatened()) return ChooseReceiver(team, band) ? DribbleStates::Pass : DribbleStates::DribbleQuick;
    if (PressedIntoPass(team, band, distanceSqr, probability)) return DribbleStates::Pass;
    return std::nullopt;
}

bool MyPlayerBase::PressedIntoPass(DribbleDecisionTeam& team, BallArea band, float distanceSqr, float probability) {
    if (Team() == nullptr || Team()->GetOpponents() == nullptr) return false;
    const std::vector<MyPlayerBase*>& opponents = Team()->GetOpponents()->GetMembers();
    // Opponents on every side count here, also those behind him, whereas isThreatened looks only
    // in front. An opponent at exactly the limit does not press.
    const bool pressed = std::any_of(opponents.begin(), opponents.end(), [&](const MyPlayerBase* opponent) {
        return Vector3::SqrDistance(opponent->Pos(), Pos()) < distanceSqr;
    });
    if (!pressed) return false;
    // The draw is made only for a pressed carrier, and a receiver is looked for only when the draw
    // succeeds. With probability 0.35 a draw of 0.2 leads to the search, while 0.5 leaves the
    // stored receiver as it was.
    return probability > MathCal::RandFloat() && ChooseReceiver(team, band);
}

// The left side attacks toward growing z and the right side toward falling z. A node level with
// the player counts as ahead; without a half nothing does, which sends the callers to their pass
// branch.
bool MyPlayerBase::NodeIsAhead(const Vector3& node) const {
    if (Team() == nullptr) return false;
    switch (Team()->m_dSoccerTeamData.m_pTeamRegion) {
        case team_region::left: return node.z >= Pos().z;
        case team_region::right: return node.z <= Pos().z;
        default: return false;
    }
}

DribbleStates MyPlayerBase::WeRestrictedAreaGetDribbleStates(DribbleDecisionTeam& team) {
    return ChooseReceiver(team, BallArea::WeRestrictedArea) ? DribbleStates::Pass : DribbleStates::DribbleQuick;
}

DribbleStates MyPlayerBase::WeBackcourtAreaGetDribbleStates(DribbleDecisionTeam& team, float distanceSqr,
                                                            float probability) {
    constexpr BallArea band = BallArea::WeBackcourtArea;
    // Threat and pressing come before the path, so the path node is asked for only when neither
    // has decided.
    if (const auto next = ThreatenedOrPressed(team, band, distanceSqr, probability)) return *next;
    Vector3 node;
    if (team.CurrentPathNode(node)) {
        // The draw is skipped when the node is not ahead. Swapping the two conditions would
        // consume an extra random number and shift the draws that follow.
        if (NodeIsAhead(node) && MathCal::RandFloat() >= kAheadDribbleDraw) return DribbleStates::DribbleQuick;
        // The result is ignored on purpose of the rule that follows the path: Pass is returned
        // either way, and GetPlayerDribbleState makes it a plain Dribble when no receiver was
        // found.
        ChooseReceiver(team, band);
        return DribbleStates::Pass;
    }
    return ChooseReceiver(team, band) ? DribbleStates::Pass : DribbleStates::DribbleQuick;
}

DribbleStates MyPlayerBase::MidfielderAreaGetDribbleStates(DribbleDecisionTeam& team, float distanceSqr,
                                                           float probability) {
    constexpr BallArea band = BallArea::MidfielderArea;
    if (const auto next = ThreatenedOrPressed(team, band, distanceSqr, probability)) return *next;
    Vector3 node;
    if (!team.CurrentPathNode(node)) {
        if (ChooseReceiver(team, band)) return DribbleStates::Pass;
        // With neither a path nor a receiver the centre of the pitch serves as the node. A
        // left-side carrier at z = -5 has it ahead and may dribble quickly; at z = 5 it lies
        // behind him, so he asks for a pass.
        node = Vector3::zero();
    }
    if (NodeIsAhead(node) && MathCal::RandFloat() >= kMidfieldAheadDribbleDraw) return DribbleStates::DribbleQuick;
    ChooseReceiver(team, band);
    return DribbleStates::Pass;
}

// Ranks shots and passes by who stands in a shooting zone, the carrier or his receiver, and then
// by whether an opponent threatens the carrier. The receiver is chosen once near the top, and all
// later tests use that choice, which may be null.
DribbleStates MyPlayerBase::FrontcourtAreaGetDribbleStates(DribbleDecisionTeam& team, int difficulty) {
    if (InMustShootArea() && team.CanShoot(*this)) return DribbleStates::Shoot;
    ChooseReceiver(team, BallArea::Frontcourt);
    const MyPlayerBase* R = m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver;
    const bool receiverMustShoot = R != nullptr && R->InMustShootArea();
    const bool receiverMayShoot = R != nullptr && R->InShootArea(difficulty);
    Vector3 threat;
    // The threat's position is filled in only when this is true, so it may be read only after the
    // unthreatened cases have returned.
    const bool threatened = isThreatened(threat);
    if (InShootArea(difficulty)) {
        if (receiverMustShoot) return DribbleStates::Pass;
        if (receiverMayShoot) {
            if (!threatened) {
                // An unthreatened carrier keeps the pace he already has, so repeated decisions do
                // not switch him between the two dribbles.
                return m_dMyPlayerBaseData.m_dPlayerDribblePara.CurrentDribbleState == DribbleStates::DribbleQuick
                           ? DribbleStates::DribbleQuick
                           : DribbleStates::Dribble;
            }
            // Past the threat toward goal the carrier passes; with the threat between him and the
            // receiver he takes it on.
            const Vector3 toCarrier = Pos() - threat;
            // Only a threatened carrier gets here, and isThreatened is false without a team, so
            // Team() is not null.
            const Vector3 goal =
                Team()->OpponentsGoal() != nullptr ? Team()->OpponentsGoal()->Center().Flat() : Vector3{};
            // A negative product means carrier and goal lie on opposite sides of the threat. With
            // the threat at z = 40, the carrier at 39 and the goal at 55 on one line, it is -1 *
            // 15 = -15, and he passes.
            if (Vector3::Dot(toCarrier, goal - threat) < 0.0f) return DribbleStates::Pass;
            return Vector3::Dot(toCarrier, R->Pos() - threat) < 0.0f ? DribbleStates::DribbleQuick
                                                                     : DribbleStates::Pass;
        }
        if (!threatened) return DribbleStates::DribbleQuick;
        // When the shot is refused the code falls through. The two receiver tests below cannot
        // succeed then, since both cases have already returned, and the receiver's distance behind
        // decides.
        if (team.CanShoot(*this)) return DribbleStates::Shoot;
    }
    if (receiverMustShoot) return DribbleStates::Pass;
    if (receiverMayShoot) return threatened ? DribbleStates::Pass : DribbleStates::DribbleQuick;
    if (!threatened) return DribbleStates::DribbleQuick;
    // Reaches the caller as a plain Dribble, because a pass without a receiver is turned down
    // there.
    if (R == nullptr) return DribbleStates::Pass;
    switch (Team()->m_dSoccerTeamData.m_pTeamRegion) {
        case team_region::left:
            // For a left-side carrier at z = 30, a receiver at z = 24 is too far back and he
            // dribbles quickly, while one at z = 26 gets the pass.
            return R->Pos().z < Pos().z - kFrontcourtReceiverBehind ? DribbleStates::DribbleQuick : DribbleStates::Pass;
        case team_region::right:
            return R->Pos().z > Pos().z + kFrontcourtReceiverBehind ? DribbleStates::DribbleQuick : DribbleStates::Pass;
        default: return DribbleStates::Dribble;
    }
}

DribbleStates MyPlayerBase::OppsRestrictedAreaGetDribbleStates(DribbleDecisionTeam& team, int difficulty,
                                                               float distanceSqr, float probability) {
    constexpr BallArea band = BallArea::OppsRestrictedArea;
    const float across = std::fabs(Pos().x);
    float goalLineZ = 0.0f;
    // The shooting limits need the goal line, so a side without a half skips them and goes on to
    // the draw below.
    if (OpponentsGoalLineZ(goalLineZ)) {
        const float depth = std::fabs(goalLineZ - Pos().z);
        // Too wide of the goal mouth for a shot: pass at once, to the receiver last chosen.
        if (depth <= 2.4f) {
            if (across > 7.0f) return DribbleStates::Pass;
            if (team.CanShoot(*this)) return DribbleStates::Shoot;
        } else if (depth <= 7.1f) {
            // The allowed width grows in a straight line from 7 at depth 2.4 to 20 at depth 7.1.
            // At depth 4.75 it is 7 + 2.35 * 13 / 4.7 = 13.5.
            if (across >= 7.0f + (depth - 2.4f) * 13.0f / 4.7f) return DribbleStates::Pass;
            if (team.CanShoot(*this)) return DribbleStates::Shoot;
        } else if (across <= 13.0f && team.CanShoot(*this)) {
            // Unlike the two nearer strips, standing too wide here does not force a pass; the
            // later steps still decide.
            return DribbleStates::Shoot;
        }
    }
    // A second chance to shoot, with ShootPrecise as the probability. The draw is made only inside
    // the shooting zone, and CanShoot is asked only after the draw succeeds.
    if (InShootArea(difficulty) && MathCal::RandFloat() < Capacity().ShootPrecise && team.CanShoot(*this)) {
        return DribbleStates::Shoot;
    }
    if (const auto next = ThreatenedOrPressed(team, band, distanceSqr, probability)) return *next;
    Vector3 node;
    if (!team.CurrentPathNode(node)) {
        if (ChooseReceiver(team, band)) return DribbleStates::Pass;
        node = Vector3::zero();
    }
    // No draw here: a node ahead means a plain dribble, any other a pass.
    if (!NodeIsAhead(node)) {
        ChooseReceiver(team, band);
        return DribbleStates::Pass;
    }
    return DribbleStates::Dribble;
}
