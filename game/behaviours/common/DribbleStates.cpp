/*
 * Runs a ball carrier along his side's path, breaks off to pass or shoot, and takes sharp turns
 * with a kick clip. A dribble step either asks for another state by a message to the player
 * himself or carries on along the path. For a sharp turn the dribble leaves the wanted yaw in the
 * body's rotate parameters before it sends the message; the turn state reads it on entry and sends
 * him back to the dribble when done. The states and the clip steps are shared between players, so
 * the decision, timer, angles and turn phase are kept in each player's own data.
 */
#include "game/behaviours/common/DribbleStates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using A = AnimationPara;

// The side turns' whole clip is cut at the end of their turn.
const KickClip kTurnLeft{animation_type::Dribble_TurnLeft,
                         std::min(A::DribbleTurnLeftSumTime, A::DribbleTurnLeftTurnEndTime),
                         A::DribbleTurnLeftReachTime,
                         A::DribbleTurnLeftMoveBeginTime,
                         A::DribbleTurnLeftMoveEndTime,
                         A::DribbleTurnLeftTurnBeginTime,
                         A::DribbleTurnLeftTurnEndTime,
                         A::DribbleTurnLeftBeginNextAnimationTime,
                         A::DribbleTurnLeftBallOffset};
const KickClip kTurnRight{animation_type::Dribble_TurnRight,
                          std::min(A::DribbleTurnRightSumTime, A::DribbleTurnRightTurnEndTime),
                          A::DribbleTurnRightReachTime,
                          A::DribbleTurnRightMoveBeginTime,
                          A::DribbleTurnRightMoveEndTime,
                          A::DribbleTurnRightTurnBeginTime,
                          A::DribbleTurnRightTurnEndTime,
                          A::DribbleTurnRightBeginNextAnimationTime,
                          A::DribbleTurnRightBallOffset};
// The back turn keeps its full sum time, with no cut at the end of the turn.
const KickClip kTurnBack{animation_type::Dribble_TurnBack,
                         A::DribbleTurnBackSumTime,
                         A::DribbleTurnBackReachTime,
                         A::DribbleTurnBackMoveBeginTime,
                         A::DribbleTurnBackMoveEndTime,
                         A::DribbleTurnBackTurnBeginTime,
                         A::DribbleTurnBackTurnEndTime,
                         A::DribbleTurnBackBeginNextAnimationTime,
                         A::DribbleTurnBackBallOffset};

// The clip pointer refers to one of the constants above, so it stays valid after the TurnKind it
// came in is gone.
struct TurnKind {
    const KickClip* clip;
    // The ball's speed at the touch (m/s) and the braking after the move (s).
    float ballSpeed;
    float brakingTime;
};

TurnKind KindOf(TurnType turn) {
    switch (turn) {
        case TurnType::turnLeft: return {&kTurnLeft, 3.5f, 0.3f};
        case TurnType::turnRight: return {&kTurnRight, 3.5f, 0.2f};
        case TurnType::turnBack: return {&kTurnBack, 4.0f, 0.3f};
    }
    // Reached by a value that is none of the enumerators; it is treated as a back turn.
    return {&kTurnBack, 4.0f, 0.3f};
}

// The turn clip's moments: the ball is knocked along the wanted yaw, the foot runs to it, the body
// brakes.
class TurnClipSteps final : public KickClipSteps {
public:
    // The ball leaves along tempAngle, the yaw fixed on entry to the turn state, and not along the
    // body's heading, which may still be turning. A left turn to yaw 90, for instance, sends it
    // along 90 at 3.5 m/s.
    void Kick(MyPlayerBase& player) override {
        const MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
        SharedStateRules::PlaySound(AudioType::Ball_Touch);
        if (d.ball != nullptr) d.ball->SetVelocity(Player::RockHeading(d.tempAngle) * KindOf(d.turnType).ballSpeed);
    }
    std::optional<float> BrakingTime(MyPlayerBase& player) override {
        return KindOf(player.m_dMyPlayerBaseData.turnType).brakingTime;
    }
};

// The run mode takes a vector, so quick or ordinary is passed as the sign of its x: 1 for quick,
// -1 for ordinary.
void SetDribbleRun(Player& body, bool quick) {
    body.SetCurrentRunMode(run_mode::Dribble, Vector3{quick ? 1.0f : -1.0f, 0.0f, 0.0f});
}

bool DecidesOnEntry(BallArea area) {
    return area == BallArea::WeRestrictedArea || area == BallArea::OppsRestrictedArea;
}

}  // namespace

float CommonDribble::RedecisionWait(int difficulty) {
    switch (difficulty) {
        case 0: return EasyWait;
        case 1: return NormalWait;
        case 2: return HardWait;
        default: return OtherWait;
    }
}

void CommonDribble::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    SetDribbleRun(*player->Body(), false);
    SoccerTeam& team = *player->Team();
    team.SetControllingPlayer(player);
    team.SetSupportingPlayer(team.GetBestSupportingAttacker());
    // This timer is shared with other states, so it is replaced by a fresh one before the period
    // is set; no time or period left by them carries over.
    d.updateTimeCommonState = FlexibleTimeController();
    d.updateTimeCommonState.ResetPeriodTime(RedecisionWait(team.GetGameDifficulty()));
    // A receiver chosen before this possession is not his to pass to.
    d.m_dPlayerDribblePara.Receiver = nullptr;
    // Outside the penalty areas the first real decision has to wait for the timer, so at normal
    // difficulty he dribbles for 1.8 s unless a shooting check in Execute comes first.
    d.m_dPlayerDribblePara.CurrentDribbleState = DecidesOnEntry(player->GetBallCurrentPosition(SoccerBall::Pos()))
                                                     ? player->GetPlayerDribbleState()
                                                     : DribbleStates::Dribble;
}

// The must-shoot test comes before the timer and so overrides a standing decision to pass or
// dribble. A new decision is acted on in the same step it is made, because the timer is looked at
// before the switch.
void CommonDribble::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    SoccerTeam& team = *player->Team();
    if (player->InMustShootArea()) {
        team.GetShootTargetDependCapacity(player->Capacity().ShootPrecise);
        SharedStateRules::SendToSelf(*player, MessageType::Msg_ReadyToShoot);
        return;
    }
    if (d.updateTimeCommonState.IsTimeEnd()) {
        d.updateTimeCommonState.ReEnableRegulator();
        d.m_dPlayerDribblePara.CurrentDribbleState = player->GetPlayerDribbleState();
    }
    switch (d.m_dPlayerDribblePara.CurrentDribbleState) {
        case DribbleStates::Pass:
            SharedStateRules::SendToSelf(*player, MessageType::Msg_ReadyToPass);
            return;
        case DribbleStates::Shoot:
            SharedStateRules::SendToSelf(*player, MessageType::Msg_ReadyToShoot);
            return;
        // Takes one step: it changes the run mode and falls back to Dribble, so the path is
        // followed again from the next step. The quick run mode is not undone here; in this state
        // it is Enter that asks for the ordinary one.
        case DribbleStates::DribbleQuick:
            SetDribbleRun(*player->Body(), true);
            d.m_dPlayerDribblePara.CurrentDribbleState = DribbleStates::Dribble;
            return;
        case DribbleStates::Dribble:
            // Tested on each plain dribbling step, without waiting for the timer, so a chance to
            // shoot is not missed between two decisions.
            if (player->InShootPosition() && team.CanShoot(player)) {
                SharedStateRules::SendToSelf(*player, MessageType::Msg_ReadyToShoot);
                return;
            }
            FollowThePath(*player);
            return;
    }
}

// Moves the path on first and then, if the ball can be kicked, either touches it toward the node
// or hands a larger turn over. The path belongs to the side, not the player, so a node passed here
// is passed for the side.
void CommonDribble::FollowThePath(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    RunModePara_PathFollowing& path = player.Team()->m_dSoccerTeamData.m_pFigureFindWayPathFollowing;
    const auto takeNode = [&] {
        // Starting from his own position means that toTarget comes out as zero if the path leaves
        // the target untouched.
        d.pathFollowingTarget = player.Pos();
        path.GetCurrentNode(d.pathFollowingTarget);
        d.toTarget = d.pathFollowingTarget - player.Pos();
    };
    takeNode();
    // Squared lengths are compared: at a reach of 3.5 m a node 3 m away gives 9 against 12.25 and
    // is passed. At most one node is passed in a step.
    if (d.toTarget.SqrMagnitude() <= ParamLoader::pathFollowingArriveDisSqr) {
        path.SetNextNode();
        takeNode();
    }
    Player& body = *player.Body();
    if (!body.HasReachKickBall()) return;
    d.tempAngle = SharedStateRules::SignedTurn(player.Heading(), d.toTarget);
    if (std::fabs(d.tempAngle) <= ParamLoader::dribbleLeftOrRightAngle) {
        // He faces the node for the touch and is turned back to the ball afterwards; swapping the
        // calls would change his heading at the touch.
        body.SetRotation(d.toTarget);
        body.HitBall();
        body.SetRotationToBall();
        return;
    }
    body.SetRotationToBall();
    // tempAngle is relative here, while the turn state expects a yaw, so the body's angle is
    // added: a turn of 90 with the body at 30 is stored as 120. It must be stored before the
    // message, as the turn state's Enter reads it.
    body.m_dPlayerData.m_pRotatePara.SetPredictAngle(d.tempAngle + body.Angle());
    SharedStateRules::SendToSelf(player, MessageType::Msg_DribbleToTurn);
}

void CommonDribbleToTurn::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    d.tempAngle = body.m_dPlayerData.m_pRotatePara.predictAngle;
    d.dribbleTurnCurrentState = DribbleTurnStates::InitState;
    body.SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
    body.SetVelocity(Vector3::zero());
}

void CommonDribbleToTurn::Execute(MyPlayerBase* player) {
    // One object serves all players; it holds no data and looks up the turn through the player
    // passed to it.
    static TurnClipSteps steps;
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    switch (d.dribbleTurnCurrentState) {
        case DribbleTurnStates::InitState: {
            // Two yaws can differ by more than half a circle, 350 less 10 being 340, so the
            // difference is wrapped before a turn is chosen from it.
            d.turnAngle = MathCal::ChangeAngleIn180(d.tempAngle - body.Angle());
            const std::optional<TurnType> turn = SharedStateRules::DribbleTurnOf(d.turnAngle);
            if (!turn) {
                body.SetRotation(d.tempAngle);
                // A hit speed of 2 is raised to 3, 4 is kept and 7 is cut to 5. The rotation is
                // set first because the kick goes along the body's heading.
                const float speed = std::clamp(body.GetHitSpeed(), SmallTurnSlowestKick, SmallTurnFastestKick);
                body.HitBall(body.Heading() * speed);
                SharedStateRules::SendToSelf(*player, MessageType::Msg_Dribble);
                return;
            }
            d.turnType = *turn;
            // Done after the turn is chosen and before the clip starts, so the choice rests on the
            // signed angle and the clip finds the converted one.
            if (d.turnType == TurnType::turnBack) d.turnAngle = SharedStateRules::CounterClockwise(d.turnAngle);
            TimedKickClip::Start(*player, *KindOf(d.turnType).clip);
            d.dribbleTurnCurrentState = DribbleTurnStates::PlayAnimation;
            return;
        }
        case DribbleTurnStates::PlayAnimation:
            // A false result means the clip is over; the run is taken up on the next step.
            if (!TimedKickClip::Step(*player, steps)) d.dribbleTurnCurrentState = DribbleTurnStates::AfterTurn;
            return;
        case DribbleTurnStates::AfterTurn:
            body.SetVelocity(body.Heading() * player->Capacity().SlowSpeedRun);
            SharedStateRules::SendToSelf(*player, MessageType::Msg_Dribble);
            return;
    }
}
