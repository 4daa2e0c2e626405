/*
 * Plays a corner for three kinds of player: the taker, the others who run to their places, and the
 * one who heads the cross. The taker's Enter places him and the ball, and his Execute steps
 * ServeStateCurrentState through the run-up, Cross and HandOver; Cross picks the receiver and
 * tells him, and HandOver reports to the pitch and tells him again. The others move by their own
 * timers, attackers before defenders. For the header, HeaderWork lends fields of the player's
 * record to CornerHeader, and HeaderMoves moves his body.
 */
#include "game/behaviours/common/CornerStates.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/behaviours/common/CornerHeader.h"
#include "game/behaviours/common/RestartSpots.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using A = AnimationPara;
using R = GameRegion;
using Catch = CatchBallCommonStates;
using NotServe = CommonGameCornerNotServeState;

constexpr int kXZPlane = 2;

// Without an animation controller the clip is skipped while the timers beside it run on, so the
// corner is still taken.
void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

void TellThePitchItIsTaken(const MyPlayerBase& taker) {
    MessageDispatcher::GetInstance()->DispatchMsg(taker.ID(), taker.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
}

// The corner's ball spot and the taker's start for his foot.
void ChooseTheCorner(MyPlayerBase& taker) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    // The foot must be settled before the spots are asked for. The same flag later decides the
    // clip, the offset, ReachTime and OverTime, so all of them belong to one foot.
    d.isPlayingLeftAni = d.m_pPlayerCustom.CornerFoot == WitchSide::left;
    const RestartSpots::Spots spots =
        RestartSpots::Corner(SharedStateRules::DefendsTheRightHalf(taker), d.isPlayingLeftAni, taker.Match());
    d.tempBallPos = spots.ball;
    d.standPos = spots.start;
}

float ReachTime(const MyPlayerBaseData& d) { return d.isPlayingLeftAni ? A::CornerBallLReachTime : A::CornerBallRReachTime; }
float OverTime(const MyPlayerBaseData& d) { return d.isPlayingLeftAni ? A::CornerBallLOverTime : A::CornerBallROverTime; }

// The cross: the receiver chosen now, the ball aimed at his head, and he is told.
void Cross(MyPlayerBase& taker) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    SoccerTeam& team = *taker.Team();
    Player& body = *taker.Body();
    body.SetVelocity(Vector3::zero());
    // Seeding here makes any random draw in the choice of the receiver depend on the tick's seed,
    // not on how many numbers were drawn before.
    engine::Random::Platform().Reseed(MyRange::TickSeed());
    d.receiver = team.GetReceiverWhenCornerServe();
    // When nobody is chosen the nearest teammate gets the ball. If there is none either, the ball
    // is not struck, yet the states go on to HandOver, which allows for the missing receiver.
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
    // An index outside the table takes the nearest end: in a table of ten, -1 gives entry 0 and 12
    // gives entry 9. The table needs at least one entry, since clamp requires its low bound not to
    // exceed its high one.
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

Vector3 CornerSpot(const MyPlayerBase& player, bool start) {
    // One index picks both the start and the end, so a player runs from his start to the end that
    // belongs to it. The half is the one his own side defends, so attackers and defenders at the
    // same corner look under opposite halves.
    const int index = player.m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex;
    const bool right = SharedStateRules::DefendsTheRightHalf(player);
    if (player.Team()->GetIsServeTeam()) {
        if (right) return Spot(start ? R::CornerServeRightRegionAttackPosition_1_start : R::CornerServeRightRegionAttackPosition_1_end, index);
        return Spot(start ? R::CornerServeLeftRegionAttackPosition_1_start : R::CornerServeLeftRegionAttackPosition_1_end, index);
    }
    if (right) return Spot(start ? R::CornerServeRightRegionDefendPosition_1_start : R::CornerServeRightRegionDefendPosition_1_end, index);
    return Spot(start ? R::CornerServeLeftRegionDefendPosition_1_start : R::CornerServeLeftRegionDefendPosition_1_end, index);
}

// The computer's header in his record; he moves into the clip by the offset to the ball, within
// his limits, and drops back with the velocity alone.
CornerHeader::Work HeaderWork(MyPlayerBaseData& d) {
    // The values are matched to Work's fields by order alone. Some neighbours share a type, such
    // as waitTime and ballReachTime, so swapping two would still compile and mix them up. Most are
    // changed through these references, so d must outlive the Work.
    return {d.catchBallCommonStatesCurrentState, d.timeRegulatorCommonStates, d.updateTimeCommonState,
            d.CanReachHighest, d.waitTime, d.ballReachTime, d.ballReachPosition, d.runToDestination, d.runOffset,
            d.useWitchSide, d.tempAngle, d.aniType, d.ReachBallAniTime, d.AfterBallAniTime, d.AniOffset, d.HeadPoint};
}

class HeaderMoves final : public CornerHeader::Moves {
public:
    explicit HeaderMoves(MyPlayerBase& player) : player_(player) {}

    void IntoTheHeader() override {
        MyPlayerBaseData& d = player_.m_dMyPlayerBaseData;
        Player& body = *player_.Body();
        // This is where the clip would bring his head if he did not move; the rest of the method
        // closes the gap from there to the ball.
        const Vector3 head = body.Pos() + VectorCal::TurnVec3WithAngle(d.AniOffset, body.Angle(), kXZPlane);
        Vector3 across = (d.ballReachPosition - head).Flat();
        const float length = across.Magnitude();
        // The flat gap is shortened to the limit with its direction kept: under a limit of 1 m, a
        // gap of 3 by 4 m has the length 5 and becomes 0.6 by 0.8.
        if (length > d.MaxXZoffset) across = length > 0.0f ? across / length * d.MaxXZoffset : Vector3::zero();
        d.runOffset = {across.x, std::clamp(d.ballReachPosition.y - head.y, d.MinYoffset, d.MaxYoffset), across.z};
        body.SetCurrentRunMode(run_mode::AppointVel, body.Pos() + d.runOffset);
        // The offset is spread over the time to the contact: 0.8 m in 0.4 s is 2 m/s, so the move
        // is complete as the header's timer runs out. ReachBallAniTime must not be zero.
        body.SetVelocity(d.runOffset / d.ReachBallAniTime);
    }

    void DropBack(const Vector3& velocity) override { player_.Body()->SetVelocity(velocity); }

    Vector3 HeadWithoutPoint() const override { return player_.Pos(); }

private:
    MyPlayerBase& player_;
};

}  // namespace

void CommonGameCornerReserve::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    ChooseTheCorner(*player);
    // The order matters: the ball is placed before he turns to it, and endPos is worked out from
    // the angle he has after turning.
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
    // Enter has placed the taker and the ball for either kind of team, but the timed run-up and
    // cross below are for the computer's.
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
            // The speed is set so that he reaches endPos just as the timer runs out and Cross
            // follows: 3 m with a reach time of 1.5 s gives 2 m/s.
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
            // Both sides step through the same phases. The attackers run in this one, while the
            // defenders stand until the next, AttackersRunTime later. The order to run is given
            // again on each step of the phase.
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
            // Arrival is looked at only in this last phase, so a player who gets there earlier
            // stays in Arrive mode until then.
            if (body.IfArriveDestination()) body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
            return;
    }
}

void CommonGameCornerServeReceiveBall::Enter(MyPlayerBase* player) {
    CornerHeader::Work work = HeaderWork(player->m_dMyPlayerBaseData);
    CornerHeader::Begin(work, SharedStateRules::DefendsTheRightHalf(*player), *player->Body());
}

void CommonGameCornerServeReceiveBall::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    CornerHeader::Work work = HeaderWork(d);
    HeaderMoves moves(*player);
    switch (CornerHeader::Execute(work, *player->Body(), *player, player->Pitch()->Ball(), player->Pitch(), moves)) {
        case CornerHeader::Step::GivenUp:
            // The phase is put at its end, so the next step returns Finished and he goes back by
            // the same message as after a header.
            d.catchBallCommonStatesCurrentState = Catch::finishCatchBall;
            return;
        case CornerHeader::Step::Finished:
            SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
            return;
        case CornerHeader::Step::Going:
            return;
    }
}
