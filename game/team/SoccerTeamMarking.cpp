// The side's pressing and marking while it defends, and the offside test of a pass.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include "game/behaviours/common/CommonDefendSubStates.h"
#include "game/behaviours/common/StealBallSubStates.h"
#include "game/behaviours/common/TackledStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The pressing member keeps his task while goal-side of the ball and this near it (squared).
constexpr float kPressingKeptSqr = 225.0f;
// How well a marker of each line kind (rows: rearguard, halfback, forward) suits an opponent of
// each (columns: forward, halfback, rearguard, goalkeeper).
constexpr std::array<std::array<float, 4>, 3> kAffinity{{
    {1.5f, 1.0f, 1.0f, 0.5f},
    {1.0f, 1.5f, 1.5f, 1.5f},
    {0.5f, 0.5f, 0.5f, 1.0f},
}};
// A lane gap at or beyond this range earns nothing: bases 10 apart give (40 - 10) / 40 = 0.75, and
// bases 40 or 60 apart both give 0.
constexpr float kAffinityXRange = 40.0f;
constexpr float kAffinityDistanceRange = 60.0f;
// Caps the distance term at 0.5, so being near an opponent counts for at most half as much as
// sharing his lane.
constexpr float kAffinityDistanceWeight = 0.5f;

float Affinity(PlayerFourPosition marker, PlayerFourPosition opponent) {
    // The enumerator's numeric value is the column, so the order of PlayerFourPosition has to
    // match the columns of kAffinity; the rows are picked by name in the switch and don't depend
    // on it.
    const auto column = static_cast<size_t>(opponent);
    switch (marker) {
        case PlayerFourPosition::rearguard: return kAffinity[0][column];
        case PlayerFourPosition::halfback: return kAffinity[1][column];
        case PlayerFourPosition::forward: return kAffinity[2][column];
        // A goalkeeper has no row in the table and falls through to 0.
        case PlayerFourPosition::goalKeeper: break;
    }
    return 0.0f;
}

// Adds three terms that cannot go below zero, for 3.0 at best. A rearguard against a forward with
// bases 10 apart and 15 m between them gets 1.5 + 0.75 + 0.5 * 45 / 60 = 2.625.
float MarkingScore(const MyPlayerBase& marker, const MyPlayerBase& opponent) {
    const float xBases = std::fabs(marker.m_dMyPlayerBaseData.m_pStandPositionParameter.xBaseStandPos -
                                   opponent.m_dMyPlayerBaseData.m_pStandPositionParameter.xBaseStandPos);
    const float distance = Vector3::Distance(marker.Pos(), opponent.Pos());
    return Affinity(marker.FourPosition(), opponent.FourPosition()) +
           (kAffinityXRange - std::min(xBases, kAffinityXRange)) / kAffinityXRange +
           kAffinityDistanceWeight * (kAffinityDistanceRange - std::min(distance, kAffinityDistanceRange)) /
               kAffinityDistanceRange;
}

// Whether the member's behaviour is one of the states; a member without a sub machine is in none.
bool InSubState(const MyPlayerBase* member, std::initializer_list<const State<MyPlayerBase>*> states) {
    const auto& sub = member->m_dMyPlayerBaseData.m_pSubMathchine;
    if (sub == nullptr) return false;
    // States are compared by address, so a member matches only while his current state is one of
    // the very instances listed.
    return std::find(states.begin(), states.end(), sub->GetCurrentState()) != states.end();
}

bool Contains(const std::vector<MyPlayerBase*>& list, const MyPlayerBase* player) {
    return std::find(list.begin(), list.end(), player) != list.end();
}

// These five states count as still trying to win the ball; step 7 of SetDefendingPlayer sends the
// presser again when he is in none of them.
bool InAStealSubState(const MyPlayerBase* member) {
    using namespace StealBallSubStates;
    return InSubState(member, {DefendPlayer::GetInstance(), PursuitBall::GetInstance(), SlidingBall::GetInstance(),
                               StealBall::GetInstance(), StealBallStartState::GetInstance()});
}

}  // namespace

// The two lists are parallel: index i in one belongs to index i in the other, so both must grow
// and shrink together. Nothing here rejects duplicates; step 5 of SetDefendingPlayer filters out
// opponents and markers already paired before it calls.
void SoccerTeam::Mark(MyPlayerBase* marker, MyPlayerBase* opponent) {
    SoccerTeamData& d = m_dSoccerTeamData;
    d.m_pOppsPlayersInDangerousRegion.push_back(opponent);
    d.m_pPlayersDefendOppsInDangerousRegion.push_back(marker);
    PlayerDefendPara& defend = marker->m_dMyPlayerBaseData.m_dPlayerDefendPara;
    // The orders are written before the telegram goes out, so they are in place by the time it is
    // handled.
    defend.defendState = DefendStates::MantomanDefend;
    defend.MantomanAttacker = opponent;
    defend.BestDefendDistance = ParamLoader::BestDefendDis;
    SendToPlayer(marker, MessageType::Msg_Defending);
}

// Only changes the marker's orders and tells him; removing his pair from the lists is the caller's
// job. Null and the user's footballer are skipped, so callers may pass either without checking.
void SoccerTeam::ReleaseMarker(MyPlayerBase* marker) const {
    if (marker == nullptr || marker == UsersFootballer()) return;
    marker->m_dMyPlayerBaseData.m_dPlayerDefendPara.defendState = DefendStates::ArriveToDestination;
    SendToPlayer(marker, MessageType::Msg_Defending);
}

// The predicate receives the opponent first and the marker second. With release false the pairs
// vanish silently, for a caller that gives the marker new orders itself.
void SoccerTeam::DissolvePairs(const std::function<bool(const MyPlayerBase*, const MyPlayerBase*)>& dissolves,
                               bool release) {
    SoccerTeamData& d = m_dSoccerTeamData;
    std::vector<MyPlayerBase*>& opponents = d.m_pOppsPlayersInDangerousRegion;
    std::vector<MyPlayerBase*>& markers = d.m_pPlayersDefendOppsInDangerousRegion;
    // The index advances only when a pair stays. After an erase the next pair slides into the same
    // place: if pair 1 of 0, 1, 2 goes, the former pair 2 is tested next, still at index 1.
    for (size_t i = 0; i < opponents.size() && i < markers.size();) {
        if (!dissolves(opponents[i], markers[i])) {
            ++i;
            continue;
        }
        // Copied out before the erase, because afterwards markers[i] is the next pair's marker or
        // past the end.
        MyPlayerBase* marker = markers[i];
        opponents.erase(opponents.begin() + static_cast<std::ptrdiff_t>(i));
        markers.erase(markers.begin() + static_cast<std::ptrdiff_t>(i));
        if (release) ReleaseMarker(marker);
    }
}

// Defending::Execute runs this on a timer. The order of the steps matters: pairs that no longer
// hold are dissolved and the presser is settled first, so that step 5 sees who is really free, and
// step 6 then reads the finished lists.
void SoccerTeam::SetDefendingPlayer() {
    SoccerTeamData& d = m_dSoccerTeamData;
    SoccerTeam* opponents = GetOpponents();
    if (opponents == nullptr) return;
    // The user's footballer may be on either side, which is why he is tested below both as a
    // member and as an opponent.
    MyPlayerBase* const user = UsersFootballer();
    MyPlayerBase* const carrier = opponents->GetControllingPlayer();

    // 1. A marked opponent who now carries the ball is the presser's: his first pair goes.
    const auto carrierPair = std::find(d.m_pOppsPlayersInDangerousRegion.begin(),
                                       d.m_pOppsPlayersInDangerousRegion.end(), carrier);
    if (carrier != nullptr && carrierPair != d.m_pOppsPlayersInDangerousRegion.end()) {
        // The index is worked out before the first erase, which invalidates carrierPair, and it
        // then finds the marker's entry in the second list.
        const auto index = std::distance(d.m_pOppsPlayersInDangerousRegion.begin(), carrierPair);
        MyPlayerBase* marker = d.m_pPlayersDefendOppsInDangerousRegion[static_cast<size_t>(index)];
        d.m_pOppsPlayersInDangerousRegion.erase(carrierPair);
        d.m_pPlayersDefendOppsInDangerousRegion.erase(d.m_pPlayersDefendOppsInDangerousRegion.begin() + index);
        ReleaseMarker(marker);
    }

    // 2-3. The member nearest the ball presses, unless the presser stays goal-side and near.
    CalculateClosestPlayerToBall();
    MyPlayerBase* const nearest = d.m_pPlayerClosestToBall;
    // A presser who holds on keeps the task even when someone else is nearer, so two members at
    // almost equal distances don't swap it at each update.
    if (nearest != d.m_pPlayerStealing && !PresserHoldsOn()) {
        if (IsComputerDriven()) {
            // The new presser may have been marking someone. His pairs go without a release, since
            // the pursuit telegram below gives him his next task; the opponent he leaves can get
            // another marker in step 5.
            DissolvePairs([nearest](const MyPlayerBase*, const MyPlayerBase* marker) { return marker == nearest; },
                          false);
            if (nearest != nullptr)
                nearest->m_dMyPlayerBaseData.m_dPlayerDefendPara.defendState = DefendStates::ArriveToDestination;
            // The old presser must be released before the field is overwritten. He is then a
            // candidate for marking in step 5 of the same call.
            ReleaseMarker(d.m_pPlayerStealing);
            d.m_pPlayerStealing = nearest;
            SendToPlayer(nearest, MessageType::Msg_RunToPursitBall);
        } else if (user != nullptr && user->Team() == this) {
            d.m_pPlayerStealing = user;
        }
    }

    // 4. Opponents who left the own third are let go.
    DissolvePairs([this](const MyPlayerBase* opponent, const MyPlayerBase*) { return !InDefendArea(opponent->Pos().z); },
                  true);

    // 5. Each opponent new in the own third gets the best free marker.
    for (MyPlayerBase* opponent : opponents->GetMembers()) {
        // The carrier is left to the presser, and an opponent steered by the user is given no new
        // marker even without the ball.
        if (opponent == carrier || opponent == user || !InDefendArea(opponent->Pos().z) ||
            Contains(d.m_pOppsPlayersInDangerousRegion, opponent)) {
            continue;
        }
        // Scores are never negative, so the -1 start lets each eligible member win and null means
        // nobody was eligible. Opponents are served in list order: Mark adds the chosen member to
        // the list tested here, so a later opponent cannot take him.
        MyPlayerBase* marker = BestMember(GetMembers(), -1.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
            if (IsKeeper(member) || member == d.m_pPlayerStealing || member == user ||
                InSubState(member, {CommonBeStealed::GetInstance()}) ||
                Contains(d.m_pPlayersDefendOppsInDangerousRegion, member)) {
                return std::nullopt;
            }
            return MarkingScore(*member, *opponent);
        });
        if (marker != nullptr) Mark(marker, opponent);
    }

    // 6. Markers left without an opponent go back to their stand points.
    for (MyPlayerBase* member : GetMembers()) {
        // Looks at the behaviour actually running rather than at defendState, which catches a
        // member who is still man-marking although his pair has gone.
        if (member == user || member == d.m_pPlayerStealing || Contains(d.m_pPlayersDefendOppsInDangerousRegion, member) ||
            !InSubState(member, {CommonDefendSubStates::MantomanDefend::GetInstance()})) {
            continue;
        }
        member->m_dMyPlayerBaseData.m_dPlayerDefendPara.defendState = DefendStates::ArriveToDestination;
        SendToPlayer(member, MessageType::Msg_Defending);
    }

    // 7. The computer's presser who has dropped out of winning the ball is sent again.
    if (IsComputerDriven() && d.m_pPlayerStealing != nullptr && !InAStealSubState(d.m_pPlayerStealing)) {
        SendToPlayer(d.m_pPlayerStealing, MessageType::Msg_RunToPursitBall);
    }
}

// Without a presser, a home goal or opponents the answer is false, which leaves SetDefendingPlayer
// free to name the nearest member.
bool SoccerTeam::PresserHoldsOn() const {
    const MyPlayerBase* presser = m_dSoccerTeamData.m_pPlayerStealing;
    if (presser == nullptr || HomeGoal() == nullptr || GetOpponents() == nullptr) return false;
    const MyPlayerBase* carrier = GetOpponents()->GetControllingPlayer();
    const Vector3 target = carrier != nullptr ? carrier->Pos() : SoccerBall::Pos().Flat();
    const Vector3 fromTarget = presser->Pos() - target;
    // The home goal's facing points into the pitch, so a dot product of zero or less means level
    // with the target or nearer the own goal. A presser 6 m behind the carrier holds on; at 16 m
    // he doesn't, as 256 exceeds 225.
    return Vector3::Dot(fromTarget, HomeGoal()->Facing()) <= 0.0f && fromTarget.SqrMagnitude() <= kPressingKeptSqr;
}

// Depths are z times the attack sign, so a larger depth is nearer the opponents' goal whichever
// way the side plays. The passer is not used.
bool SoccerTeam::HasOffSide(const MyPlayerBase*, const MyPlayerBase* receiver, const Vector3& ballSpeed) const {
    const SoccerTeam* opponents = GetOpponents();
    // Two opponents are the minimum because the sort and depths[1] below both need a second entry.
    if (receiver == nullptr || opponents == nullptr || opponents->MemberCount() < 2) return false;
    const float ahead = AttackSign();
    const float receiverDepth = receiver->Pos().z * ahead;
    // A ball played square or backwards, or a receiver who isn't at least offsize beyond z = 0,
    // ends the test before anything is recorded in the match state.
    if (ballSpeed.z * ahead <= 0.0f || receiverDepth < offsize) return false;
    // The second-last opponent's line: the second deepest of them along the attack.
    std::vector<float> depths;
    depths.reserve(opponents->GetMembers().size());
    for (const MyPlayerBase* opponent : opponents->GetMembers()) depths.push_back(opponent->Pos().z * ahead);
    // Only the two deepest need ordering. With depths 22, 48 and 30 the front becomes 48, 30 and
    // the line is 30, whether or not the keeper is one of those two.
    std::partial_sort(depths.begin(), depths.begin() + 2, depths.end(), std::greater<float>());
    MatchState& match = Match();
    // Multiplying by the sign again turns the depth back into a pitch z. The line is stored even
    // when the receiver turns out to be onside.
    match.team.ZOffsidePos = depths[1] * ahead;
    if (receiverDepth <= depths[1] + offsize) return false;
    // Written only when the answer is true: the opponents restart from where the receiver stands.
    match.pitch.soccerServeTeam = opponents->Color();
    match.pitch.soccerServePos = receiver->Pos();
    return true;
}
