// The tutorial match: a scripted lesson on an almost empty pitch (kick off, move, pass, shoot,
// the opponents' kick-off, switch player, slide, farewell), one sub-state per logic step, strictly
// forward, then an ordinary kick-off.
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/data/GameData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchTutorialHints.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace SoccerPitchStates {

namespace {

using engine::Vector3;
using Sub = GameTutorialSubStates;
using Steps = PitchPhaseSteps;
namespace Control = MyControlPlayerStates;

constexpr float kFade = 0.5f;
constexpr float kAfterTouchRockTime = 2.0f;
constexpr float kTurnToMateTime = 0.5f;
constexpr float kLetTheShotFlyTime = 4.0f;
constexpr float kSlidingTime = 3.0f;
constexpr float kHelloTime = 5.0f;
constexpr float kBallBeforeFeet = 0.5f;

// Indices into the list a side's GetMembers returns. A side needs eleven entries for the taker to
// exist; with ten, index 10 yields null and a warning, and the lesson goes on without him.
constexpr int kKeeper = 0;
constexpr int kTaker = 10;
constexpr int kReceiver = 9;
constexpr Vector3 kForwardZ{0.0f, 0.0f, 1.0f};
constexpr Vector3 kBackwardZ{0.0f, 0.0f, -1.0f};
constexpr Vector3 kTakerFacing{-1.0f, 0.0f, 0.0f};
constexpr Vector3 kReceiverFacing{1.0f, 0.0f, 0.0f};
constexpr Vector3 kBlueKeeperAt{0.0f, 0.0f, -51.9f};
constexpr Vector3 kRedKeeperAt{0.0f, 0.0f, 51.9f};
// Where the waiting side's two stand at each kick-off, and where blue 9 runs to defend.
constexpr Vector3 kRedTakerWaitsAt{9.1f, 0.0f, 10.0f};
constexpr Vector3 kRedReceiverWaitsAt{-14.0f, 0.0f, 10.7f};
constexpr Vector3 kBlueTakerWaitsAt{9.1f, 0.0f, -8.0f};
constexpr Vector3 kBlueReceiverWaitsAt{-6.7f, 0.0f, -6.8f};
constexpr Vector3 kBlueDefenderTarget{-1.28f, 0.0f, -1.4f};

SoccerPitchEntityData& Record(SoccerPitchEntity* pitchEntity) { return pitchEntity->m_dSoccerPitchEntityData; }

// Only the stored sub-state changes here, so the rest of the calling case still runs and the new
// step first acts on the next Execute.
void MoveTo(SoccerPitchEntityData& record, Sub next) {
    record.currentGameTutorialSubStates = next;
    MatchEventLog::Report({"tutorial", {{"sub_state", static_cast<int>(next)}}});
}

// The member at that list index, or null (with a warning) when the side is short of it.
MyPlayerBase* Footballer(const SoccerTeam& team, int index) {
    const auto& members = team.GetMembers();
    // The size is tested before the element is read, so a short list is never read past its end.
    // The index must be zero or more, since no lower bound is tested; the callers pass 0, 9 or 10.
    if (index < static_cast<int>(members.size()) && members[static_cast<size_t>(index)] != nullptr) {
        return members[static_cast<size_t>(index)];
    }
    engine::Log::Warning("Tutorial match: the " + std::string(MatchEventLog::SideName(team.Color())) +
                         " side has no footballer " + std::to_string(index));
    return nullptr;
}

// A missing footballer comes out as null, which Place accepts, so a set-up for a short side still
// places everybody else.
Player* Member(const SoccerTeam& team, int index) {
    MyPlayerBase* footballer = Footballer(team, index);
    return footballer == nullptr ? nullptr : footballer->Body();
}

// A missing footballer gets no message; Footballer has already logged the warning.
void Tell(const SoccerTeam& team, int index, MessageType msg) {
    if (const MyPlayerBase* footballer = Footballer(team, index)) SoccerTeam::SendToPlayer(footballer, msg);
}

// The facing may have any length: PlaceFacingBall hands over a plain difference of two positions,
// not a unit vector.
void Place(Player* body, const Vector3& at, const Vector3& facing) {
    if (body == nullptr) return;
    body->SetPosition(at);
    body->SetRotation(facing);
}

// Reads the ball's position at the moment of the call, so the ball must be on its spot first. With
// the ball at (0, 0, 0), a stand at (9.1, 0, 10) gives the facing (-9.1, 0, -10).
void PlaceFacingBall(SoccerPitch& pitch, Player* body, const Vector3& at) {
    Place(body, at, pitch.Ball()->GetPosition() - at);
}

// The step timer; a step that finds none (a restored snapshot starts without one) makes one
// started with its own wait, so the step still ends.
FlexibleTimeController& StepTimer(TutorialParameter& lesson, float wait) {
    // The wait counts only for a timer made here. One that already exists keeps its running
    // period, so a step that wants a fresh wait must call ResetPeriodTime on the result itself.
    if (!lesson.timeRegulator) {
        engine::Log::Warning("Tutorial match: no step timer; a new one waits " + std::to_string(wait) + " s");
        lesson.timeRegulator.emplace();
        lesson.timeRegulator->ResetPeriodTime(wait);
    }
    return *lesson.timeRegulator;
}

// Both kick-offs of the lesson: the ball on the spot, the pitch emptied of all but the two sides'
// takers, receivers and keepers, and the user on blue 10 in the given state.
void SetUpKickOff(SoccerPitch& pitch, bool blueServes, State<MyControlPlayer>* userState) {
    PitchPresentation::Fade(kFade);
    // The ball goes down before any footballer is placed, because the waiting pair's facing is
    // worked out from its position.
    Steps::PlaceBall(pitch, Steps::KickOffSpot());
    PitchPresentation::Camera(CameraState::follow_ball);
    pitch.m_dSoccerPitchData.m_pControlledPlayer->SetUncontrolPlayer();
    SoccerTeam& blue = *pitch.GetBlueTeam();
    SoccerTeam& red = *pitch.GetRedTeam();
    Steps::TellTeam(&blue, MessageType::Msg_GameTutorial);
    Steps::TellTeam(&red, MessageType::Msg_GameTutorial);
    SoccerTeam& serving = blueServes ? blue : red;
    SoccerTeam& waiting = blueServes ? red : blue;
    // Only the first kick-off of the lesson sends the two referees out; the second set-up does not
    // repeat the message.
    if (blueServes) {
        Steps::TellReferee(pitch.m_dSoccerPitchData.m_pLeftTopJudger, MessageType::Msg_WalkToPitch);
        Steps::TellReferee(pitch.m_dSoccerPitchData.m_pRightDownJuder, MessageType::Msg_WalkToPitch);
    }
    serving.SetIsServeTeam(true);
    waiting.SetIsServeTeam(false);
    serving.SetServer(kTaker);
    serving.SetServeReceiver(kReceiver);
    // -1 stands for nobody. It matters at the second kick-off, where blue is the waiting side and
    // would otherwise keep 10 and 9 from its own kick-off.
    waiting.SetServer(-1);
    waiting.SetServeReceiver(-1);
    // Red's pair is told by message to take its kick-off. When blue serves, the taker is the
    // user's footballer and gets his part from userState instead.
    if (!blueServes) {
        Tell(red, kTaker, MessageType::Msg_GameMiddleReserve);
        Tell(red, kReceiver, MessageType::Msg_GameMiddleReserve);
    }
    // The user's state puts his footballer on its own stand when it begins: the placing follows.
    if (Player* user = Member(blue, kTaker)) Steps::ControlStandingStill(pitch, user, userState);
    // The serving pair gets fixed facings, while the waiting pair is turned to the ball from
    // wherever it stands.
    Place(Member(serving, kTaker), GameRegion::kickOffPos, kTakerFacing);
    Place(Member(serving, kReceiver), GameRegion::kickOffReceivePos, kReceiverFacing);
    PlaceFacingBall(pitch, Member(waiting, kTaker), blueServes ? kRedTakerWaitsAt : kBlueTakerWaitsAt);
    PlaceFacingBall(pitch, Member(waiting, kReceiver), blueServes ? kRedReceiverWaitsAt : kBlueReceiverWaitsAt);
    Place(Member(blue, kKeeper), kBlueKeeperAt, kForwardZ);
    Place(Member(red, kKeeper), kRedKeeperAt, kBackwardZ);
    Steps::UseInput(pitch, InputEntityStates::DoubleTouchState::GetInstance());
    Steps::GiveControlToServingSide(pitch);
    PitchPresentation::MarkerSwitches(pitch, true, true, false);
}

// The ball 0.5 m before the user's feet toward where it lay; along his heading when it lay on him.
void BallBeforeTheUser(SoccerPitch& pitch) {
    // Without a controlled footballer the ball stays where it is.
    Player* user = pitch.m_dSoccerPitchData.m_pControlledPlayer->ControlledPlayer();
    if (user == nullptr) return;
    const Vector3 at = user->Pos();
    Vector3 toBall = pitch.Ball()->GetPosition() - at;
    // Height is dropped so that the half metre is measured along the ground and the ball lands at
    // the footballer's own height.
    toBall.y = 0.0f;
    if (toBall.SqrMagnitude() == 0.0f) {
        toBall = user->Heading();
        toBall.y = 0.0f;
    }
    // A zero vector is never normalised: if the heading has no horizontal part either, the ball
    // goes to his own position. For a user at (0, 0, 0) and a ball at (3, 0, 4), the direction is
    // (0.6, 0, 0.8) and the spot (0.3, 0, 0.4).
    const Vector3 spot = toBall.SqrMagnitude() == 0.0f ? at : at + toBall.Normalized() * kBallBeforeFeet;
    Steps::PlaceBall(pitch, spot);
}

// Holds the stick toward the blue taker as seen from the receiver; with the two on one spot the
// stick keeps its last angle.
void HoldStickTowardTheServer(SoccerPitch& pitch) {
    RockMovePara& stick = pitch.m_dMatchState.player.rockPara;
    // Set before the checks below, so the stick counts as held even when one of the two
    // footballers is missing.
    stick.isRocking = true;
    stick.rockSentive = true;
    const SoccerTeam& blue = *pitch.GetBlueTeam();
    const Player* server = Member(blue, kTaker);
    const Player* receiver = Member(blue, kReceiver);
    if (server == nullptr || receiver == nullptr) return;
    Vector3 toServer = server->Pos() - receiver->Pos();
    toServer.y = 0.0f;
    if (toServer.SqrMagnitude() == 0.0f) return;
    // The angle is taken from +z and worked out anew on each call, so it follows both footballers
    // while they move.
    stick.angle = VectorCal::GetAngleBetweenVec3(kForwardZ, toServer);
}

// A first touch begun this step; in TV mode also a release of the mouse or a click of the pad.
bool UserSaidGoodbye() {
    const engine::Input& input = engine::Input::Main();
    // The count is tested first because front() needs a non-empty list. Only a touch that has just
    // begun counts, so a finger still resting on the screen from the previous step does not end
    // the farewell.
    if (input.TouchCount() > 0 && input.Touches().front().phase == engine::TouchPhase::Began) return true;
    if (!AndroidZandorInteract::IsTVModeGame) return false;
    return InputJoystickPool::TakeRemoteClick(input);
}

// The serving side and the serve type are written before ChangePitchState, so they are already in
// place when the serve state takes over. Which side kicks off comes from the stored setting, not
// from the last kick-off of the lesson.
void HandOverToTheKickOff(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    MatchTutorialHints::Hide();
    pitch.m_dSoccerPitchData.m_pCurrentControlTeam = GameData::ReadIsMyTeamServe() ? team_color::blue : team_color::red;
    Record(pitchEntity).currentServeType = ServeType::MiddleServe;
    pitch.ChangePitchState(pitch_state::GameServe);
    InputEntity::SetTouched(false);
    PitchPresentation::Screen(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_UIPlaying);
}

}  // namespace

// Nothing is put on the pitch yet; the first Execute does the set-up.
void GameTutorial::Enter(SoccerPitchEntity* pitchEntity) {
    Record(pitchEntity).currentGameTutorialSubStates = Sub::StepOne_InitState;
    MatchEventLog::Report({"tutorial", {{"sub_state", static_cast<int>(Sub::StepOne_InitState)}}});
}

// Each call runs the case of one sub-state and moves on by at most one. Most steps poll a flag in
// the lesson record or the step timer and return at once while they must wait; the wait for the
// user's kick-off is ended by OnMessage instead. The timer is shared: a step that ends restarts it
// for the next one that needs it.
void GameTutorial::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    SoccerPitchEntityData& record = Record(pitchEntity);
    TutorialParameter& lesson = record.tutorialParameter;
    SoccerTeam& blue = *pitch.GetBlueTeam();
    switch (record.currentGameTutorialSubStates) {
        case Sub::StepOne_InitState:
            SetUpKickOff(pitch, true, Control::GameMiddleServe::GetInstance());
            MatchTutorialHints::Show(19);
            MoveTo(record, Sub::StepTwo_WaitingServe);
            return;
        case Sub::StepTwo_WaitingServe:
            // Nothing is polled here; the kick-off telegram in OnMessage moves the lesson on.
            return;
        case Sub::StepThree_HasServe:
            MatchTutorialHints::Show(20);
            MoveTo(record, Sub::StepFour_ShowingDragRock);
            return;
        case Sub::StepFour_ShowingDragRock:
            // Either a touch already recorded or a stick held right now is enough.
            if (!lesson.HasTouchRock && !pitch.m_dMatchState.player.rockPara.isRocking) return;
            // A new timer replaces any earlier one, so the two seconds start clean; the later
            // steps reuse this one through StepTimer.
            lesson.timeRegulator.emplace();
            lesson.timeRegulator->ResetPeriodTime(kAfterTouchRockTime);
            MoveTo(record, Sub::StepFour_HasTouchRock);
            return;
        case Sub::StepFour_HasTouchRock: {
            FlexibleTimeController& timer = StepTimer(lesson, kAfterTouchRockTime);
            if (!timer.IsTimeEnd()) return;
            timer.DisableRegulator();
            MatchTutorialHints::Show(21);
            MoveTo(record, Sub::StepFive_WaitingTouchPassButton);
            BallBeforeTheUser(pitch);
            // The same timer is started again with 0.5 s, the time the next step spends holding
            // the stick.
            timer.ResetPeriodTime(kTurnToMateTime);
            return;
        }
        case Sub::StepFive_WaitingTouchPassButton:
            // For the first half second the lesson steers in the user's place, and the pass button
            // is not looked at until that time is over.
            if (!StepTimer(lesson, kTurnToMateTime).IsTimeEnd()) {
                HoldStickTowardTheServer(pitch);
                return;
            }
            // Runs on each step after the turn, not just once, so the stick stays released until
            // the pass button has been touched.
            pitch.m_dMatchState.player.rockPara.isRocking = false;
            if (!lesson.HasTouchPassButton) return;
            MatchTutorialHints::Show(22);
            MoveTo(record, Sub::StepSix_WaitingTouchShootButton);
            return;
        case Sub::StepSix_WaitingTouchShootButton:
            // The lesson also goes on when the ball leaves the playing area without a shot;
            // otherwise a user who lost it over the line would wait here for good.
            if (!lesson.HasTouchShootButton && pitch.PlayingArea()->Inside(pitch.Ball()->GetPosition())) return;
            MatchTutorialHints::Hide();
            // The argument serves only a missing timer; the explicit reset is what restarts an
            // existing one, whose previous period was the half-second turn.
            StepTimer(lesson, kLetTheShotFlyTime).ResetPeriodTime(kLetTheShotFlyTime);
            MoveTo(record, Sub::StepSix_AfterShootingLetSoccerFly);
            return;
        case Sub::StepSix_AfterShootingLetSoccerFly:
            // The four seconds apply only after a shot. If the ball merely ran out, the flag is
            // false and the opponents' kick-off is set up on the next step.
            if (lesson.HasTouchShootButton && !StepTimer(lesson, kLetTheShotFlyTime).IsTimeEnd()) return;
            MoveTo(record, Sub::StepSeven_WaitingOppsServe);
            SetUpKickOff(pitch, false, Control::GameMiddleWaitingKickOff::GetInstance());
            return;
        case Sub::StepSeven_WaitingOppsServe:
            if (lesson.OppsHasReceiveBall) MoveTo(record, Sub::StepSeven_OppsHasGetBall);
            return;
        case Sub::StepSeven_OppsHasGetBall: {
            const SoccerTeam& red = *pitch.GetRedTeam();
            // Red's pair is told to wait and the ball is stopped, so the scene holds still while
            // the user is shown how to switch and slide.
            Tell(red, kTaker, MessageType::Msg_Wait);
            Tell(red, kReceiver, MessageType::Msg_Wait);
            pitch.Ball()->StopBall();
            // The user's footballer leaves the waiting state of the kick-off here, if his state
            // machine exists.
            if (StateMachine<MyControlPlayer>* user = pitch.m_dSoccerPitchData.m_pControlledPlayer->GetFSM()) {
                user->ChangeState(Control::RunWithoutBall::GetInstance());
            }
            // Blue 9 makes this run, not blue 10, whom the user was given at the kick-off.
            if (Player* defender = Member(blue, kReceiver)) defender->SetCurrentRunMode(run_mode::Seek, kBlueDefenderTarget);
            MoveTo(record, Sub::StepEight_WaitingPlayerReach);
            return;
        }
        case Sub::StepEight_WaitingPlayerReach: {
            const Player* defender = Member(blue, kReceiver);
            // A missing defender counts as arrived, so a short side cannot hold the lesson up.
            if (defender != nullptr && !defender->IfArriveDestination()) return;
            MatchTutorialHints::Show(23);
            MoveTo(record, Sub::StepEight_WaitingTouchSwitchButton);
            return;
        }
        case Sub::StepEight_WaitingTouchSwitchButton:
            if (!lesson.HasTouchSwitchButton) return;
            MatchTutorialHints::Show(24);
            MoveTo(record, Sub::StepNine_WaitingTouchSlidingButton);
            return;
        case Sub::StepNine_WaitingTouchSlidingButton:
            if (!lesson.HasTouchSlidingButton) return;
            MoveTo(record, Sub::StepNine_WaitingSliding);
            StepTimer(lesson, kSlidingTime).ResetPeriodTime(kSlidingTime);
            MatchTutorialHints::Hide();
            return;
        case Sub::StepNine_WaitingSliding: {
            FlexibleTimeController& timer = StepTimer(lesson, kSlidingTime);
            if (!timer.IsTimeEnd()) return;
            MoveTo(record, Sub::StepTen_ShowHello);
            MatchTutorialHints::Show(25);
            // The slide's timer is started again for the farewell, which the next step ends early
            // if the user touches the screen.
            timer.ResetPeriodTime(kHelloTime);
            return;
        }
        case Sub::StepTen_ShowHello: {
            FlexibleTimeController& timer = StepTimer(lesson, kHelloTime);
            // Whichever comes first ends the farewell: five seconds or the user's touch. Once the
            // time is up, the input is not read at all.
            if (!timer.IsTimeEnd() && !UserSaidGoodbye()) return;
            MoveTo(record, Sub::StepTen_FinishTutorial);
            timer.DisableRegulator();
            return;
        }
        case Sub::StepTen_FinishTutorial:
            HandOverToTheKickOff(pitchEntity);
            return;
    }
}

// The sub-state test makes the telegram count only for the user's own kick-off; one that arrives
// in any later step changes nothing. The result is false even when the telegram moved the lesson
// on.
bool GameTutorial::OnMessage(SoccerPitchEntity* pitchEntity, const Telegram& telegram) {
    SoccerPitchEntityData& record = Record(pitchEntity);
    if (telegram.msg == MessageType::Msg_HasKickedOff &&
        record.currentGameTutorialSubStates == Sub::StepTwo_WaitingServe) {
        MoveTo(record, Sub::StepThree_HasServe);
    }
    return false;
}

// Saved however the state is left, so a tutorial broken off before the farewell also counts as
// shown.
void GameTutorial::Exit(SoccerPitchEntity*) { GameData::SaveTutorialPlayingHasShown(1); }

}  // namespace SoccerPitchStates
