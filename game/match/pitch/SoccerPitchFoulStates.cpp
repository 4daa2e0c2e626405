// A sliding foul with its card, and an offside.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/GameWindowType.h"

namespace SoccerPitchStates {

namespace {

using Steps = PitchPhaseSteps;

// A side reduced to this many footballers forfeits the match.
constexpr int kFewestFootballers = 6;
// Holds up the restart after a foul without a card, where there is no referee's gesture to wait
// for.
constexpr float kNoCardWait = 1.0f;
// Length of the fade; the players are rearranged when half of it, 0.25, has passed.
constexpr float kOffsideFade = 0.5f;
constexpr float kOffsideLineTime = 2.0f;

// Any colour other than red yields the blue team.
SoccerTeam* SideOf(SoccerPitch& pitch, team_color color) {
    return color == team_color::red ? pitch.GetRedTeam() : pitch.GetBlueTeam();
}

// The other side of `fouling` takes the restart.
void OtherSideServes(SoccerPitch& pitch, SoccerTeam* fouling) {
    // The two team flags and m_pServeTeam say the same thing in different places, so they are
    // changed together here. The argument is the side at fault, not the side that will serve.
    fouling->SetIsServeTeam(false);
    fouling->GetOpponents()->SetIsServeTeam(true);
    pitch.m_dSoccerPitchData.m_pServeTeam = fouling->GetOpponents();
}

void HideMainReferee(SoccerPitch& pitch) {
    if (Player* referee = pitch.m_dSoccerPitchData.m_pMainJuder) referee->Owner().SetActive(false);
}

// The switch has no default, so the last return catches a value outside the three cards and the
// log still gets a word.
const char* CardName(FouledType card) {
    switch (card) {
        case FouledType::RedCard:
            return "red";
        case FouledType::YellowCard:
            return "yellow";
        case FouledType::NoCard:
            return "none";
    }
    return "unknown";
}

// Books the card and calls the main referee to show it; false for a foul without a card. The foul
// and its card count in the match's statistics as the referee calls them, even when the end of a
// half takes the free kick away.
bool BookTheCard(SoccerPitch& pitch, GameFoulPara& foul) {
    // A card needs a player to carry it: the booking loop below dereferences foulPlayer whenever
    // there is a booking. Downgrading to NoCard here makes the booking count zero, and the foul
    // then takes the shorter path without the referee.
    if (foul.foulPlayer == nullptr && foul.fouledType != FouledType::NoCard) {
        engine::Log::Warning("GameFouled: a card without a fouler; the foul goes on without one");
        foul.fouledType = FouledType::NoCard;
    }
    GoalScoresController& score = *pitch.m_dSoccerPitchData.m_pScoreController;
    const bool red = foul.foulTeamColor == team_color::red;
    ++(red ? score.RedFouls : score.BlueFouls);
    // The side's tally counts a red card as one booking, unlike the fouler's own count below.
    if (foul.fouledType != FouledType::NoCard) ++(red ? score.RedBookings : score.BlueBookings);
    // A red card calls AddFoulNumber twice and a yellow once, so one threshold in SendOffIfDue
    // serves both. A first yellow leaves the fouler at 1 and he stays; a second yellow, or a
    // straight red, brings him to at least 2 and he goes.
    const int bookings = foul.fouledType == FouledType::RedCard ? 2 : foul.fouledType == FouledType::YellowCard ? 1 : 0;
    for (int i = 0; i < bookings; ++i) foul.foulPlayer->m_dMyPlayerBaseData.m_dPlayerDataStatistics.AddFoulNumber();
    // The fouler is logged as -1 when no player is known.
    MatchEventLog::Report({"foul",
                           {{"side", MatchEventLog::SideName(foul.foulTeamColor)},
                            {"fouler", foul.foulPlayer ? foul.foulPlayer->m_dMyPlayerBaseData.m_PlayerInfo.playerID : -1},
                            {"card", CardName(foul.fouledType)}}});
    if (bookings == 0) return false;
    // The referee is hidden outside this scene, so he is made active and placed before the message
    // asks him to raise the card.
    if (Player* referee = pitch.m_dSoccerPitchData.m_pMainJuder) {
        referee->Owner().SetActive(true);
        referee->SetPosition(pitch.GetMainJudgerPosition());
    }
    Steps::TellReferee(pitch.m_dSoccerPitchData.m_pMainJuder, MessageType::Msg_RefereeUpCard);
    // True makes GameFouled::Execute wait for beginServeTag; false makes it wait for the timer
    // instead.
    return true;
}

// A fouler at his second booking leaves the pitch; a side left with six footballers forfeits.
void SendOffIfDue(SoccerPitch& pitch, const GameFoulPara& foul) {
    // Runs after the card has been shown, on the count BookTheCard has already raised. A foul
    // without a fouler sends nobody off.
    MyPlayerBase* fouler = foul.foulPlayer;
    if (fouler == nullptr || fouler->m_dMyPlayerBaseData.m_dPlayerDataStatistics.foulNumber <= 1) return;
    SoccerTeam* side = SideOf(pitch, foul.foulTeamColor);
    // The member count shows whether FoulDeletePlayer really removed him. If it did not change, no
    // sending-off is logged and the forfeit test is skipped, so an already short side cannot
    // forfeit again over the same player.
    const int before = side->MemberCount();
    side->FoulDeletePlayer(fouler);
    if (side->MemberCount() == before) return;
    MatchEventLog::Report({"send_off",
                           {{"side", MatchEventLog::SideName(side->Color())},
                            {"player", fouler->m_dMyPlayerBaseData.m_PlayerInfo.playerID},
                            {"left", side->MemberCount()}}});
    // With seven left the match goes on; with six it is forfeited. A side that began with eleven
    // gets there at its fifth sending-off.
    if (side->MemberCount() > kFewestFootballers) return;
    // The forfeit stops time and opens its window but leaves the pitch phase alone, so GameOver is
    // not entered from here.
    engine::Time::SetScale(0.0f);
    PitchPresentation::HidePadAndHud();
    PitchPresentation::Screen(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GameWindow,
                              GameWindowType::FouledGameOver);
    MatchEventLog::Report({"forfeit", {{"side", MatchEventLog::SideName(side->Color())}}});
}

// The serving side is settled before the phase changes, so the restart phase finds it in place.
// The place of the foul then picks the restart: inside the fouling side's own big area it is a
// penalty, elsewhere an indirect free kick.
void RestartAfterTheFoul(SoccerPitch& pitch, GameFoulPara& foul) {
    HideMainReferee(pitch);
    SoccerTeam* fouling = SideOf(pitch, foul.foulTeamColor);
    OtherSideServes(pitch, fouling);
    const Region* penaltyArea = fouling->m_dSoccerTeamData.m_pHomeBigExclusionArea;
    // The fouler answers for his own side's area; without one, the same question goes straight to
    // the region.
    const bool inPenaltyArea = foul.foulPlayer ? foul.foulPlayer->BallInBigExclusionArea(foul.beFouledPlayerPosition)
                                               : penaltyArea->Inside(foul.beFouledPlayerPosition);
    pitch.ChangePitchState(inPenaltyArea ? pitch_state::GamePenalties : pitch_state::GameIndirectFreeKick);
}

// The assistant of the half the offside line lies in (the top one on the line z = 0).
Player* OffsideAssistant(const SoccerPitch& pitch) {
    // Worked out afresh from ZOffsidePos on each call. The line must therefore not move between
    // placing the assistant and releasing him, or the message to resume would reach the other one.
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    return pitch.m_dMatchState.team.ZOffsidePos <= 0.0f ? match.m_pLeftTopJudger : match.m_pRightDownJuder;
}

void PutAssistantOnTheLine(SoccerPitch& pitch) {
    Player* assistant = OffsideAssistant(pitch);
    if (assistant == nullptr) return;
    // He keeps the x of his own starting place and takes only z from the offside line, so he
    // stands level with it on his side of the pitch.
    const float x = assistant == pitch.m_dSoccerPitchData.m_pLeftTopJudger ? GameRegion::LeftTopRefereeStartPos.x
                                                                           : GameRegion::RightDownRefereeStartPos.x;
    assistant->SetPosition({x, 0.0f, pitch.m_dMatchState.team.ZOffsidePos});
    Steps::TellReferee(assistant, MessageType::Msg_HasOffside);
}

// The side awarded the free kick serves it; its taker is its third- or second-last footballer.
void FreeKickAfterOffside(SoccerPitch& pitch) {
    // Relies on soccerServeTeam already naming the side that was awarded the kick; the side at
    // fault is derived from it as the opponent.
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    GameFoulPara& foul = match.m_dFoulParameter;
    const team_color awarded = pitch.m_dMatchState.pitch.soccerServeTeam;
    GoalScoresController& score = *match.m_pScoreController;
    // The offside is charged to the other side: a kick awarded to red adds to BlueOffsides.
    ++(awarded == team_color::red ? score.BlueOffsides : score.RedOffsides);
    SoccerTeam* serving = SideOf(pitch, awarded);
    // OtherSideServes expects the side at fault, hence the opponents of the serving team.
    OtherSideServes(pitch, serving->GetOpponents());
    foul.foulTeamColor = serving->GetOpponents()->Color();
    const int n = serving->MemberCount();
    // With eleven footballers this gives slot 8 or 9. With two, n - 3 is -1 and the lower bound
    // lifts the result to 0. An empty side also gets slot 0, but the next line then stores null
    // instead of indexing.
    const int slot = std::max(0, n - 3 + engine::Random::Platform().Range(0, 2));
    foul.beFouledPlayer = n > 0 ? serving->GetMembers()[static_cast<size_t>(slot)] : nullptr;
    // The offside spot goes into the field that a sliding foul fills with the fouled player's
    // position, so both kinds of foul hand over the place in the same way.
    foul.beFouledPlayerPosition = foul.offsidePosition;
    MatchEventLog::Report({"offside",
                           {{"side", MatchEventLog::SideName(foul.foulTeamColor)},
                            {"x", foul.offsidePosition.x},
                            {"z", foul.offsidePosition.z},
                            {"line", pitch.m_dMatchState.team.ZOffsidePos}}});
    pitch.ChangePitchState(pitch_state::GameIndirectFreeKick);
}

}  // namespace

// Prepares the record for Execute. beginServeTag must be false before the card is shown, because a
// value left from an earlier foul would end the wait for the referee at once.
void GameFouled::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    pitch.ResetBallActive();
    ++pitch.m_dSoccerPitchData.gameTimeControl.WasteTimeSumTimes;
    PitchPresentation::Sound(AudioType::Whistle_Shoot);
    pitch.m_dSoccerPitchData.m_dFoulParameter.beginServeTag = false;
    pitchEntity->m_dSoccerPitchEntityData.currentGameFouledStates = GameFouledStates::InitState;
}

// Each call handles one sub-state and returns, so a new sub-state takes effect on the next logic
// step. With a card the path is InitState, LetJudgeRunToArroundShowCard, FinishedFouled; without
// one, WaitingSomeTime takes the middle place.
void GameFouled::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    GameFoulPara& foul = pitch.m_dSoccerPitchData.m_dFoulParameter;
    switch (phase.currentGameFouledStates) {
        case GameFouledStates::InitState:
            // The user's player is taken out of control before the teams are told of the foul.
            if (StateMachine<MyControlPlayer>* user = pitch.m_dSoccerPitchData.m_pControlledPlayer->GetFSM()) {
                user->ChangeState(MyControlPlayerStates::UnControlledState::GetInstance());
            }
            Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_SlidingFouled);
            Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_SlidingFouled);
            if (BookTheCard(pitch, foul)) {
                phase.currentGameFouledStates = GameFouledStates::LetJudgeRunToArroundShowCard;
            } else {
                phase.currentGameFouledStates = GameFouledStates::WaitingSomeTime;
                phase.CommonTimeRegulator.ResetPeriodTime(kNoCardWait);
            }
            return;
        case GameFouledStates::LetJudgeRunToArroundShowCard:
            // This wait has no time limit; only beginServeTag ends it.
            if (!foul.beginServeTag) return;
            SendOffIfDue(pitch, foul);
            phase.currentGameFouledStates = GameFouledStates::FinishedFouled;
            return;
        case GameFouledStates::WaitingSomeTime:
            if (phase.CommonTimeRegulator.IsTimeEnd()) phase.currentGameFouledStates = GameFouledStates::FinishedFouled;
            return;
        case GameFouledStates::FinishedFouled:
            RestartAfterTheFoul(pitch, foul);
            return;
    }
}

// RestartAfterTheFoul hides the referee too, but the phase can be left from any sub-state, and
// this call covers the ones before the restart.
void GameFouled::Exit(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    HideMainReferee(pitch);
    pitch.m_dSoccerPitchData.m_dFoulParameter.hasFouled = false;
}

void Offside::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    ++pitch.m_dSoccerPitchData.gameTimeControl.WasteTimeSumTimes;
    // The timer gets half the fade, 0.25 of 0.5, so that the rearrangement in Execute falls in the
    // middle of it rather than in full view at either end.
    phase.showBackgroundTime = kOffsideFade;
    phase.CommonTimeRegulator.ResetPeriodTime(phase.showBackgroundTime * 0.5f);
    pitch.m_dSoccerPitchData.m_dFoulParameter.hasOffside = false;
    phase.currentOffsideStates = OffsideStates::SetPlayerToOffsidePos;
}

// Fades and moves the camera, rearranges the scene halfway, holds the drawn line for
// kOffsideLineTime, then awards the kick. The single phase timer is reused, so each wait must be
// set before its sub-state is entered.
void Offside::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    FlexibleTimeController& timer = phase.CommonTimeRegulator;
    switch (phase.currentOffsideStates) {
        case OffsideStates::SetPlayerToOffsidePos:
            Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_HasOffside);
            Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_HasOffside);
            PitchPresentation::Fade(phase.showBackgroundTime);
            PitchPresentation::Camera(CameraState::offside);
            phase.currentOffsideStates = OffsideStates::MoveCameraAndShowBackGround;
            return;
        case OffsideStates::MoveCameraAndShowBackGround:
            if (!timer.IsTimeEnd()) return;
            // The assistant is placed after the general reset, so his place on the line is the one
            // that stands.
            pitch.OffsideResetState();
            PutAssistantOnTheLine(pitch);
            PitchPresentation::ShowOffsideLine(pitch.m_dMatchState.team.ZOffsidePos);
            phase.currentOffsideStates = OffsideStates::WaitToDrawLine;
            timer.ResetPeriodTime(kOffsideLineTime);
            return;
        case OffsideStates::WaitToDrawLine:
            if (timer.IsTimeEnd()) phase.currentOffsideStates = OffsideStates::FinishedOffside;
            return;
        case OffsideStates::FinishedOffside:
            // Everything put up for the scene is taken down before the kick is awarded, since
            // FreeKickAfterOffside changes the phase and must come last.
            PitchPresentation::HideOffsideLine();
            if (engine::physics::PhysicsBody* body = pitch.Ball()->Body()) body->SetUseGravity(true);
            Steps::TellReferee(OffsideAssistant(pitch), MessageType::Msg_GameServe);
            FreeKickAfterOffside(pitch);
            return;
    }
}

}  // namespace SoccerPitchStates
