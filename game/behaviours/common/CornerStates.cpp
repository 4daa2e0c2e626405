#include "game/behaviours/common/CornerStates.h"

#include <algorithm>
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using A = AnimationPara;
using R = GameRegion;
using Catch = CatchBallCommonStates;
using NotServe = CommonGameCornerNotServeState;

constexpr int kXZPlane = 2;
// The header's wait is cut this much short (s) before the run and at the last re-prediction.
constexpr float kRunMargin = 0.1f;
constexpr float kWaitMargin = 0.04f;
// Afterwards he drops back to the ground at this vertical speed (m/s).
constexpr float kDropSpeed = -5.0f;

void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

void TellThePitchItIsTaken(const MyPlayerBase& taker) {
    MessageDispatcher::GetInstance()->DispatchMsg(taker.ID(), taker.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
}

// The corner's ball spot and the taker's start for his foot: a left-region side takes its corners
// at the z > 0 end, a right-region side at the z < 0 end; the side by where the ball went out.
void ChooseTheCorner(MyPlayerBase& taker) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    const bool plusX = SoccerBallData::m_vOutPos.x >= 0.0f;
    const bool farEnd = !SharedStateRules::DefendsTheRightHalf(taker);
    d.isPlayingLeftAni = d.m_pPlayerCustom.CornerFoot == WitchSide::left;
    if (farEnd) {
        d.tempBallPos = plusX ? R::cornerServeBallPosRightDown : R::cornerServeBallPosRightTop;
        d.standPos = d.isPlayingLeftAni ? (plusX ? R::cornerServeLPlayerRightDown_StartPos : R::cornerServeLPlayerRightTop_StartPos)
                                        : (plusX ? R::cornerServeRPlayerRightDown_StartPos : R::cornerServeRPlayerRightTop_StartPos);
    } else {
        d.tempBallPos = plusX ? R::cornerServeBallPosLeftDown : R::cornerServeBallPosLeftTop;
        d.standPos = d.isPlayingLeftAni ? (plusX ? R::cornerServeLPlayerLeftDown_StartPos : R::cornerServeLPlayerLeftTop_StartPos)
                                        : (plusX ? R::cornerServeRPlayerLeftDown_StartPos : R::cornerServeRPlayerLeftTop_StartPos);
    }
}

float ReachTime(const MyPlayerBaseData& d) { return d.isPlayingLeftAni ? A::CornerBallLReachTime : A::CornerBallRReachTime; }
float OverTime(const MyPlayerBaseData& d) { return d.isPlayingLeftAni ? A::CornerBallLOverTime : A::CornerBallROverTime; }

// The cross: the receiver chosen now, the ball aimed at his head, and he is told.
void Cross(MyPlayerBase& taker) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    SoccerTeam& team = *taker.Team();
    Player& body = *taker.Body();
    body.SetVelocity(Vector3::zero());
    engine::Random::Platform().Reseed(MyRange::TickSeed());
    d.receiver = team.GetReceiverWhenCornerServe();
    if (d.receiver == nullptr) d.receiver = team.GetMyTeamClosestPlayer(&taker);
    if (d.receiver != nullptr) {
        const Vector3 from = SoccerBall::Pos();
        body.HitBall(SoccerTeam::GetSpeedToReceiverWhenCornerServe(from, d.receiver->Pos() + A::TouQiuFaceBallOffset, &taker));
        taker.Pitch()->ShouldSaveCurrentFrameData();
        team.SetControllingPlayer(d.receiver);
        SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_GameCorenerReceiveBall, taker.ID());
    }
    SharedStateRules::PlaySound(AudioType::Ball_Shoot);
    d.timeRegulatorCommonStates.ResetPeriodTime(OverTime(d));
    d.ServeStateCurrentState = ServeState::aniReturnServe;
}

// After the follow-through: the receiving player named, the corner reported, and the player
// crossed to put back under the ball after the teams' switch.
void HandOver(MyPlayerBase& taker) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    SoccerTeam& team = *taker.Team();
    PlayClip(*taker.Body(), animation_type::Run_idle);
    MyPlayerBase* next = team.GetReceiverWhenEdgeServe(taker.Heading(), &taker);
    team.SetReceiver(next != nullptr ? next : team.GetMyTeamClosestPlayer(&taker));
    // Once only: the report moves the teams to open play.
    d.ServeStateCurrentState = ServeState::initServe;
    TellThePitchItIsTaken(taker);
    if (d.receiver == nullptr) return;
    SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_GameCorenerReceiveBall, taker.ID());
    team.SetControllingPlayer(d.receiver);
}

template <size_t N>
Vector3 Spot(const std::array<Vector3, N>& table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

Vector3 CornerSpot(const MyPlayerBase& player, bool start) {
    const int index = player.m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex;
    const bool right = SharedStateRules::DefendsTheRightHalf(player);
    if (player.Team()->GetIsServeTeam()) {
        if (right) return Spot(start ? R::CornerServeRightRegionAttackPosition_1_start : R::CornerServeRightRegionAttackPosition_1_end, index);
        return Spot(start ? R::CornerServeLeftRegionAttackPosition_1_start : R::CornerServeLeftRegionAttackPosition_1_end, index);
    }
    if (right) return Spot(start ? R::CornerServeRightRegionDefendPosition_1_start : R::CornerServeRightRegionDefendPosition_1_end, index);
    return Spot(start ? R::CornerServeLeftRegionDefendPosition_1_start : R::CornerServeLeftRegionDefendPosition_1_end, index);
}

// Where and when the ball's flight passes the header's height; the wait before the header clip
// starts, cut `margin` short. False when the flight never gets that high.
bool Predict(MyPlayerBase& player, float margin) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    if (!player.Pitch()->Ball()->getBallFlyingPosition(d.AniOffset.y, false, d.ballReachPosition, d.ballReachTime)) {
        return false;
    }
    d.waitTime = d.ballReachTime - d.ReachBallAniTime - margin;
    return true;
}

void FaceTheCross(MyPlayerBase& player) {
    Player& body = *player.Body();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetRotation(player.m_dMyPlayerBaseData.tempAngle);
}

void StartTheHeader(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player& body = *player.Body();
    d.ballReachPosition = player.Pitch()->Ball()->GetBallFuturePosition(d.ReachBallAniTime);
    const Vector3 head = body.Pos() + VectorCal::TurnVec3WithAngle(d.AniOffset, body.Angle(), kXZPlane);
    Vector3 across = (d.ballReachPosition - head).Flat();
    const float length = across.Magnitude();
    if (length > d.MaxXZoffset) across = length > 0.0f ? across / length * d.MaxXZoffset : Vector3::zero();
    d.runOffset = {across.x, std::clamp(d.ballReachPosition.y - head.y, d.MinYoffset, d.MaxYoffset), across.z};
    PlayClip(body, d.aniType);
    body.SetCurrentRunMode(run_mode::AppointVel, body.Pos() + d.runOffset);
    body.SetVelocity(d.runOffset / d.ReachBallAniTime);
    d.timeRegulatorCommonStates.ResetPeriodTime(d.ReachBallAniTime);
    d.catchBallCommonStatesCurrentState = Catch::playAnimaition;
}

// The contact: live, the head point within 1 m of the ball, recorded; in a replay, as recorded.
bool HeaderMade(const MyPlayerBase& player) {
    if (SoccerPitch::isPlayingBack) return SaveDataRelativeToBody::GetBoolDataRelativeToBody();
    const engine::Object* head = player.m_dMyPlayerBaseData.HeadPoint;
    const Vector3 at = head != nullptr ? const_cast<engine::Object*>(head)->GetTransform().Position() : player.Pos();
    const bool made = Vector3::SqrDistance(at, SoccerBall::Pos()) < ParamLoader::TouQiuWithHeadSqr;
    SaveDataRelativeToBody::AddBoolDataRelativeToBody(made);
    return made;
}

void Head(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player& body = *player.Body();
    if (HeaderMade(player)) {
        SoccerBall& ball = *player.Pitch()->Ball();
        Vector3 aim;
        body.HitBall(PlayerCapacitySteeringClass::GetHeadHitSpeed(&player, ball.GetPosition(), ball.GetVelocity(), &aim));
        player.Pitch()->SetControlTeam(player.Team()->Color(), &player);
        MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, player.ID(),
                                                      MessageType::Msg_HasShoot);
        OpenPlayEvents::Shot(player, aim);
    }
    d.runOffset.x = 0.0f;
    d.runOffset.z = 0.0f;
    body.SetVelocity({0.0f, kDropSpeed, 0.0f});
    d.timeRegulatorCommonStates.ResetPeriodTime(d.AfterBallAniTime);
    d.catchBallCommonStatesCurrentState = Catch::playRestAnimation;
}

void Land(Player& body) {
    Vector3 at = body.Pos();
    at.y = 0.0f;
    body.SetPosition(at);
    body.SetVelocity(Vector3::zero());
}

}  // namespace

void CommonGameCornerReserve::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    ChooseTheCorner(*player);
    player->Pitch()->Ball()->SetPosition(d.tempBallPos);
    body.SetPosition(d.standPos);
    body.SetRotationToBall();
    const Vector3 offset = d.isPlayingLeftAni ? A::CornerBallLOffset : A::CornerBallROffset;
    d.endPos = (d.tempBallPos - VectorCal::TurnVec3WithAngle(offset, body.Angle(), kXZPlane)).Flat();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    d.ServeStateCurrentState = ServeState::beforeServe;
    d.timeRegulatorCommonStates.ResetPeriodTime(WaitTime);
}

void CommonGameCornerReserve::Execute(MyPlayerBase* player) {
    if (!player->Team()->IsComputerDriven()) return;
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    switch (d.ServeStateCurrentState) {
        case ServeState::beforeServe:
            if (d.timeRegulatorCommonStates.IsTimeEnd()) d.ServeStateCurrentState = ServeState::beginServe;
            return;
        case ServeState::beginServe:
            PlayClip(body, d.isPlayingLeftAni ? animation_type::Serve_cornerBall_L : animation_type::Serve_cornerBall_R);
            d.timeRegulatorCommonStates.ResetPeriodTime(ReachTime(d));
            d.runVelocity = (d.endPos - d.standPos) / ReachTime(d);
            body.SetCurrentRunMode(run_mode::AppointVel, d.endPos);
            body.SetVelocity(d.runVelocity);
            d.ServeStateCurrentState = ServeState::reachBallServe;
            return;
        case ServeState::reachBallServe:
            if (d.timeRegulatorCommonStates.IsTimeEnd()) Cross(*player);
            return;
        case ServeState::aniReturnServe:
            if (d.timeRegulatorCommonStates.IsTimeEnd()) d.ServeStateCurrentState = ServeState::overServe;
            return;
        case ServeState::overServe:
            HandOver(*player);
            return;
        default:
            return;
    }
}

void CommonGameCornerNotReserve::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.gameCornerNotServeCurrentState = NotServe::WaitTime;
    d.timeRegulatorCommonStates.ResetPeriodTime(WaitTime);
    player->Body()->SetPosition(CornerSpot(*player, true));
    player->Body()->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

void CommonGameCornerNotReserve::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    const bool attacking = player->Team()->GetIsServeTeam();
    switch (d.gameCornerNotServeCurrentState) {
        case NotServe::WaitTime:
            if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
            d.timeRegulatorCommonStates.ResetPeriodTime(AttackersRunTime);
            d.gameCornerNotServeCurrentState = NotServe::NotifyAttackPlayerRun;
            return;
        case NotServe::NotifyAttackPlayerRun:
            if (attacking) body.SetCurrentRunMode(run_mode::Arrive, CornerSpot(*player, false));
            if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
            d.timeRegulatorCommonStates.ResetPeriodTime(DefendersRunTime);
            d.gameCornerNotServeCurrentState = NotServe::NotifyDefendPlayerRun;
            return;
        case NotServe::NotifyDefendPlayerRun:
            if (!attacking) body.SetCurrentRunMode(run_mode::Arrive, CornerSpot(*player, false));
            if (d.timeRegulatorCommonStates.IsTimeEnd()) d.gameCornerNotServeCurrentState = NotServe::AfterRun;
            return;
        case NotServe::AfterRun:
            if (body.IfArriveDestination()) body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
            return;
    }
}

void CommonGameCornerServeReceiveBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    d.catchBallCommonStatesCurrentState = Catch::initState;
    d.updateTimeCommonState.ResetPeriodTime(PredictionTime);
    const bool minusX = SoccerBall::Pos().x < 0.0f;
    // He faces the touchline the cross comes from.
    d.tempAngle = minusX ? 270.0f : 90.0f;
    d.useWitchSide = SharedStateRules::DefendsTheRightHalf(*player) == minusX ? WitchSide::left : WitchSide::right;
    const bool left = d.useWitchSide == WitchSide::left;
    d.aniType = left ? animation_type::HeadKick_touQiuLeft : animation_type::HeadKick_touQiuRight;
    d.ReachBallAniTime = left ? A::TouQiuLeftReachTime : A::TouQiuRightReachTime;
    d.AfterBallAniTime = left ? A::TouQiuLeftOverTime : A::TouQiuRightOverTime;
    d.AniOffset = left ? A::TouQiuLeftBallOffset : A::TouQiuRightBallOffset;
    d.HeadPoint = left ? body.headLeftPoint : body.headRightPoint;
}

void CommonGameCornerServeReceiveBall::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    FlexibleTimeController& timer = d.timeRegulatorCommonStates;
    switch (d.catchBallCommonStatesCurrentState) {
        case Catch::initState:
            if (!Predict(*player, kRunMargin)) {
                d.catchBallCommonStatesCurrentState = Catch::finishCatchBall;
                return;
            }
            d.runToDestination =
                (d.ballReachPosition - VectorCal::TurnVec3WithAngle(d.AniOffset, d.tempAngle, kXZPlane)).Flat();
            body.SetCurrentRunMode(run_mode::Seek, d.runToDestination);
            timer.ResetPeriodTime(d.waitTime);
            d.catchBallCommonStatesCurrentState = Catch::runToDestination;
            return;
        case Catch::runToDestination:
            if (body.IfArriveDestination()) {
                FaceTheCross(*player);
                Predict(*player, kWaitMargin);
                timer.ResetPeriodTime(d.waitTime);
                d.catchBallCommonStatesCurrentState = Catch::waitBallArrive;
                return;
            }
            if (!timer.IsTimeEnd()) return;
            Predict(*player, kRunMargin);
            timer.ResetPeriodTime(d.waitTime);
            if (d.waitTime <= 0.0f) {
                FaceTheCross(*player);
                d.catchBallCommonStatesCurrentState = Catch::waitBallArrive;
            }
            return;
        case Catch::waitBallArrive:
            if (!timer.IsTimeEnd()) {
                if (d.updateTimeCommonState.IsTimeEnd()) {
                    d.updateTimeCommonState.ResetPeriodTime(PredictionTime);
                    if (Predict(*player, kWaitMargin)) timer.ResetPeriodTime(d.waitTime);
                }
                return;
            }
            if (Predict(*player, kWaitMargin) && d.waitTime > 0.0f) {
                timer.ResetPeriodTime(d.waitTime);
                return;
            }
            StartTheHeader(*player);
            return;
        case Catch::playAnimaition:
            if (timer.IsTimeEnd()) Head(*player);
            return;
        case Catch::playRestAnimation:
            if (body.Pos().y < 0.0f) Land(body);
            if (!timer.IsTimeEnd()) return;
            Land(body);
            d.catchBallCommonStatesCurrentState = Catch::finishCatchBall;
            return;
        case Catch::finishCatchBall:
            SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
            return;
        default:
            return;
    }
}
