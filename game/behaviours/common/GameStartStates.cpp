/*
 * Puts players on their starting spots and walks them on in two legs before they stand idle. Spots
 * come from tables for the left and right half, looked up by the player's stand index. The walk's
 * phase and the idle timer are kept in the player's data, and Enter must set the first phase
 * before Execute runs. The pitch's own start phase can cut the walk short, which puts a player
 * straight on his last point.
 */
#include "game/behaviours/common/GameStartStates.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace GameStartStates {

namespace {

using engine::Vector3;
using Spots = std::array<Vector3, 11>;

// The player's entry of the table for his side's half, or none (with a warning) for a slot
// outside it.
std::optional<Vector3> SpotOf(const MyPlayerBase& player, const Spots& leftHalf, const Spots& rightHalf,
                              const char* state) {
    // Slots 0 to 10 have an entry; -1 or 11 gives the warning and no spot. The team is tested here
    // because its region is read below, and the body so that a caller holding a spot can use it
    // without a test.
    const int slot = player.m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex;
    if (player.Team() == nullptr || player.Body() == nullptr || slot < 0 || slot >= static_cast<int>(leftHalf.size())) {
        engine::Log::Warning(std::string(state) + ": no spot for slot " + std::to_string(slot));
        return std::nullopt;
    }
    // Any region other than left takes the right half's table.
    const bool left = player.Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    return (left ? leftHalf : rightHalf)[static_cast<size_t>(slot)];
}

std::optional<Vector3> FirstWalkPoint(const MyPlayerBase& player) {
    return SpotOf(player, GameRegion::leftPitchWalkToPos1, GameRegion::rightPitchWalkToPos1, "WalkToStandPosition");
}

std::optional<Vector3> SecondWalkPoint(const MyPlayerBase& player) {
    return SpotOf(player, GameRegion::leftPitchWalkToPos2, GameRegion::rightPitchWalkToPos2, "WalkToStandPosition");
}

// The phase moves on even without a point; the body then keeps the run mode it had.
void WalkTo(MyPlayerBase& player, const std::optional<Vector3>& point, WalkState phase) {
    if (point) player.Body()->SetCurrentRunMode(run_mode::Walk, *point);
    player.m_dMyPlayerBaseData.currentWalkState = phase;
}

constexpr float kShortestIdleInterval = 1.0f;
constexpr float kLongestIdleInterval = 2.0f;

// Ends the walk both on arrival and when it is cut short. Both sides are turned along +x, and each
// player draws his own interval between 1 and 2 s, so their idle animations do not all start
// together.
void Stand(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player* body = player.Body();
    body->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    d.currentWalkState = WalkState::ArriveDesIdle;
    body->SetRotation(Vector3{1.0f, 0.0f, 0.0f});
    d.updateTimeCommonState = FlexibleTimeController{};
    d.updateTimeCommonState.ResetPeriodTime(
        engine::Random::Platform().Range(kShortestIdleInterval, kLongestIdleInterval));
}

// The pitch's start phase shows the walk-on (its walk time is over, or the user touched).
bool WalkShown(const MyPlayerBase& player) {
    // Without a pitch or its entity nothing cuts the walk short, and the player walks both legs to
    // the end.
    const SoccerPitch* pitch = player.Pitch();
    if (pitch == nullptr || pitch->m_dSoccerPitchData.pitchEntity == nullptr) return false;
    const PitchStartState phase =
        pitch->m_dSoccerPitchData.pitchEntity->m_dSoccerPitchEntityData.currentPitchStartState;
    // Compares by order, so a phase after walkShow counts too; this relies on the enumerators
    // standing in the order the phases happen.
    return static_cast<int>(phase) >= static_cast<int>(PitchStartState::walkShow);
}

}  // namespace

void GameStartStandIdle::Enter(MyPlayerBase* player) {
    const std::optional<Vector3> spot =
        SpotOf(*player, GameRegion::leftPitchGameStartPos, GameRegion::rightPitchGameStartPos, "GameStartStandIdle");
    // With no spot he is left where he is and no animation is started.
    if (!spot) return;
    Player* body = player->Body();
    body->SetToDestation(*spot);
    if (body->animationCtrl != nullptr) body->animationCtrl->PlayAnimation(animation_type::Run_idle);
}

void WalkToStandPosition::Enter(MyPlayerBase* player) {
    WalkTo(*player, FirstWalkPoint(*player), WalkState::WalkToPosition1);
}

void WalkToStandPosition::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player* body = player->Body();
    switch (d.currentWalkState) {
        case WalkState::WalkToPosition1:
            if (body->IfArriveDestination()) WalkTo(*player, SecondWalkPoint(*player), WalkState::WalkToPosition2);
            break;
        case WalkState::WalkToPosition2:
            if (body->IfArriveDestination()) Stand(*player);
            break;
        // Returns instead of breaking out, so that a player already standing is not stood again
        // each step, which would restart his timer before it could run out.
        case WalkState::ArriveDesIdle:
            if (d.updateTimeCommonState.IsTimeEnd()) {
                d.updateTimeCommonState.ReEnableRegulator();
                if (body->animationCtrl != nullptr) body->animationCtrl->RandAnIdleAnimation();
            }
            return;
    }
    // Still walking when the step began: the walk-on shown ends the walk where it should end.
    if (!WalkShown(*player)) return;
    // A player still on his first leg skips the second and is set on its end point. If he has no
    // such point he turns idle where he is.
    Stand(*player);
    if (const std::optional<Vector3> second = SecondWalkPoint(*player)) body->SetPosition(*second);
}

// An idle animation begun by Execute may still be mixed in when he leaves, so it is stopped here
// and does not run on into the next state.
void WalkToStandPosition::Exit(MyPlayerBase* player) {
    if (AnimationController* animation = player->Body()->animationCtrl) animation->StopMixingAnimation();
}

}  // namespace GameStartStates
