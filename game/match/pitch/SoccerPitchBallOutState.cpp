// The ball out of play: a goal, or the restart and the side that takes it.
#include <cmath>

#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace SoccerPitchStates {

namespace {

using Step = GameBallOutSubStates;
using Steps = PitchPhaseSteps;

constexpr float kWaitAfterTheBallLeft = 1.5f;
constexpr float kWaitBeforeTheRestart = 0.5f;
constexpr float kReplayFade = 0.5f;
// A goal kick for a shot this close to the middle of the goal line draws a sigh.
constexpr float kNearMissWidth = 15.0f;

// Gives the event log its word for the restart. There is no default case, so a compiler can warn
// when a ServeType is added; a value outside the enumeration yields "unknown".
const char* RestartName(ServeType serve) {
    switch (serve) {
        case ServeType::MiddleServe:
            return "kick-off";
        case ServeType::EdgeServe:
            return "throw-in";
        case ServeType::CornerServe:
            return "corner";
        case ServeType::GoalServe:
            return "goal kick";
    }
    return "unknown";
}

void RefreshTheScore() {
    if (UI_PlayingUI_Creator* hud = UI_PlayingUI_Creator::GetInstance()) hud->UpdateScore();
}

// The user lets go of his footballer and the serving side is in control.
void HandTheBallTo(SoccerPitch& pitch, const SoccerTeam* serving) {
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    match.m_pControlledPlayer->SetUncontrolPlayer();
    match.m_pCurrentControlTeam = serving->Color();
}

// The goal counts for the side that did not defend it; the side that conceded kicks off.
void CountGoal(SoccerPitchEntity* pitchEntity, team_color defender) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    GoalScoresController& score = *pitch.m_dSoccerPitchData.m_pScoreController;
    // The side is chosen by whose goal the ball is in, not by who touched it last, so an own goal
    // by blue counts for red.
    SoccerTeam* conceding = defender == team_color::blue ? pitch.GetBlueTeam() : pitch.GetRedTeam();
    SoccerTeam* scoring = conceding->GetOpponents();
    pitchEntity->m_dSoccerPitchEntityData.hasGetGoal = true;
    const bool countedAsShot = OpenPlayEvents::GoalCountsAsShotOnTarget(*scoring);
    PitchPresentation::Sound(AudioType::Whistle_Shoot);
    PitchPresentation::Sound(scoring->Color() == team_color::blue ? AudioType::Acclaim_GetGoal
                                                                    : AudioType::Acclaim_Regretful);
    if (scoring->Color() == team_color::blue) {
        score.BlueTeamGetScore();
    } else {
        score.RedTeamGetScore();
    }
    pitch.m_dSoccerPitchData.m_pServeTeam = conceding;
    // Red first, whichever side scored.
    Steps::TellTeam(pitch.GetRedTeam(), scoring == pitch.GetRedTeam() ? MessageType::Msg_WinScores
                                                                       : MessageType::Msg_LoseScores);
    Steps::TellTeam(pitch.GetBlueTeam(), scoring == pitch.GetBlueTeam() ? MessageType::Msg_WinScores
                                                                         : MessageType::Msg_LoseScores);
    HandTheBallTo(pitch, conceding);
    pitchEntity->m_dSoccerPitchEntityData.currentServeType = ServeType::MiddleServe;
    RefreshTheScore();
    // Reported last, so the scores include this goal; "replay" is 1 when the goal is counted again
    // inside a replay.
    MatchEventLog::Report({"goal",
                           {{"side", MatchEventLog::SideName(scoring->Color())},
                            {"blue", score.GetBlueTeamScores()},
                            {"red", score.GetRedTeamScores()},
                            {"adds_shot_on_target", countedAsShot ? 1 : 0},
                            {"replay", pitch.m_dMatchState.pitchReplay.isPlayingBack ? 1 : 0}}});
}

// The restart for a ball out of play at `out` that `lastTouch` touched last, and the assistant
// who signals it (none when neither does).
ServeType ChooseRestart(const SoccerPitch& pitch, const engine::Vector3& out, const SoccerTeam& lastTouch,
                        Player*& assistant, MessageType& signal) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    const bool attacksLeftEnd = lastTouch.m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    assistant = nullptr;
    // The touch-lines are tested first, so a ball beyond both a touch-line and a goal line is a
    // throw-in. The sign of x picks the assistant: the left one for a negative x, the right one
    // otherwise.
    if (out.x < GameRegion::pitchLeftBottom.x || out.x > GameRegion::pitchRightTop.x) {
        assistant = out.x < 0.0f ? match.m_pLeftTopJudger : match.m_pRightDownJuder;
        signal = MessageType::Msg_RefereeOutOfBounds;
        return ServeType::EdgeServe;
    }
    // Over a goal line: a goal kick when the attackers put it there, else a corner, which the
    // assistant signals when it went out on his side of the pitch.
    const bool leftEnd = out.z < GameRegion::pitchLeftBottom.z;
    // For example, a side from the right half sends the ball over the left end: both values are
    // true, so it is a goal kick. If it goes over that side's own right end, leftEnd is false, the
    // values differ and it is a corner.
    if (leftEnd == attacksLeftEnd) return ServeType::GoalServe;
    signal = MessageType::Msg_RefereeCornerBall;
    // Each assistant covers one half of one goal line. A corner at the left end with x = 10 falls
    // to neither, and assistant stays null.
    if (leftEnd && out.x < 0.0f) assistant = match.m_pLeftTopJudger;
    if (!leftEnd && out.x > 0.0f) assistant = match.m_pRightDownJuder;
    return ServeType::CornerServe;
}

void ChooseRestartAfterBallOut(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    PitchPresentation::Sound(AudioType::Whistle_Shoot);
    const engine::Vector3 out = pitch.m_dMatchState.ball.m_vOutPos;
    const team_color lastTouchColor = pitch.m_dMatchState.pitch.lastTouchTheSoccerTeam;
    SoccerTeam* lastTouch = lastTouchColor == team_color::red ? pitch.GetRedTeam() : pitch.GetBlueTeam();
    Player* assistant = nullptr;
    MessageType signal = MessageType::Null;
    const ServeType restart = ChooseRestart(pitch, out, *lastTouch, assistant, signal);
    pitchEntity->m_dSoccerPitchEntityData.currentServeType = restart;
    Steps::TellReferee(assistant, signal);
    // The side that did not touch the ball last takes the restart; the blue side hears first.
    SoccerTeam* serving = lastTouch->GetOpponents();
    const bool blueServes = serving == pitch.GetBlueTeam();
    pitch.m_dSoccerPitchData.m_pServeTeam = serving;
    // Each message takes the receiver's viewpoint: after a last touch by red, blue serves and gets
    // Msg_OppoentsKickOut while red gets Msg_KickOut.
    Steps::TellTeam(pitch.GetBlueTeam(), blueServes ? MessageType::Msg_OppoentsKickOut : MessageType::Msg_KickOut);
    Steps::TellTeam(pitch.GetRedTeam(), blueServes ? MessageType::Msg_KickOut : MessageType::Msg_OppoentsKickOut);
    HandTheBallTo(pitch, serving);
    // The absolute value covers both sides of the goal: x = -12 draws the sigh, x = 15 does not.
    if (restart == ServeType::GoalServe && std::fabs(out.x) < kNearMissWidth) {
        PitchPresentation::Sound(AudioType::Acclaim_Regretful);
    }
    RefreshTheScore();
    MatchEventLog::Report({"ball_out",
                           {{"x", out.x},
                            {"z", out.z},
                            {"last_touch", MatchEventLog::SideName(lastTouchColor)},
                            {"restart", RestartName(restart)},
                            {"side", MatchEventLog::SideName(serving->Color())}}});
}

// A replay needs a goal, replays enabled and a previous phase other than the penalty and the
// shoot-out; failing one of these is enough to go straight to the restart.
bool NoReplayFor(const SoccerPitch& pitch, const SoccerPitchEntityData& phase) {
    const pitch_state previous = pitch.m_dMatchState.pitch.pitchPreviousState;
    return !phase.hasGetGoal || !SoccerPitch::enablePlayingBack || previous == pitch_state::GamePenalties ||
           previous == pitch_state::GamePenaltyShootout;
}

}  // namespace

// Judges the ball once, on entry. The goal flag, the kind of restart and the serving side are
// stored for later, and Execute only times the waits and moves the phase on.
void GameBallKickOut::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    phase.CommonTimeRegulator.ResetPeriodTime(kWaitAfterTheBallLeft);
    phase.currentGameBallOutSubStates = Step::wait;
    pitch.DoBallKickOut();
    // Cleared before the goal test, since in this phase only CountGoal sets it: a flag left from
    // an earlier goal could have a throw-in followed by a replay.
    phase.hasGetGoal = false;
    team_color defender = team_color::blue;
    if (Steps::BallInGoalOf(pitch, defender)) {
        CountGoal(pitchEntity, defender);
    } else {
        ChooseRestartAfterBallOut(pitchEntity);
    }
}

// Handles one sub-step per call: wait, playAnimation, then GoToServe directly or by way of
// PlayBack. A change of sub-step takes effect at the next call, so the timer is armed anew in the
// same call that leaves wait.
void GameBallKickOut::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    FlexibleTimeController& timer = phase.CommonTimeRegulator;
    switch (phase.currentGameBallOutSubStates) {
        case Step::wait:
            if (!timer.IsTimeEnd()) return;
            phase.currentGameBallOutSubStates = Step::playAnimation;
            timer.ResetPeriodTime(kWaitBeforeTheRestart);
            return;
        case Step::playAnimation:
            if (!timer.IsTimeEnd()) return;
            // Here the phase is itself part of a running replay, which has now shown enough. The
            // sub-step is left unchanged, so the request is repeated on later calls for as long as
            // the replay runs.
            if (pitch.m_dMatchState.pitchReplay.isPlayingBack) {
                pitch.GiveUpPlayBack();
                return;
            }
            phase.currentGameBallOutSubStates = NoReplayFor(pitch, phase) ? Step::GoToServe : Step::PlayBack;
            return;
        case Step::GoToServe:
            pitch.ChangePitchState(pitch_state::GameServe);
            return;
        case Step::PlayBack:
            // A replay flag still up in this sub-step is taken as the replay being over: it is
            // cleared and the restart follows, so the goal is not shown a second time.
            if (pitch.m_dMatchState.pitchReplay.isPlayingBack) {
                pitch.m_dMatchState.pitchReplay.isPlayingBack = false;
                phase.currentGameBallOutSubStates = Step::GoToServe;
            } else if (!pitch.HasFrameDataToPlayBack()) {
                // With no snapshot taken there is nothing to replay.
                phase.currentGameBallOutSubStates = Step::GoToServe;
            } else {
                // The sub-step stays PlayBack, because the replay is only requested here and
                // starts with a later logic step.
                PitchPresentation::Fade(kReplayFade);
                pitch.ShouldResumeCurrentFrameData();
            }
            return;
    }
}

}  // namespace SoccerPitchStates
