/*
 * Loads the match scene under different stored settings and checks what stands there before a
 * frame has run: teams, referees, entities, score, clock and first phase. The tests write to the
 * store or the class-wide switches first and then call LoadMatch, because the match reads them
 * while it is built. Where no match can be built, they expect a null controller and a logged
 * error. Some tests load several matches in a row, which also shows that a later match does not
 * inherit the state of an earlier one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshVisual.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/framework/EntityManager.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/match/tables/GameRegion.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SupportSpotCalculator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

// What an entity is, as the registry order is told.
char KindOf(MyBaseGameEntity* entity) {
    if (dynamic_cast<SoccerTeamEntity*>(entity)) return 'T';
    // Referees are MyPlayerBase objects too; only their roles, which start at top_referee in the
    // enumeration, tell them from footballers.
    if (auto* player = dynamic_cast<MyPlayerBase*>(entity)) return player->Role() >= PlayerRole::top_referee ? 'J' : 'P';
    if (dynamic_cast<MyControlPlayer*>(entity)) return 'C';
    if (dynamic_cast<InputEntity*>(entity)) return 'I';
    if (dynamic_cast<SoccerPitchEntity*>(entity)) return 'E';
    // An unexpected kind still adds a character, so it breaks the comparison of the order instead
    // of passing unnoticed.
    return '?';
}

int AnalyticsEvents(const engine::TestHost& host, AndroidZandorInteract::FlurryType kind) {
    int count = 0;
    for (const engine::HostCall& call : host.Calls()) {
        // The name is compared first, so the first argument is read only from analytics calls.
        if (call.name == "SendAnalyticsEvent" && call.args.at(0) == static_cast<int>(kind)) ++count;
    }
    return count;
}

TEST_F(MatchTest, BuildsBothTeamsTheRefereesAndTheEntitiesInTheirOrder) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;

    std::string order;
    for (MyBaseGameEntity* entity : EntityManager::GetInstance()->GetAllEntity()) order += KindOf(entity);
    // Thirty entities: each team is followed by its eleven footballers, then come three referees,
    // the controlled player, the input and the pitch. The comparison fixes their number as well as
    // their order.
    EXPECT_EQ(order, "T" + std::string(11, 'P') + "T" + std::string(11, 'P') + "JJJCIE");

    EXPECT_EQ(pitch->GetRedTeam()->Owner().Name(), "RedTeam");
    EXPECT_EQ(pitch->GetBlueTeam()->Owner().Parent(), &pitch->Owner());
    EXPECT_EQ(pitch->GetBlueTeam()->m_dSoccerTeamData.m_pTeamRegion, team_region::left);
    EXPECT_EQ(pitch->GetRedTeam()->m_dSoccerTeamData.m_pHomeGoal, match.m_pRightGoal);
    EXPECT_EQ(pitch->GetRedTeam()->GetOpponents(), pitch->GetBlueTeam());
    const std::vector<MyPlayerBase*>& blue = pitch->GetBlueTeam()->GetMembers();
    ASSERT_EQ(blue.size(), 11u);
    EXPECT_EQ(blue[0]->Role(), PlayerRole::goal_keeper);
    // The fixture numbers starters as team * 100 + slot, so slot 4 of team 3 must hold footballer
    // 304; another id would mean a wrong record or a shifted line-up.
    EXPECT_EQ(blue[4]->m_dMyPlayerBaseData.m_PlayerInfo.playerID, kUserTeam * 100 + 4);
    EXPECT_EQ(blue[4]->Body()->Owner().Parent(), &pitch->GetBlueTeam()->Owner());

    EXPECT_FALSE(match.m_pMainJuder->Owner().ActiveSelf());
    // Unlike the footballers, which hang under their team's object, the main referee stands at the
    // top of the scene.
    EXPECT_EQ(match.m_pMainJuder->Owner().Parent(), nullptr);
    EXPECT_FALSE(match.m_pLeftTopJudger->refereeCardYellow->ActiveSelf());
    EXPECT_FALSE(match.m_pRightDownJuder->refereeCardRed->ActiveSelf());
    EXPECT_EQ(match.m_pLeftTopJudger->Pos(), GameRegion::LeftTopRefereeStartPos);

    EXPECT_EQ(match.m_pScoreController->BlueTeamID, kUserTeam);
    EXPECT_EQ(match.m_pScoreController->RedTeamName, "Team 7");
    EXPECT_FLOAT_EQ(match.gameTimeControl.normalRunTime, 240.0f);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameStartState);
    // The controlled player is already registered as an entity but has no state machine yet, so
    // code that runs this early must not rely on one.
    EXPECT_EQ(match.m_pControlledPlayer->GetFSM(), nullptr);
    EXPECT_EQ(MatchState::Current().supportSpot.m_LeftSpots.size(), 88u);
    // Loading alone moves no match time; the logic clock advances only once frames run.
    EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime, 0.0f);
}

TEST_F(MatchTest, TheStoredServeFlagGivesTheKickOffAndThePossession) {
    for (const bool blueServes : {true, false}) {
        GameData::SaveIsMyTeamServe(blueServes);
        SoccerPitch* pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        const team_color side = blueServes ? team_color::blue : team_color::red;
        SoccerTeam* server = blueServes ? pitch->GetBlueTeam() : pitch->GetRedTeam();
        SoccerTeam* other = server->GetOpponents();
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, side);
        EXPECT_EQ(MatchState::Current().pitch.lastTouchTheSoccerTeam, side);
        EXPECT_EQ(pitch->m_dSoccerPitchData.m_pServeTeam, server);
        EXPECT_TRUE(server->GetIsServeTeam());
        // The last of the eleven starters has the ball at the kick-off, whichever side serves.
        EXPECT_EQ(server->GetControllingPlayer(), server->GetMembers()[10]);
        // The walk-on has cleared the receiver the serving side named.
        EXPECT_EQ(server->m_dSoccerTeamData.m_pReceivingPlayer, nullptr);
        EXPECT_FALSE(other->GetIsServeTeam());
        EXPECT_EQ(other->GetControllingPlayer(), nullptr);
    }
}

TEST_F(MatchTest, TheMatchTutorialIsTheFirstPhaseOnlyWhileItIsOnAndNotYetShown) {
    struct Case {
        bool tutorials;
        bool shown;
        pitch_state first;
    };
    // The fixture turns tutorials off, so each case stores both flags itself before loading.
    for (const Case c : {Case{true, false, pitch_state::GameTutorial}, Case{true, true, pitch_state::GameStartState},
                         Case{false, false, pitch_state::GameStartState}}) {
        GameData::SaveSettingTutorials(c.tutorials);
        GameData::SaveTutorialPlayingHasShown(c.shown);
        ASSERT_NE(LoadMatch(), nullptr);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, c.first) << c.tutorials << c.shown;
    }
}

TEST_F(MatchTest, OnlyAQuickPlayMatchReportsAFriendlyStart) {
    ASSERT_NE(LoadMatch(), nullptr);
    EXPECT_EQ(AnalyticsEvents(host, AndroidZandorInteract::FlurryType::friendly_start), 0);
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    ASSERT_NE(LoadMatch(), nullptr);
    // The count covers the host calls of both loads, so exactly one means that the first match
    // added none and the second reported once.
    EXPECT_EQ(AnalyticsEvents(host, AndroidZandorInteract::FlurryType::friendly_start), 1);
}

TEST_F(MatchTest, AMissingCurrentRecordFallsBackToTheTeamsInitialRecord) {
    // The capture must exist before the load, since the warning is logged while the match is being
    // built.
    engine::LogCapture log;
    GameData::SaveMyClubTeamCurrentData("");
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    // This name is in the initial record that the fixture stored for team 3, so the score was
    // filled from the fallback.
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pScoreController->BlueTeamName, "Team 3");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no current club team record"));
}

TEST_F(MatchTest, WithoutTheOpponentsRecordNoMatchIsBuiltAndNothingSteps) {
    engine::LogCapture log;
    // Replaces the record the fixture stored for team 7; the user's own team stays readable, so
    // the failure can only come from the opponent.
    GameData::SaveTeamsClubInitialData(kOpponentTeam, "");
    EXPECT_EQ(LoadMatch(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "opponent's club team record 7 cannot be read"));
    // The loop must survive a scene without a match: ten frames pass, the logic clock stays at
    // zero and no team object is found.
    RunFrames(10);
    EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime, 0.0f);
    EXPECT_EQ(engine::Scene::Find("RedTeam"), nullptr);
}

TEST_F(MatchTest, WithoutTheBallNoMatchIsBuilt) {
    engine::LogCapture log;
    // LoadMatch always loads the football scene, which has a ball, so this test registers a scene
    // of its own holding nothing but the controller.
    engine::SceneManager::Register("NoBall", [] { engine::Scene::CreateObject("SoccerPitch")->Add<SoccerPitch>(); });
    engine::SceneManager::LoadScene("NoBall");
    EXPECT_EQ(SoccerPitch::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ball"));
}

// The ids count on, so that none is given twice, but the second match's record starts fresh: its
// first phase comes from the start phase, as in a process's first match, not from the phase the
// first match was left in.
TEST_F(MatchTest, ASecondMatchCountsTheIdsOnAndStartsFromAFreshRecord) {
    SoccerPitch* first = LoadMatch();
    ASSERT_NE(first, nullptr);
    // The pitch entity comes last in the registry order, so its id stands for the end of the first
    // match's ids. It is read before the second load replaces that match.
    const int lastIdOfFirst = first->m_dSoccerPitchData.pitchEntity->ID();
    // Leaves the first match in a phase other than the start phase, so that a record carried over
    // would show up as the second match's previous state.
    first->ChangePitchState(pitch_state::GamePlaying);
    SoccerPitch* second = LoadMatch();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->GetRedTeam()->TeamEntity()->ID(), lastIdOfFirst);
    EXPECT_EQ(MatchState::Current().pitch.pitchPreviousState, pitch_state::GameStartState);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameStartState);
}

TEST_F(MatchTest, TheQualityTierDressesTheNetsAndTheShadows) {
    for (const bool high : {true, false}) {
        // The two switches are set opposite to each other, as a high or a low tier has them. They
        // outlive the test, but the fixture's constructor puts the defaults back for the next one.
        SoccerPitch::ShowBackNumber = high;
        SoccerPitch::usingSingerSurface = !high;
        SoccerPitch* pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        for (engine::Object* shadow : {pitch->ballShadow, pitch->NetLShadow, pitch->NetRShadow, pitch->shadow1,
                                       pitch->shadow2}) {
            EXPECT_EQ(shadow->ActiveSelf(), high);
        }
        // The array holds the single-surface material at 0 and the double-surface one at 1; the
        // high tier takes the second for both nets.
        const engine::Material& net = pitch->NetSingleAndDoubleSurface[high ? 1 : 0];
        EXPECT_EQ(pitch->NetLMeshRenderer->GetMaterial().colour, net.colour);
        EXPECT_EQ(pitch->NetRMeshRenderer->GetMaterial().colour, net.colour);
        const Player* footballer = pitch->GetBlueTeam()->GetMembers()[5]->Body();
        EXPECT_EQ(footballer->number->ActiveSelf(), high);
    }
}

}  // namespace
