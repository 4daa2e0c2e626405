// The period judge: when the referee may end a period, the whistle sequences, and what follows
// them (half time, extra time, the end).
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using Stage = CurrentGameTimeStage;

// The whistle must wait until the side in control has kept the ball this long in its own half.
constexpr float kOwnHalfWhistleTime = 2.0f;

// Without a playing HUD the call does nothing, and the clock's stages advance all the same.
void ShowAddTime(bool show) {
    if (UI_PlayingUI_Creator* hud = UI_PlayingUI_Creator::GetInstance()) hud->SetShowAddTime(show);
}

// The right-hand side owns positive z and the other side negative z. A ball exactly on z = 0 is in
// nobody's own half.
bool InOwnHalf(const SoccerTeam* team, float z) {
    return team->m_dSoccerTeamData.m_pTeamRegion == team_region::right ? z > 0.0f : z < 0.0f;
}

}  // namespace

// True only for a knockout round of the country mode whose score is level, so it means that the
// tie still needs deciding. It is worked out on each call: a goal between two calls changes the
// answer.
bool SoccerPitch::IsKnockoutLevel() const {
    if (GameData::ReadCurrentSelectWhichGameMode() != GM_Country) return false;
    switch (GameData::ReadWorldCupCountryCurrentProgress()) {
        case Progress_16:
        case Progress_8:
        case Progress_4:
        case Progress_2:
            return m_dSoccerPitchData.m_pScoreController->GetScoreEquals();
        default:
            return false;
    }
}

// A test with a side effect: each call adds one logic step to the timer, so calling it twice in a
// step would halve the wait. With a step of 0.02, the 2.0 needed takes about a hundred calls in a
// row.
bool SoccerPitch::BallHeldInOwnHalf(const engine::Vector3& ballPosition) {
    SoccerPitchData& d = m_dSoccerPitchData;
    const SoccerTeam* controlling = TeamOf(d.m_pCurrentControlTeam);
    // Losing the condition for one step throws away the time gathered so far. A change of
    // possession does this too, since the same ball then lies in the new side's attacking half.
    if (controlling == nullptr || !InOwnHalf(controlling, ballPosition.z)) {
        d.timeRegulatorForWhistle.ResetTimeRegualator();
        return false;
    }
    d.timeRegulatorForWhistle.UpdateTime(m_dMatchState.pitch.updateTime);
    return d.timeRegulatorForWhistle.IsTimeEnd();
}

// Answers for the current phase whether the first whistle may sound. During play it also advances
// the own-half timer through BallHeldInOwnHalf, so it is not a free query.
bool SoccerPitch::CanBlewWhistleEndMatch() {
    const SoccerPitchData& d = m_dSoccerPitchData;
    switch (m_dMatchState.pitch.pitchCurrentState) {
        case pitch_state::GameStartState:
        case pitch_state::GamePause:
        case pitch_state::GameOver:
            return true;
        case pitch_state::GamePlaying: {
            const engine::Vector3 p = SoccerBall::Pos();
            if (d.m_pPlayingArea->Inside(p)) return BallHeldInOwnHalf(p);
            // A ball outside the playing area allows the whistle at once, unless it is in either
            // goal; the goal then has to be dealt with first.
            return !d.m_pLeftGoal->Scored(p) && !d.m_pRightGoal->Scored(p);
        }
        case pitch_state::GameBallKickOut: {
            const SoccerPitchEntityData& phase = d.pitchEntity->m_dSoccerPitchEntityData;
            // After a goal the whistle waits until the sub-state has reached GoToServe.
            if (phase.hasGetGoal) return phase.currentGameBallOutSubStates == GameBallOutSubStates::GoToServe;
            // The side that touched it last sent it out of its own half.
            const SoccerTeam* lastTouch = TeamOf(m_dMatchState.pitch.lastTouchTheSoccerTeam);
            if (lastTouch == nullptr) return true;
            const float outZ = m_dMatchState.ball.m_vOutPos.z;
            // For the right-hand side, a ball that left at z = -30 allows the whistle, while one
            // at z = 30 in its own half does not. Exactly on the halfway line it is allowed for
            // both.
            return lastTouch->m_dSoccerTeamData.m_pTeamRegion == team_region::right ? outZ <= 0.0f : outZ >= 0.0f;
        }
        // A restart, foul or offside under way holds the whistle back until the phase changes.
        case pitch_state::GameServe:
        case pitch_state::GameEdgeReserve:
        case pitch_state::GameMiddleReserve:
        case pitch_state::GameCornerReserve:
        case pitch_state::GameGoalReserve:
        case pitch_state::GameIndirectFreeKick:
        case pitch_state::GameDirectFreeKick:
        case pitch_state::GamePenalties:
        case pitch_state::GamePenaltyShootout:
        case pitch_state::GameOffside:
        case pitch_state::GameFouled:
        case pitch_state::GameTutorial:
            return false;
    }
    return true;
}

// The stage is read once, so a call moves the clock by at most one stage. The normal halves pass
// through added time and then the waiting stage; the extra-time halves go to their waiting stage
// directly.
void SoccerPitch::JudgeGameStates() {
    SoccerPitchData& d = m_dSoccerPitchData;
    GameTimeController& clock = d.gameTimeControl;
    const Stage stage = clock.currentGameTimeStage;
    switch (stage) {
        case Stage::half_time:
            clock.SetCurrentState(Stage::half_time_add_time);
            ShowAddTime(true);
            break;
        case Stage::second_half:
            clock.SetCurrentState(Stage::second_half_add_time);
            ShowAddTime(true);
            break;
        case Stage::half_time_add_time:
        case Stage::second_half_add_time:
        case Stage::add_time_half_Time:
        case Stage::add_time_Second_Time:
            // The waiting stage follows each.
            clock.SetCurrentState(static_cast<Stage>(static_cast<int>(stage) + 1));
            // The previous period left the whistle state at Null, in which the sequence does
            // nothing, so it has to be rearmed for each period together with the own-half timer.
            d.currentBlewWhistleState = BlewWhistleState::WaitingGameOverTime;
            d.timeRegulatorForWhistle.SetTimeRegualatorTime(kOwnHalfWhistleTime);
            break;
        case Stage::half_time_add_time_waiting_whistle:
        case Stage::second_half_add_time_waiting_whistle:
        case Stage::add_time_half_Time_waiting_whistle:
        case Stage::add_time_Second_Time_waiting_whistle:
            // Reached on every call while the waiting stage lasts; the sequence keeps its own
            // place in currentBlewWhistleState.
            RunWhistleSequence(stage);
            break;
        default:
            break;
    }
}

// Half time and the first half of extra time get a short and a long whistle; a final end gets two
// short ones and a long one. A level knockout match after the second half is treated like half
// time, because more play follows.
void SoccerPitch::RunWhistleSequence(Stage stage) {
    SoccerPitchData& d = m_dSoccerPitchData;
    const bool extraTime =
        stage == Stage::add_time_half_Time_waiting_whistle || stage == Stage::add_time_Second_Time_waiting_whistle;
    // Blows, then waits before the next step of the sequence.
    const auto blow = [&d](AudioType whistle, float wait, BlewWhistleState next) {
        // Every blow restarts the one timer with its own wait, so the step named by next cannot
        // act before that wait is over.
        d.BlewWhistleTimeRegualator.ResetPeriodTime(wait);
        PitchPresentation::Sound(whistle);
        d.currentBlewWhistleState = next;
    };
    // Read before the switch, so it speaks of the previous blow and not of one made in this call.
    const bool waited = d.BlewWhistleTimeRegualator.IsTimeEnd();
    switch (d.currentBlewWhistleState) {
        case BlewWhistleState::WaitingGameOverTime:
            // The condition is tested for the first whistle only. Once that has sounded, the rest
            // follows on time alone, wherever the ball goes.
            if (CanBlewWhistleEndMatch()) {
                blow(AudioType::Whistle_Shoot, extraTime ? 0.2f : 0.3f, BlewWhistleState::WaitingWhistle_shoot1);
            }
            break;
        case BlewWhistleState::WaitingWhistle_shoot1:
            if (!waited) break;
            if (stage == Stage::half_time_add_time_waiting_whistle) {
                blow(AudioType::Whistle_Long, 0.7f, BlewWhistleState::WaitingWhistle_Long);
            } else if (stage == Stage::second_half_add_time_waiting_whistle) {
                if (IsKnockoutLevel()) {
                    blow(AudioType::Whistle_Long, 0.7f, BlewWhistleState::WaitingWhistle_Long);
                } else {
                    blow(AudioType::Whistle_Shoot, 0.3f, BlewWhistleState::WaitingWhistle_shoot2);
                }
            } else if (stage == Stage::add_time_half_Time_waiting_whistle) {
                blow(AudioType::Whistle_Long, 0.8f, BlewWhistleState::WaitingWhistle_Long);
            } else {
                blow(AudioType::Whistle_Shoot, 0.2f, BlewWhistleState::WaitingWhistle_shoot2);
            }
            break;
        case BlewWhistleState::WaitingWhistle_shoot2:
            if (!waited) break;
            if (stage == Stage::second_half_add_time_waiting_whistle) {
                blow(AudioType::Whistle_Long, 0.5f, BlewWhistleState::WaitingWhistle_Long);
            } else if (stage == Stage::add_time_Second_Time_waiting_whistle) {
                blow(AudioType::Whistle_Long, 0.6f, BlewWhistleState::WaitingWhistle_Long);
            }
            break;
        case BlewWhistleState::WaitingWhistle_Long:
            if (waited) EndPeriodAfterLongWhistle(stage);
            break;
        case BlewWhistleState::Null:
            break;
    }
}

void SoccerPitch::PauseForRest(Stage rest) {
    // The rest stage is set before the message goes out, so the handler of Msg_GamePause already
    // finds it in the clock. The sides change ends last.
    m_dSoccerPitchData.gameTimeControl.SetCurrentState(rest);
    MessageDispatcher::GetInstance()->DispatchMsg(0, m_dSoccerPitchData.pitchEntity->ID(), MessageType::Msg_GamePause);
    ChangeTeamRegion();
}

// Sets the whistle state to Null in each case, which keeps the long whistle's step from ending the
// same period twice.
void SoccerPitch::EndPeriodAfterLongWhistle(Stage stage) {
    SoccerPitchData& d = m_dSoccerPitchData;
    GameTimeController& clock = d.gameTimeControl;
    switch (stage) {
        case Stage::half_time_add_time_waiting_whistle:
            ShowAddTime(false);
            PauseForRest(Stage::half_time_rest);
            d.currentBlewWhistleState = BlewWhistleState::Null;
            break;
        case Stage::second_half_add_time_waiting_whistle:
            d.currentBlewWhistleState = BlewWhistleState::Null;
            ShowAddTime(false);
            // A level knockout tie rests before extra time and never enters GameOver here; any
            // other result ends the match.
            if (IsKnockoutLevel()) {
                PauseForRest(Stage::add_time_begin_rest);
            } else {
                clock.SetCurrentState(Stage::second_half_over);
                ChangePitchState(pitch_state::GameOver);
            }
            break;
        case Stage::add_time_half_Time_waiting_whistle:
            // Keeps the order of PauseForRest, stage then pause then change of ends, but enters
            // the phase directly instead of by message.
            clock.SetCurrentState(Stage::add_time_half_rest);
            ChangePitchState(pitch_state::GamePause);
            ChangeTeamRegion();
            ShowAddTime(false);
            d.currentBlewWhistleState = BlewWhistleState::Null;
            break;
        case Stage::add_time_Second_Time_waiting_whistle: {
            d.currentBlewWhistleState = BlewWhistleState::Null;
            // Extra time ends in the same stage as a match decided in normal time, so the stage
            // alone does not tell the two apart.
            clock.SetCurrentState(Stage::second_half_over);
            ChangePitchState(pitch_state::GameOver);
            const GoalScoresController& score = *d.m_pScoreController;
            // The result is seen from the blue side: 1-2 gives 0, 2-2 gives 1 and 3-2 gives 2.
            const int result = score.GetBlueTeamScores() < score.GetRedTeamScores()   ? 0
                               : score.GetBlueTeamScores() == score.GetRedTeamScores() ? 1
                                                                                       : 2;
            AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::match_et, result);
            break;
        }
        default:
            break;
    }
}
