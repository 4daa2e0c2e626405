// The six restarts: each puts the ball on its spot, starts a new replay snapshot, tells both sides,
// hands the user a blue footballer, gives him the match pad and switches the camera and markers.
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"

namespace SoccerPitchStates {

namespace {

using engine::Vector3;
using Steps = PitchPhaseSteps;
namespace Control = MyControlPlayerStates;

constexpr float kRestartFade = 0.5f;

// The controlled footballer must be set before a restart opens, as the pointer is used directly.
// Each Enter lets him go before Steps::HandOver, so that the user does not keep his old footballer
// beside the new one.
void ReleaseTheUser(SoccerPitch& pitch) { pitch.m_dSoccerPitchData.m_pControlledPlayer->SetUncontrolPlayer(); }

// Counts stoppages, not their length. The throw-in, the corner and the goal kick add one each; the
// kick-off and the free kicks do not call it.
void CountStoppage(SoccerPitch& pitch) { ++pitch.m_dSoccerPitchData.gameTimeControl.WasteTimeSumTimes; }

void UseMatchPad(SoccerPitch& pitch) { Steps::UseInput(pitch, InputEntityStates::DoubleTouchState::GetInstance()); }

// Goes by the end the serving team holds now and not by its colour, so m_pServeTeam has to be
// settled before a restart asks for its spot.
bool RightSideServes(const SoccerPitch& pitch) {
    return pitch.m_dSoccerPitchData.m_pServeTeam->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
}

// The corner is taken at the end the serving side attacks, on the side where the ball went out.
Vector3 CornerSpot(const SoccerPitch& pitch) {
    // The sign of x tells the side of the pitch, and the serving side's region picks the opposite
    // end. With the right side serving and the ball out at x = 12, the spot is
    // cornerServeBallPosLeftDown; at x = -12, or exactly 0, it is cornerServeBallPosLeftTop.
    const bool down = pitch.m_dMatchState.ball.m_vOutPos.x > 0.0f;
    if (RightSideServes(pitch)) return down ? GameRegion::cornerServeBallPosLeftDown : GameRegion::cornerServeBallPosLeftTop;
    return down ? GameRegion::cornerServeBallPosRightDown : GameRegion::cornerServeBallPosRightTop;
}

// The goal kick is taken in front of the serving side's own goal.
Vector3 GoalKickSpot(const SoccerPitch& pitch) {
    const bool down = pitch.m_dMatchState.ball.m_vOutPos.x > 0.0f;
    if (RightSideServes(pitch)) return down ? GameRegion::goalServeBallPosRightDown : GameRegion::goalServeBallPosRightTop;
    return down ? GameRegion::goalServeBallPosLeftDown : GameRegion::goalServeBallPosLeftTop;
}

// The front line of a side's goal area, across the pitch.
float GoalAreaFrontZ(const SoccerTeam& owner) {
    // The right area's left edge and the left area's right edge face the middle of the pitch, so
    // one corner on that edge gives the line's z; the corner's x is not used.
    return owner.m_dSoccerTeamData.m_pTeamRegion == team_region::right ? GameRegion::rightSmallExclusionAreaLeftBottom.z
                                                                        : GameRegion::leftSmallExclusionAreaRightTop.z;
}

// The free kick's area, written to the foul record, and its spot: where the fouled footballer
// stood, moved out of a goal area onto its front line.
Vector3 FreeKickSpot(SoccerPitch& pitch) {
    GameFoulPara& foul = pitch.m_dSoccerPitchData.m_dFoulParameter;
    const Vector3 at = foul.beFouledPlayerPosition;
    // Only x and z come from the foul; the height is fixed at 0.1. No branch below changes x, so a
    // ball taken out of a goal area moves along z alone.
    Vector3 spot{at.x, 0.1f, at.z};
    const SoccerTeamData& blue = pitch.GetBlueTeam()->m_dSoccerTeamData;
    const SoccerTeamData& red = pitch.GetRedTeam()->m_dSoccerTeamData;
    using Area = DirectAndIndirectPosition;
    // The goal area lies within the penalty area, so each side's small area has to be tested
    // before its big one, or the small branch would not be reached. A foul at x = 3 in blue's goal
    // area gives BlueTeamSmallArea and a spot at x = 3 on blue's front line; in the rest of the
    // penalty area the ball keeps its own z.
    if (blue.m_pHomeSmallExclusionArea->Inside(at)) {
        foul.kickArea = Area::BlueTeamSmallArea;
        spot.z = GoalAreaFrontZ(*pitch.GetBlueTeam());
    } else if (blue.m_pHomeBigExclusionArea->Inside(at)) {
        foul.kickArea = Area::BlueTeamExclusionArea;
    } else if (red.m_pHomeSmallExclusionArea->Inside(at)) {
        foul.kickArea = Area::RedTeamSmallArea;
        spot.z = GoalAreaFrontZ(*pitch.GetRedTeam());
    } else if (red.m_pHomeBigExclusionArea->Inside(at)) {
        foul.kickArea = Area::RedTeamExclusionArea;
    } else {
        foul.kickArea = Area::OtherArea;
    }
    return spot;
}

// The common body of both free kicks, which differ in the telegram, the taker's state and the name
// reported. The spot comes from the foul record, so beFouledPlayerPosition has to be written
// before the phase opens.
void FreeKick(SoccerPitchEntity* pitchEntity, MessageType telegram, State<MyControlPlayer>* takerState,
              const char* restart) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    pitch.ResetBallActive();
    Steps::NewSnapshot(pitch);
    PitchPresentation::Fade(kRestartFade);
    ReleaseTheUser(pitch);
    // Also fills in foul.kickArea, so it runs before the sides are told: a footballer reacting to
    // the telegram then finds the area of this foul and not of the last one.
    const Vector3 spot = FreeKickSpot(pitch);
    pitch.Ball()->StopBall();
    pitch.Ball()->SetPosition(spot);
    PitchPresentation::Camera(CameraState::follow_ball);
    Steps::GiveControlToServingSide(pitch);
    Steps::TellServingSideFirst(pitch, telegram);
    UseMatchPad(pitch);
    // Worked out after the ball has moved, since distances to the place where it lay before could
    // pick another footballer.
    pitch.GetBlueTeam()->CalculateClosestPlayerToBall();
    // Both kinds of free kick share the indirect kick's waiting state; only the taker's state
    // varies.
    Steps::HandOver(pitch, takerState, false, Control::GameIndirectFreeKickWaitingKickOff::GetInstance());
    PitchPresentation::HideArrow(pitch);
    PitchPresentation::MarkerSwitches(pitch, true, true, false);
    Steps::ReportRestart(pitch, restart);
}

// Every restart lets the markers show again; where the user may aim, the arrow comes back while
// the joystick is held.
void EndRestart(SoccerPitch& pitch, bool showHeldArrow) {
    // Each Enter here leaves the last switch off and this turns it back on, so every restart's
    // Exit has to come through here.
    PitchPresentation::MarkerSwitches(pitch, true, true, true);
    // The kick-off and the throw-in pass false and stop here. After a corner, a goal kick or a
    // free kick the arrow returns only if the joystick is held at the moment of the exit.
    if (!showHeldArrow || !pitch.m_dMatchState.player.rockPara.isRocking) return;
    if (PlayingControlObject* markers = PitchPresentation::Markers(pitch)) markers->VisiableArrow();
}

}  // namespace

void GameMiddleReserve::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    pitch.ResetBallActive();
    Steps::NewSnapshot(pitch);
    PitchPresentation::Sound(AudioType::Whistle_Shoot);
    PitchPresentation::Fade(kRestartFade);
    ReleaseTheUser(pitch);
    Steps::PlaceBall(pitch, Steps::KickOffSpot());
    // Blue is told first whoever serves, as at the corner; the throw-in, the goal kick and the
    // free kicks tell the serving side first. The ball is placed beforehand, so a footballer who
    // looks for it on the telegram finds it on its spot.
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GameMiddleReserve);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GameMiddleReserve);
    Steps::HandOver(pitch, Control::GameMiddleServe::GetInstance(), true,
                    Control::GameMiddleWaitingKickOff::GetInstance());
    UseMatchPad(pitch);
    PitchPresentation::Camera(CameraState::follow_ball);
    Steps::GiveControlToServingSide(pitch);
    PitchPresentation::MarkerSwitches(pitch, true, true, false);
    Steps::ReportRestart(pitch, "kick-off");
}

void GameMiddleReserve::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), false); }

void GameEdgeReserve::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    CountStoppage(pitch);
    Steps::NewSnapshot(pitch);
    PitchPresentation::Fade(kRestartFade);
    ReleaseTheUser(pitch);
    Steps::PlaceBall(pitch, pitch.m_dMatchState.ball.m_vOutPos);
    // The thrower holds the ball in his hands.
    pitch.Ball()->SetObjectActivity(false);
    Steps::TellServingSideFirst(pitch, MessageType::Msg_GameEdgeReserve);
    Steps::HandOver(pitch, Control::GameEdgeServe::GetInstance(), false, Control::GameEdgeWaitingKickOff::GetInstance());
    UseMatchPad(pitch);
    PitchPresentation::Camera(CameraState::follow_ball);
    Steps::GiveControlToServingSide(pitch);
    // The first switch is on only while red serves. The second stays on for both sides, unlike at
    // the corner and the goal kick, where it follows red too.
    PitchPresentation::MarkerSwitches(pitch, !Steps::BlueServes(pitch), true, false);
    Steps::ReportRestart(pitch, "throw-in");
}

void GameEdgeReserve::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), false); }

void GameCornerReserve::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    PitchPresentation::Camera(CameraState::follow_ball);
    pitch.ResetBallActive();
    CountStoppage(pitch);
    Steps::NewSnapshot(pitch);
    // The conditional yields the counter itself and not a copy, so the increment lands in the
    // score controller. Any serving team but red counts for blue.
    ++(match.m_pServeTeam == pitch.GetRedTeam() ? match.m_pScoreController->RedCorners
                                                : match.m_pScoreController->BlueCorners);
    PitchPresentation::Fade(kRestartFade);
    ReleaseTheUser(pitch);
    Steps::PlaceBall(pitch, CornerSpot(pitch));
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GameCornerReserve);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GameCornerReserve);
    UseMatchPad(pitch);
    Steps::HandOver(pitch, Control::GameCornerServe::GetInstance(), true,
                    Control::GameCornerWaitingKickOff::GetInstance());
    Steps::GiveControlToServingSide(pitch);
    const bool redServes = !Steps::BlueServes(pitch);
    PitchPresentation::MarkerSwitches(pitch, redServes, redServes, false);
    Steps::ReportRestart(pitch, "corner");
}

void GameCornerReserve::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), true); }

void GameGoalReserve::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    PitchPresentation::Camera(CameraState::follow_ball);
    CountStoppage(pitch);
    Steps::NewSnapshot(pitch);
    PitchPresentation::Fade(kRestartFade);
    ReleaseTheUser(pitch);
    Steps::PlaceBall(pitch, GoalKickSpot(pitch));
    Steps::TellServingSideFirst(pitch, MessageType::Msg_GameGoalReserve);
    UseMatchPad(pitch);
    Steps::HandOver(pitch, Control::GameGoalServe::GetInstance(), true, Control::GameGoalWaitingKickOff::GetInstance());
    PitchPresentation::HideArrow(pitch);
    Steps::GiveControlToServingSide(pitch);
    const bool redServes = !Steps::BlueServes(pitch);
    // Both switches are off when blue takes the goal kick and on when red does; the third stays
    // off until EndRestart.
    PitchPresentation::MarkerSwitches(pitch, redServes, redServes, false);
    Steps::ReportRestart(pitch, "goal kick");
}

void GameGoalReserve::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), true); }

void GameIndirectFreeKick::Enter(SoccerPitchEntity* pitchEntity) {
    FreeKick(pitchEntity, MessageType::Msg_GameIndirectFreeKick, Control::GameIndirectFreeKick::GetInstance(),
             "indirect free kick");
}

void GameIndirectFreeKick::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), true); }

void GameDirectFreeKick::Enter(SoccerPitchEntity* pitchEntity) {
    FreeKick(pitchEntity, MessageType::Msg_GameDirectFreeKick, Control::GameDirectFreeKick::GetInstance(),
             "direct free kick");
}

void GameDirectFreeKick::Exit(SoccerPitchEntity* pitchEntity) { EndRestart(Steps::PitchOf(pitchEntity), true); }

}  // namespace SoccerPitchStates
