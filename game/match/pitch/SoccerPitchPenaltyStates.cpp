// A penalty in the match, and the shoot-out.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace SoccerPitchStates {

namespace {

using Step = GamePenaltyShootoutStates;
using Steps = PitchPhaseSteps;
namespace Control = MyControlPlayerStates;

constexpr float kPenaltyFade = 0.5f;
constexpr float kKickSetUpFade = 0.3f;
constexpr float kKeeperHoldsFade = 0.3f;
// After the shot play goes on, or the next kick comes, this long later.
constexpr float kAfterTheShot = 4.0f;
// A shoot-out kick not taken is over this long after it was set up.
constexpr float kLongestKick = 8.0f;
// Both are waits handed to EndTheKick: the first when the ball has left play, the second when the
// time of the kick has run out.
constexpr float kAfterTheBallLeft = 2.0f;
constexpr float kBetweenKicks = 1.0f;
// The shoot-out never ends before this many kicks, and then only after a pair of kicks.
constexpr int kLeastShootoutKicks = 10;

SoccerTeam* ServingSide(SoccerPitch& pitch) {
    return Steps::BlueServes(pitch) ? pitch.GetBlueTeam() : pitch.GetRedTeam();
}

// The kick is taken at the end of the goal the serving side attacks, filmed from that end.
void PlaceForTheKick(SoccerPitch& pitch) {
    // The ball's spot comes from ServingSide and the camera from m_pServeTeam, so both must
    // already name the kicking side. A side whose region is right gets the left penalty spot and
    // the left camera.
    const bool rightSide = ServingSide(pitch)->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    const bool cameraRight = pitch.m_dSoccerPitchData.m_pServeTeam->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    PitchPresentation::Camera(cameraRight ? CameraState::game_penalties_left : CameraState::game_penalties_right);
    Steps::PlaceBall(pitch, rightSide ? GameRegion::penaltiesBallLeftPitchPostion
                                      : GameRegion::penaltiesBallRightPitchPostion);
}

// Turning the markers off comes first and the arrow flag is set after it, so on a TV box
// canShowArrow ends up true whatever the switches did to it.
void AllowMarkers(SoccerPitch& pitch, bool on) {
    PitchPresentation::MarkerSwitches(pitch, on, on, on);
    if (!on && AndroidZandorInteract::IsTVModeGame) pitch.m_dMatchState.playingControl.canShowArrow = true;
}

// On a TV box the pad takes the remote, so it must show.
void KeepThePadOnATvBox() {
    if (!AndroidZandorInteract::IsTVModeGame) return;
    const UI_DoubleTouch_Creator* pad = UI_DoubleTouch_Creator::GetInstance();
    // Both penalty phases ask this on every Execute. The message goes out only while the pad is
    // missing or hidden, so a pad that already shows is left alone.
    if (pad == nullptr || !pad->IsShowing()) {
        PitchPresentation::Screen(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_UIDoubleTouch);
    }
}

// The shared way out of both penalty phases: it turns on the markers they switched off and puts
// the double-touch input in place of PenaltyState.
void BackToTheMatchPad(SoccerPitch& pitch) {
    AllowMarkers(pitch, true);
    Steps::UseInput(pitch, InputEntityStates::DoubleTouchState::GetInstance());
}

// A penalty scored, counted for the side that attacked the goal the ball is in; the defender's
// side, or none.
bool CountPenaltyScored(SoccerPitch& pitch, team_color& scorer) {
    team_color defender = team_color::blue;
    // With the ball in neither goal, `scorer` keeps the value the caller gave it and no counter
    // moves. A caller may rely on `scorer` only when the result is true.
    if (!Steps::BallInGoalOf(pitch, defender)) return false;
    GoalScoresController& score = *pitch.m_dSoccerPitchData.m_pScoreController;
    scorer = defender == team_color::blue ? team_color::red : team_color::blue;
    // The conditional picks one of two counters and the increment works on that counter itself. A
    // ball in blue's goal makes red the scorer, so RedPenaltyGoalRight goes up by one.
    ++(scorer == team_color::red ? score.RedPenaltyGoalRight : score.BluePenaltyGoalRight);
    return true;
}

// In the shoot-out the user takes the blue kicker, or waits with the blue footballer last found
// nearest the ball; either stands still. Until the first kick is set up he waits: no side has
// chosen its taker yet, and the side marked as serving is the one that kicks second. A
// computer-driven blue side has no user to hand over to.
void HandOverForTheKick(SoccerPitch& pitch, bool kickSetUp) {
    SoccerTeam& blue = *pitch.GetBlueTeam();
    if (blue.IsComputerDriven()) return;
    const bool blueKicks = kickSetUp && Steps::BlueServes(pitch);
    // The nearest footballer is worked out only for the waiting case. When blue kicks, teamServer
    // is used instead, so the team must have its taker before this runs; SetUpTheKick therefore
    // tells the teams first.
    if (!blueKicks) blue.CalculateClosestPlayerToBall();
    MyPlayerBase* footballer = blueKicks ? blue.m_dSoccerTeamData.teamServer : blue.m_dSoccerTeamData.m_pPlayerClosestToBall;
    if (footballer == nullptr) {
        engine::Log::Warning("GamePenaltyShootout: no blue footballer to hand the user");
        return;
    }
    // The two states are of different classes, so one branch is cast to the common base to give
    // the conditional a single type.
    State<MyControlPlayer>* state = blueKicks ? static_cast<State<MyControlPlayer>*>(Control::GamePenalties::GetInstance())
                                              : Control::GamePenaltiesWaiting::GetInstance();
    Steps::ControlStandingStill(pitch, footballer->Body(), state);
}

// Who serves is held in three places, a flag on each team and m_pServeTeam. They are written
// together here because the placing, the keeper lookup and the kick's report read them afterwards.
void ShootoutServes(SoccerPitch& pitch, team_color side) {
    pitch.GetBlueTeam()->SetIsServeTeam(side == team_color::blue);
    pitch.GetRedTeam()->SetIsServeTeam(side == team_color::red);
    pitch.m_dSoccerPitchData.m_pServeTeam = side == team_color::blue ? pitch.GetBlueTeam() : pitch.GetRedTeam();
}

// Fills one list of takers for each side and draws who begins. The lists run from the last member
// to the first, so the member at the front of a team kicks last.
void ChooseTheTakers(SoccerPitch& pitch) {
    GameFoulPara& foul = pitch.m_dSoccerPitchData.m_dFoulParameter;
    const std::vector<MyPlayerBase*>& blue = pitch.GetBlueTeam()->GetMembers();
    const std::vector<MyPlayerBase*>& red = pitch.GetRedTeam()->GetMembers();
    foul.CurrentPenaltyShootoutNumber = 0;
    // The shorter team sets the length of both lists, so one index fits either side. With 11 and 9
    // members the count is 9: members 8 down to 0 kick, and the two last members of the larger
    // team take no kick. An empty team gives 0.
    foul.PenaltyShootoutPlayerNumber = static_cast<int>(std::min(blue.size(), red.size()));
    foul.BlueTeamPenalPlayers.clear();
    foul.RedTeamPenalPlayers.clear();
    for (int i = foul.PenaltyShootoutPlayerNumber - 1; i >= 0; --i) {
        foul.BlueTeamPenalPlayers.push_back(blue[static_cast<size_t>(i)]);
        foul.RedTeamPenalPlayers.push_back(red[static_cast<size_t>(i)]);
    }
    // The side named here kicks second.
    const bool blueFirst = MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f) > 0.5f;
    // foulTeamColor names the side that kicks next, and SetUpTheKick reads it and then turns it
    // over. A draw of 0.7 puts blue here and marks red as serving until the first kick is set up.
    foul.foulTeamColor = blueFirst ? team_color::blue : team_color::red;
    ShootoutServes(pitch, blueFirst ? team_color::red : team_color::blue);
}

// Prepares one kick and moves the phase on to PenaltyServing. The serving side is settled before
// anything is placed or announced, since the ball's spot, the camera, the keeper to clear and the
// user's role all depend on it.
void SetUpTheKick(SoccerPitch& pitch, SoccerPitchEntityData& phase) {
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    GameFoulPara& foul = match.m_dFoulParameter;
    GoalScoresController& score = *match.m_pScoreController;
    PitchPresentation::Fade(kKickSetUpFade);
    // The side is read before foulTeamColor is turned over for the following kick. Swapping these
    // steps would give the kick to the wrong side.
    const team_color kicking = foul.foulTeamColor;
    const bool blueKicks = kicking == team_color::blue;
    foul.foulTeamColor = blueKicks ? team_color::red : team_color::blue;
    const std::vector<MyPlayerBase*>& takers = blueKicks ? foul.BlueTeamPenalPlayers : foul.RedTeamPenalPlayers;
    // Two kicks in a row, one for each side, share an index: kicks 0 and 1 use taker 0, kicks 2
    // and 3 taker 1. With 11 takers, kick 22 comes round to taker 0 again. The divisor must not be
    // 0, which InitState sees to by going straight to PenaltyOver.
    foul.beFouledPlayer = takers[static_cast<size_t>((foul.CurrentPenaltyShootoutNumber / 2) %
                                                     foul.PenaltyShootoutPlayerNumber)];
    ShootoutServes(pitch, kicking);
    // The attempt is counted when the kick is set up, not when it is shot, so a kick that runs out
    // of time counts as taken too.
    ++(blueKicks ? score.BluePenaltyGoalSum : score.RedPenaltyGoalSum);
    // The keeper may still hold his own ball object from an earlier save. It is hidden before the
    // match ball is switched on, so that two balls do not show at once.
    if (MyPlayerBase* keeper = match.m_pServeTeam->GetOpponents()->m_dSoccerTeamData.m_pGoalKeeper) {
        if (keeper->Body()->bodyBall != nullptr) keeper->Body()->bodyBall->SetActive(false);
    }
    pitch.Ball()->SetObjectActivity(true);
    PlaceForTheKick(pitch);
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GamePenaltyShootout);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GamePenaltyShootout);
    HandOverForTheKick(pitch, true);
    PitchPresentation::HideArrow(pitch);
    Steps::GiveControlToServingSide(pitch);
    // This period runs until somebody shoots; the shot message then replaces it with
    // kAfterTheShot, and a keeper's catch replaces it with zero.
    phase.CommonTimeRegulator.ResetPeriodTime(kLongestKick);
    phase.currentGamePenaltyShootoutStates = Step::PenaltyServing;
}

// The kick is over, `scored` or not; a goal may have counted as a shot on target itself.
void EndTheKick(SoccerPitch& pitch, SoccerPitchEntityData& phase, float wait, bool scored, bool countedAsShot) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    const GoalScoresController& score = *match.m_pScoreController;
    phase.CommonTimeRegulator.ResetPeriodTime(wait);
    phase.currentGamePenaltyShootoutStates = Step::ServingOver;
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayersExciptGK, 0, MessageType::Msg_Wait);
    const MyPlayerBase* taker = match.m_dFoulParameter.beFouledPlayer;
    // The kick number is still that of this kick, counted from 0, because ServingOver raises it
    // only after the wait; hence the added 1. The scores already include a goal from this kick, as
    // TakeTheKick adds it before calling here.
    MatchEventLog::Report({"shootout_kick",
                           {{"kick", match.m_dFoulParameter.CurrentPenaltyShootoutNumber + 1},
                            {"side", MatchEventLog::SideName(match.m_pServeTeam->Color())},
                            {"taker", taker ? taker->m_dMyPlayerBaseData.m_PlayerInfo.playerID : -1},
                            {"scored", scored ? 1 : 0},
                            {"blue", score.GetBlueTeamScores()},
                            {"red", score.GetRedTeamScores()},
                            {"adds_shot_on_target", countedAsShot ? 1 : 0}}});
}

// Watches a kick that has been set up and ends it in one of two ways. The ball leaving play is
// looked at first, so a goal on the very step the time runs out still counts.
void TakeTheKick(SoccerPitch& pitch, SoccerPitchEntityData& phase) {
    if (Steps::BallLeftPlay(pitch)) {
        team_color scorer = team_color::blue;
        const bool scored = CountPenaltyScored(pitch, scorer);
        SoccerTeam& scoring = scorer == team_color::blue ? *pitch.GetBlueTeam() : *pitch.GetRedTeam();
        // Without a goal `scoring` is merely the default blue side; the test of `scored` comes
        // first, so that side is never asked about.
        const bool countedAsShot = scored && OpenPlayEvents::GoalCountsAsShotOnTarget(scoring);
        if (scored) {
            GoalScoresController& score = *pitch.m_dSoccerPitchData.m_pScoreController;
            PitchPresentation::Sound(AudioType::Whistle_Shoot);
            if (scorer == team_color::red) {
                PitchPresentation::Sound(AudioType::Acclaim_Regretful);
                score.RedTeamGetScore();
            } else {
                PitchPresentation::Sound(AudioType::Acclaim_GetGoal);
                score.BlueTeamGetScore();
            }
        }
        if (UI_PlayingUI_Creator* hud = UI_PlayingUI_Creator::GetInstance()) hud->UpdateScore();
        EndTheKick(pitch, phase, kAfterTheBallLeft, scored, countedAsShot);
        return;
    }
    // Reached with the ball still in play: nobody shot within 8, the ball was still rolling 4
    // after the shot, or the keeper's catch set the period to zero. Each ends as a miss.
    if (phase.CommonTimeRegulator.IsTimeEnd()) EndTheKick(pitch, phase, kBetweenKicks, false, false);
}

}  // namespace

// Sets up a penalty during the match. The match ball is made active and the footballers' own balls
// hidden before the ball is placed, and the user's footballer is released before the teams take
// their places and HandOver gives the user his role.
void GamePenalties::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    pitch.ResetBallActive();
    ++match.gameTimeControl.WasteTimeSumTimes;
    Steps::NewSnapshot(pitch);
    PitchPresentation::Fade(kPenaltyFade);
    match.m_pControlledPlayer->SetUncontrolPlayer();
    PlaceForTheKick(pitch);
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GamePenalties);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GamePenalties);
    Steps::UseInput(pitch, InputEntityStates::PenaltyState::GetInstance());
    Steps::HandOver(pitch, Control::GamePenalties::GetInstance(), true, Control::GamePenaltiesWaiting::GetInstance());
    PitchPresentation::HideArrow(pitch);
    Steps::GiveControlToServingSide(pitch);
    AllowMarkers(pitch, false);
    // A fresh timer drops whatever period the phase before had left. The wait of this phase is
    // started by the shot message in OnMessage.
    pitchEntity->m_dSoccerPitchEntityData.CommonTimeRegulator = FlexibleTimeController();
    ++(Steps::BlueServes(pitch) ? match.m_pScoreController->BluePenaltyGoalSum
                                : match.m_pScoreController->RedPenaltyGoalSum);
    Steps::ReportRestart(pitch, "penalty");
}

void GamePenalties::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    KeepThePadOnATvBox();
    if (Steps::BallLeftPlay(pitch)) {
        // The return that follows keeps the timer below from also reporting a kick-off after the
        // phase has changed. Only the penalty tally is raised here; `scorer` is not used further.
        pitch.ChangePitchState(pitch_state::GameBallKickOut);
        team_color scorer = team_color::blue;
        CountPenaltyScored(pitch, scorer);
        return;
    }
    FlexibleTimeController& timer = pitchEntity->m_dSoccerPitchEntityData.CommonTimeRegulator;
    if (!timer.IsTimeEnd()) return;
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_Pitch, 0, MessageType::Msg_HasKickedOff);
    // Switched off once the message is sent, so that the following steps do not send it again.
    timer.DisableRegulator();
}

// A shot starts the wait that Execute watches, while a keeper holding the ball sends the match
// straight back to open play. The result is false for handled messages as well.
bool GamePenalties::OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) {
    if (telegram.msg == MessageType::Msg_GamePenaltiesHasShoot) {
        pitchEntity->m_dSoccerPitchEntityData.CommonTimeRegulator.ResetPeriodTime(kAfterTheShot);
    } else if (telegram.msg == MessageType::Msg_GoalKeeperGetTheBall) {
        PitchPresentation::Fade(kKeeperHoldsFade);
        Steps::PitchOf(pitchEntity).ChangePitchState(pitch_state::GamePlaying);
    }
    return false;
}

void GamePenalties::Exit(SoccerPitchEntity* pitchEntity) { BackToTheMatchPad(Steps::PitchOf(pitchEntity)); }

void GamePenaltyShootout::Enter(SoccerPitchEntity* pitchEntity) {
    pitchEntity->m_dSoccerPitchEntityData.currentGamePenaltyShootoutStates = Step::InitState;
    AllowMarkers(Steps::PitchOf(pitchEntity), false);
    if (UI_PlayingUI_Creator* hud = UI_PlayingUI_Creator::GetInstance()) hud->ShowPauseButton(false);
}

// Runs one stage per call: InitState once, then ResetPenaltyParameter, PenaltyServing and
// ServingOver for each kick, and PenaltyOver at the end. A stage set here takes effect on the next
// call.
void GamePenaltyShootout::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    GameFoulPara& foul = pitch.m_dSoccerPitchData.m_dFoulParameter;
    KeepThePadOnATvBox();
    switch (phase.currentGamePenaltyShootoutStates) {
        case Step::InitState:
            ChooseTheTakers(pitch);
            HandOverForTheKick(pitch, false);
            Steps::UseInput(pitch, InputEntityStates::PenaltyState::GetInstance());
            phase.CommonTimeRegulator = FlexibleTimeController();
            phase.currentGamePenaltyShootoutStates = Step::ResetPenaltyParameter;
            // This overrides the stage set just above. Setting up a kick with no takers would
            // divide by zero when choosing one.
            if (foul.PenaltyShootoutPlayerNumber == 0) {
                engine::Log::Error("GamePenaltyShootout: a side without footballers; the shoot-out ends");
                phase.currentGamePenaltyShootoutStates = Step::PenaltyOver;
            }
            return;
        case Step::ResetPenaltyParameter:
            SetUpTheKick(pitch, phase);
            return;
        case Step::PenaltyServing:
            TakeTheKick(pitch, phase);
            return;
        case Step::ServingOver: {
            if (!phase.CommonTimeRegulator.IsTimeEnd()) return;
            phase.CommonTimeRegulator.DisableRegulator();
            const int kicks = ++foul.CurrentPenaltyShootoutNumber;
            // At 5 to 4 after 10 kicks the shoot-out is over; at 4 to 4 it goes on. A lead after
            // kick 11 does not end it, since the other side still has its reply, and the scores
            // are compared again after kick 12. A lead that can no longer be caught does not end
            // it before the tenth kick.
            const bool decided = kicks >= kLeastShootoutKicks && kicks % 2 == 0 &&
                                 !pitch.m_dSoccerPitchData.m_pScoreController->GetScoreEquals();
            phase.currentGamePenaltyShootoutStates = decided ? Step::PenaltyOver : Step::ResetPenaltyParameter;
            return;
        }
        case Step::PenaltyOver: {
            const GoalScoresController& score = *pitch.m_dSoccerPitchData.m_pScoreController;
            // The flag is 1 when blue has at least as many goals as red, so level scores, possible
            // when a side had no footballers, also give 1.
            AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::match_pk,
                                                 score.GetBlueTeamScores() >= score.GetRedTeamScores() ? 1 : 0);
            pitch.ChangePitchState(pitch_state::GameOver);
            return;
        }
    }
}

bool GamePenaltyShootout::OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) {
    FlexibleTimeController& timer = pitchEntity->m_dSoccerPitchEntityData.CommonTimeRegulator;
    if (telegram.msg == MessageType::Msg_GamePenaltiesHasShoot) timer.ResetPeriodTime(kAfterTheShot);
    if (telegram.msg == MessageType::Msg_GoalKeeperGetTheBall) timer.ResetPeriodTime(0.0f);
    return false;
}

void GamePenaltyShootout::Exit(SoccerPitchEntity* pitchEntity) { BackToTheMatchPad(Steps::PitchOf(pitchEntity)); }

}  // namespace SoccerPitchStates
