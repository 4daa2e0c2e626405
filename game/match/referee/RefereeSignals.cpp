// The assistants' signals: a throw-in, a ball over the goal line and an offside.
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStates.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace RefereeStates {

namespace {

// The assistants turn to face the pitch; the main referee keeps his facing.
void FaceThePitch(Referee* referee) {
    // Seen from the touchline at x = -35 the pitch lies toward +x, and from the one at x = 35
    // toward -x; the patrols use the same two headings.
    if (referee->Role() == PlayerRole::top_referee) referee->Body()->SetRotation(engine::Vector3{1.0f, 0.0f, 0.0f});
    if (referee->Role() == PlayerRole::down_referee) referee->Body()->SetRotation(engine::Vector3{-1.0f, 0.0f, 0.0f});
}

struct Signal {
    animation_type clip;
    float wait;
};

// The throw-in signal points to the half of the side in control of the ball.
Signal ThrowInSignal(const Referee* referee) {
    // The main referee gives no throw-in signal: he gets the Null clip, which Enter does not play,
    // and a wait of 0.
    if (referee->pitch == nullptr || referee->Role() == PlayerRole::main_referee) return {animation_type::Null, 0.0f};
    const SoccerPitchData& match = referee->pitch->m_dSoccerPitchData;
    // Anything other than red counts as blue here.
    const SoccerTeam* inControl = match.m_pCurrentControlTeam == team_color::red ? match.m_pRedTeam : match.m_pBlueTeam;
    const bool leftHalf = inControl->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    const bool top = referee->Role() == PlayerRole::top_referee;
    // The assistants face each other, so the same half lies on opposite hands. The left half gives
    // the R clip to the top assistant and the L clip to the other; the right half gives the
    // reverse.
    if (leftHalf == top) return {animation_type::Referee_EdgeBallR, AnimationPara::Referee_EdgeBallRTime};
    return {animation_type::Referee_EdgeBallL, AnimationPara::Referee_EdgeBallLTime};
}

// Called from Execute, so the phase changes at the first call after the period ends. The state is
// not left here; the end of the signal shows only in the recorded phase.
void FinishSignalWhenOver(Referee* referee, const FlexibleTimeController& timer) {
    if (timer.IsTimeEnd()) referee->m_dMyPlayerBaseData.refereePlayAniStates = RefereePlayAniStates::FinshAnimation;
}

}  // namespace

void OutOfBounds::Enter(Referee* referee) {
    MyPlayerBaseData& data = referee->m_dMyPlayerBaseData;
    referee->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
    FaceThePitch(referee);
    const Signal signal = ThrowInSignal(referee);
    if (signal.clip != animation_type::Null) referee->PlayAnimation(signal.clip);
    data.refereePlayAniStates = RefereePlayAniStates::PlayAnimation;
    // Execute reads this same timer, so the two must be changed together. The period is the length
    // that came with the chosen clip, which keeps the phase at PlayAnimation for that long.
    data.timeRegulatorCommonStates.ResetPeriodTime(signal.wait);
}

void OutOfBounds::Execute(Referee* referee) {
    FinishSignalWhenOver(referee, referee->m_dMyPlayerBaseData.timeRegulatorCommonStates);
}

void CornerBall::Enter(Referee* referee) {
    MyPlayerBaseData& data = referee->m_dMyPlayerBaseData;
    referee->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
    FaceThePitch(referee);
    // This is the timer the patrol uses for its new targets. Entering a patrol sets the period
    // back to 0.2 seconds, so the signal's length does not carry over.
    data.updateTimeCommonState.ResetPeriodTime(AnimationPara::Referee_CornerBallRTime);
    referee->PlayAnimation(animation_type::Referee_CornerBallR);
    data.refereePlayAniStates = RefereePlayAniStates::PlayAnimation;
}

void CornerBall::Execute(Referee* referee) {
    FinishSignalWhenOver(referee, referee->m_dMyPlayerBaseData.updateTimeCommonState);
}

// Unlike the two signals above, this one starts no timer and leaves the recorded phase as it was.
void Offside::Enter(Referee* referee) {
    referee->Body()->SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    // Clears the speed as well as the run mode, so that nothing of the patrol run carries on
    // during the signal.
    referee->Body()->SetVelocity(engine::Vector3::zero());
    FaceThePitch(referee);
    referee->PlayAnimation(animation_type::Referee_Offside);
}

}  // namespace RefereeStates
