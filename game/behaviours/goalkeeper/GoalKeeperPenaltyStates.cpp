// The keeper at a penalty: he waits on his home point; the keeper facing the kick guesses a side
// (the computer's by his skill, the user's by his touch) and either makes a real save or dives the
// wrong way.
#include <vector>

#include "engine/core/Screen.h"
#include "game/behaviours/goalkeeper/CommonGoalKeeperMoveControl.h"
#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/behaviours/goalkeeper/GoalKeeperTouch.h"
#include "game/behaviours/goalkeeper/GoalKeeperhandsControl.h"
#include "game/control/input/InputEntity.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace GoalKeeperStates {

namespace {

using engine::Vector3;
using Phase = CatchBallCommonStates;
using T = PickBallTypes;

// The shortest wrong-way dive (m), and the shares of the technique's reach it may take across and up.
constexpr float kShortestDive = 0.5f;
constexpr float kAcrossShare = 1.5f;
constexpr float kUpShare = 3.0f;
constexpr float kRefreshTime = 0.3f;

void ShowMarker(ShowWhichSide side) {
    if (GoalKeeperhandsControl* marker = GoalKeeperhandsControl::GetInstance()) marker->SetGoalKeeperhands(side);
}

void HideMarker() {
    if (GoalKeeperhandsControl* marker = GoalKeeperhandsControl::GetInstance()) marker->SetGoalKeeperhandsInvisable();
}

void ChooseLeft(GoalKeeper& keeper, bool left) {
    keeper.m_dMyPlayerBaseData.PushLeft = left;
    ShowMarker(left ? ShowWhichSide::Left : ShowWhichSide::Right);
}

// The last point of the penalty pad's swipe, when there is one.
const engine::Vector2* LastTouch(const GoalKeeper& keeper) {
    const InputEntity* input = keeper.Pitch()->m_dSoccerPitchData.inputEntity;
    if (input == nullptr) return nullptr;
    const std::vector<engine::Vector2>& trail = input->m_dInputEntityData.theTrailTouchList;
    return trail.empty() ? nullptr : &trail.back();
}

// The user's choice follows his touches until the kick: the left half of the screen is his left.
void FollowTheTouches(GoalKeeper& keeper) {
    bool& hasTouched = keeper.Match().inputPool.hasTouched;
    if (!hasTouched) return;
    hasTouched = false;
    const engine::Vector2* touch = LastTouch(keeper);
    ChooseLeft(keeper, touch != nullptr && touch->x < static_cast<float>(engine::Screen::width) / 2.0f);
}

// Whether the user's side matches the ball's way across (a straight ball counts as going to +x).
bool ChoiceMatchesTheBall(const GoalKeeper& keeper, float vx) {
    const bool left = keeper.m_dMyPlayerBaseData.PushLeft;
    if (keeper.DefendsRightHalf()) return left ? vx < 0.0f : vx >= 0.0f;
    return left ? vx >= 0.0f : vx < 0.0f;
}

// The low dive away from the ball's side.
void DiveTheWrongWay(GoalKeeper& keeper, float vx) {
    const bool leftDive = keeper.DefendsRightHalf() ? vx < 0.0f : vx >= 0.0f;
    keeper.m_dMyPlayerBaseData.pickBallType = leftDive ? T::PushLeftDownBall : T::PushRightDownBall;
    keeper.GetFSM()->ChangeState(GamePenaltiesPushBall::GetInstance());
}

void Save(GoalKeeper& keeper) { keeper.GetFSM()->ChangeState(GK_CommonPushOrPickBall::GetInstance()); }

float Draw(float min, float max) { return MyRange::GetRandomFloat(MyRange::TickSeed(), min, max); }

void StartTheDive(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    Player& body = *keeper.Body();
    const float longest = d.MaxXZoffset / kAcrossShare;
    // Toward +x for a left dive of a keeper facing -z (the right half), and for a right dive of one
    // facing +z.
    const bool towardPlusX = (d.pickBallType == T::PushLeftDownBall) == keeper.DefendsRightHalf();
    d.runOffset.x = towardPlusX ? Draw(kShortestDive, longest) : Draw(-longest, -kShortestDive);
    d.runOffset.y = Draw(0.0f, d.MaxYoffset / kUpShare);
    d.runOffset.z = 0.0f;
    GoalKeeperBody::Play(keeper, d.aniType);
    body.SetCurrentRunMode(run_mode::AppointVel, body.Pos() + d.runOffset);
    body.SetVelocity(d.runOffset / d.ReachBallAniTime);
    d.timeRegulatorCommonStates.ResetPeriodTime(d.ReachBallAniTime);
    d.catchBallCommonStatesCurrentState = Phase::playAnimaition;
}

}  // namespace

void GamePenalties::Enter(GoalKeeper* keeper) {
    keeper->HostSharedState(CommonGoalKeeperMoveControl::GetInstance());
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    const Vector3 home = keeper->GetMiddleServeStandPosition();
    keeper->Body()->SetPosition(home);
    d.m_pStandPositionParameter.runDestination = home;
    d.hasKickBall = false;
    keeper->Match().inputPool.hasTouched = false;
    if (!keeper->Team()->IsComputerDriven() && !keeper->Team()->GetIsServeTeam()) ChooseLeft(*keeper, true);
}

bool GamePenalties::OnMessage(GoalKeeper* keeper, const Telegram& telegram) {
    if (telegram.msg == MessageType::Msg_GamePenaltiesHasShoot) keeper->m_dMyPlayerBaseData.hasKickBall = true;
    return false;
}

void GamePenalties::Exit(GoalKeeper* keeper) { keeper->ExitSharedState(); }

void GamePenalties::Execute(GoalKeeper* keeper) {
    keeper->UpdateSharedState();
    if (keeper->Team()->GetIsServeTeam()) return;
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    const bool computer = keeper->Team()->IsComputerDriven();
    if (!d.hasKickBall) {
        if (!computer) FollowTheTouches(*keeper);
        return;
    }
    d.hasKickBall = false;
    const float vx = GoalKeeperBody::Ball(*keeper).GetVelocity().x;
    if (computer) {
        if (PlayerCapacitySteeringClass::GetGKPushRightPosition(keeper->Capacity().GKPushBallProbability)) {
            Save(*keeper);
        } else {
            DiveTheWrongWay(*keeper, vx);
        }
        return;
    }
    HideMarker();
    if (ChoiceMatchesTheBall(*keeper, vx)) {
        Save(*keeper);
    } else {
        DiveTheWrongWay(*keeper, vx);
    }
}

void GamePenaltiesPushBall::Enter(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    d.MustCanGetBall = false;
    d.catchBallCommonStatesCurrentState = Phase::initState;
    d.updateTimeCommonState.ResetPeriodTime(kRefreshTime);
    GoalKeeperSaveTechniques::Load(d, d.pickBallType);
}

void GamePenaltiesPushBall::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    switch (d.catchBallCommonStatesCurrentState) {
        case Phase::initState:
            StartTheDive(*keeper);
            return;
        default:
            GoalKeeperTouch::StepTheDive(*keeper, GoalKeeperTouch::Dive::WrongWay);
            return;
    }
}

}  // namespace GoalKeeperStates
