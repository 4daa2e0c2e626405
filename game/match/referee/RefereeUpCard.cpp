// The main referee's card sequence.
#include "engine/core/Log.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"

namespace RefereeStates {

namespace {

using engine::Vector3;

// He stops this far from the fouler, on his own side of him.
constexpr float kDistanceFromFouler = 3.0f;
// He shows the card after this long even if he has not arrived.
constexpr float kLongestRun = 10.0f;

// The pointer leads into the pitch's own data, so writing through it changes the live foul record.
// It is null when the referee has no pitch.
GameFoulPara* FoulRecord(Referee* referee) {
    return referee->pitch != nullptr ? &referee->pitch->m_dSoccerPitchData.m_dFoulParameter : nullptr;
}

}  // namespace

// The state object is shared, so the step is kept in the referee. Resetting it here makes a second
// card start from the run again; the target and the timer are set by the first Execute.
void UpCard::Enter(Referee* referee) { referee->currentUpCardState = UpCardStates::InitState; }

// Each call handles one step at most: a step that ends sets the timer for the next one and breaks,
// and the next one is first looked at on the following call.
void UpCard::Execute(Referee* referee) {
    MyPlayerBaseData& data = referee->m_dMyPlayerBaseData;
    FlexibleTimeController& timer = data.timeRegulatorCommonStates;
    Player* body = referee->Body();
    GameFoulPara* foul = FoulRecord(referee);
    MyPlayerBase* fouler = foul != nullptr ? foul->foulPlayer : nullptr;
    if (fouler == nullptr) {
        // Nothing to show a card for: let the restart go on.
        engine::Log::Warning("Referee: a card sequence without a fouler; the restart goes on");
        if (foul != nullptr) foul->beginServeTag = true;
        return;
    }
    // Read afresh on each call, but the run target is computed once, so he does not follow a
    // fouler who moves on.
    const Vector3 foulerPos = fouler->Body()->Pos();
    switch (referee->currentUpCardState) {
        case UpCardStates::InitState:
            // The offset points from the fouler towards the referee. With the fouler at (10, 0, 0)
            // and the referee at (20, 0, 0) the direction is (1, 0, 0) and the target (13, 0, 0).
            data.runToDestination = foulerPos + (body->Pos() - foulerPos).Normalized() * kDistanceFromFouler;
            body->SetCurrentRunMode(run_mode::Seek, data.runToDestination);
            referee->ShowWhichTools(ShowWhichTool::Null);
            referee->currentUpCardState = UpCardStates::RunToDestination;
            timer.ResetPeriodTime(kLongestRun);
            break;
        case UpCardStates::RunToDestination:
            if (!body->IfArriveDestination() && !timer.IsTimeEnd()) break;
            referee->currentUpCardState = UpCardStates::BeforeShowCard;
            timer.ResetPeriodTime(AnimationPara::Referee_TakeCardBeforeShowTime);
            body->SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
            body->SetVelocity(Vector3::zero());
            // The facing comes from where he really stands, since the time limit may have stopped
            // him short of the target.
            body->SetRotation(foulerPos - body->Pos());
            referee->PlayAnimation(animation_type::Referee_TakeCard);
            break;
        case UpCardStates::BeforeShowCard:
            if (!timer.IsTimeEnd()) break;
            // A foul count of 1 shows yellow, 2 or more shows red.
            referee->ShowWhichTools(fouler->m_dMyPlayerBaseData.m_dPlayerDataStatistics.foulNumber > 1
                                        ? ShowWhichTool::RedCard
                                        : ShowWhichTool::YellowCard);
            timer.ResetPeriodTime(AnimationPara::Referee_TakeCardAfterShowTime);
            referee->currentUpCardState = UpCardStates::AfterShowCard;
            break;
        case UpCardStates::AfterShowCard: {
            if (!timer.IsTimeEnd()) break;
            referee->currentUpCardState = UpCardStates::FinishedUpCard;
            // Drawn once and kept, so that the clip and the waiting time below belong to the same
            // fall.
            const bool firstFall = MyRange::GetRandomInt(MyRange::TickSeed(), 1, 2) == 1;
            // Without an animation controller the fall is skipped but its time still runs, so the
            // restart is not held up.
            if (AnimationController* fall = fouler->Body()->animationCtrl) {
                fall->PlayAnimation(firstFall ? animation_type::Foul_Foul1 : animation_type::Foul_Foul2);
            }
            timer.ResetPeriodTime(firstFall ? AnimationPara::Foul_Foul1SumTime : AnimationPara::Foul_Foul2SumTime);
            break;
        }
        case UpCardStates::FinishedUpCard:
            // The foul record cannot be null here, because the fouler was read from it. The step
            // does not change any more, so the flag is raised again on each call until another
            // state takes over.
            if (timer.IsTimeEnd()) foul->beginServeTag = true;
            break;
    }
}

}  // namespace RefereeStates
