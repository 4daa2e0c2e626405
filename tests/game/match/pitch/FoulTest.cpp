#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;
using G = GameRegion;

// In the first half blue defends the goal at z < 0 and red the one at z > 0.
class FoulTest : public PhaseTest {
protected:
    // A sliding foul in open play, reported by the tackler.
    void Foul(MyPlayerBase* fouler, MyPlayerBase* fouled, FouledType card, const Vector3& where) {
        pitch->ChangePitchState(pitch_state::GamePlaying);
        GameFoulPara& foul = Match().m_dFoulParameter;
        foul.hasFouled = true;
        foul.foulPlayer = fouler;
        foul.beFouledPlayer = fouled;
        foul.fouledType = card;
        foul.foulTeamColor = fouler->Team()->Color();
        foul.foulPlayerPosition = where;
        foul.beFouledPlayerPosition = where;
        MessageDispatcher::GetInstance()->DispatchMsg(0, Match().pitchEntity->ID(), MessageType::Msg_SlidingFouled);
    }
    static int Bookings(const MyPlayerBase* player) {
        return player->m_dMyPlayerBaseData.m_dPlayerDataStatistics.foulNumber;
    }
    static bool InSide(SoccerTeam& team, const MyPlayerBase* player) {
        const std::vector<MyPlayerBase*>& members = team.GetMembers();
        return std::find(members.begin(), members.end(), player) != members.end();
    }
};

// A yellow card books once, a red card twice; a second booking sends the fouler off. Every foul
// counts as a foul as it is called, but only a card as a booking. Then the fouled side takes the
// free kick.
TEST_F(FoulTest, TheCardIsBookedAndASecondBookingSendsTheFoulerOff) {
    struct Case {
        FouledType card;
        int earlierBookings;
        bool sentOff;
    };
    for (const Case c : {Case{FouledType::YellowCard, 0, false}, Case{FouledType::YellowCard, 1, true},
                         Case{FouledType::RedCard, 0, true}, Case{FouledType::NoCard, 1, false}}) {
        SoccerPitch::ComputerDrivesBothSides = false;
        Reload();
        MyPlayerBase* fouler = Red().GetMembers()[5];
        MyPlayerBase* fouled = Blue().GetMembers()[8];
        fouler->m_dMyPlayerBaseData.m_dPlayerDataStatistics.foulNumber = c.earlierBookings;
        Foul(fouler, fouled, c.card, {5.0f, 0.0f, 10.0f});
        ASSERT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameFouled);
        const float whistled = MatchState::Current().clock.LogicTime;
        // The foul counts as the referee calls it, before any free kick (the end of a half may
        // take that away).
        const GoalScoresController& score = *Match().m_pScoreController;
        ASSERT_TRUE(RunUntil([&score] { return score.RedFouls == 1; }, 5)) << static_cast<int>(c.card);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GameFouled);
        ASSERT_TRUE(RunUntil(pitch_state::GameIndirectFreeKick)) << static_cast<int>(c.card);
        const int booked = c.card == FouledType::RedCard ? 2 : c.card == FouledType::YellowCard ? 1 : 0;
        EXPECT_EQ(Bookings(fouler), c.earlierBookings + booked);
        EXPECT_EQ(InSide(Red(), fouler), !c.sentOff);
        EXPECT_EQ(fouler->Body()->Owner().ActiveSelf(), !c.sentOff);
        EXPECT_EQ(score.RedFouls, 1);
        EXPECT_EQ(score.RedBookings, c.card == FouledType::NoCard ? 0 : 1);
        EXPECT_EQ(score.BlueFouls + score.BlueBookings, 0);
        EXPECT_EQ(Match().gameTimeControl.WasteTimeSumTimes, 1);
        EXPECT_FALSE(Match().m_pMainJuder->Owner().ActiveSelf());
        EXPECT_FALSE(Match().m_dFoulParameter.hasFouled);
        // Without a card the free kick follows 1 s after the whistle's first step; a card waits for
        // the main referee's sequence: at most 10 s of running, the card clip and the fall.
        const float stopped = EnteredAt(pitch_state::GameIndirectFreeKick) - whistled;
        if (c.card == FouledType::NoCard) {
            EXPECT_FLOAT_EQ(stopped, 1.0f + 2.0f * kStep);
        } else {
            EXPECT_GE(stopped, 0.3f + 0.6666667f + 1.6333333f);
            EXPECT_LT(stopped, 10.0f + 0.3f + 0.6666667f + 1.6333333f + 10.0f * kStep);
        }
        EXPECT_TRUE(Blue().GetIsServeTeam());
        EXPECT_EQ(Match().m_pServeTeam, &Blue());
        EXPECT_EQ(Blue().m_dSoccerTeamData.teamServer, fouled);
        EXPECT_EQ(Match().m_pControlledPlayer->ControlledPlayer(), fouled->Body());
        EXPECT_TRUE(Match().m_pControlledPlayer->GetFSM()->IsInState(
            MyControlPlayerStates::GameIndirectFreeKick::GetInstance()));
        EXPECT_EQ(pitch->Ball()->GetPosition(), Vector3(5.0f, 0.1f, 10.0f));
    }
}

// The fifth send-off of a side leaves it six footballers: the match freezes and the forfeit
// prompt opens, whichever side it is. A red card to a keeper sends nobody off.
TEST_F(FoulTest, ASideReducedToSixFootballersForfeitsTheMatch) {
    // The prompt as the match scene holds it, under the screen manager.
    screens->uiGameWindow = engine::Templates::Instantiate("UIPrefab/UI_GameWindow", &screens->Owner());
    ASSERT_NE(screens->uiGameWindow, nullptr);
    for (const team_color reduced : {team_color::red, team_color::blue}) {
        screens->uiGameWindow->SetActive(false);
        Reload();
        SoccerTeam& side = reduced == team_color::red ? Red() : Blue();
        for (int i = 0; i < 4; ++i) side.FoulDeletePlayer(side.GetMembers()[1]);
        ASSERT_EQ(side.MemberCount(), 7);
        Foul(side.GetMembers()[0], side.GetOpponents()->GetMembers()[6], FouledType::RedCard, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunUntil(pitch_state::GameIndirectFreeKick, 600));
        EXPECT_EQ(side.MemberCount(), 7) << "the keeper stays";
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);

        // The free kick is taken before the next foul.
        ASSERT_TRUE(RunUntil(pitch_state::GamePlaying, 600));
        Foul(side.GetMembers()[3], side.GetOpponents()->GetMembers()[6], FouledType::RedCard, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunUntil([] { return engine::Time::Scale() == 0.0f; }, 600));
        EXPECT_EQ(side.MemberCount(), 6);
        EXPECT_TRUE(AskedToShow(UI_Manage_Message::UMM_Show_GameWindow));
        EXPECT_TRUE(screens->uiGameWindow->ActiveSelf());
        EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::FouledGameOver) << "the message told the prompt";
        EXPECT_FALSE(UI_DoubleTouch_Creator::GetInstance()->IsShowing());
        EXPECT_FALSE(UI_PlayingUI_Creator::GetInstance()->IsShowing());
        ASSERT_NE(LastEvent("forfeit"), nullptr);
        EXPECT_EQ(LastEvent("forfeit")->Text("side"), MatchEventLog::SideName(reduced));
        const float frozenAt = MatchState::Current().clock.LogicTime;
        RunUntil([] { return false; }, 10);
        EXPECT_FLOAT_EQ(MatchState::Current().clock.LogicTime, frozenAt);
        engine::Time::SetScale(1.0f);
    }
}

// Inside the fouling side's own penalty area, widened as for the ball, a foul gives a penalty;
// elsewhere a free kick, moved out of a goal area onto its front line.
TEST_F(FoulTest, TheFoulsPlaceGivesAPenaltyOrTheFreeKicksAreaAndSpot) {
    using Area = DirectAndIndirectPosition;
    struct Case {
        team_color fouling;
        Vector3 at;
        pitch_state restart;
        Area area;
        Vector3 spot;
    };
    const float areaEdge = G::rightBigExclusionAreaLeftBottom.z;
    for (const Case c : {
             Case{team_color::blue, {2.0f, 0.0f, 50.0f}, pitch_state::GameIndirectFreeKick, Area::RedTeamSmallArea,
                  {2.0f, 0.1f, G::rightSmallExclusionAreaLeftBottom.z}},
             Case{team_color::red, {-2.0f, 0.0f, -50.0f}, pitch_state::GameIndirectFreeKick, Area::BlueTeamSmallArea,
                  {-2.0f, 0.1f, G::leftSmallExclusionAreaRightTop.z}},
             Case{team_color::blue, {5.0f, 0.0f, 40.0f}, pitch_state::GameIndirectFreeKick,
                  Area::RedTeamExclusionArea, {5.0f, 0.1f, 40.0f}},
             Case{team_color::red, {-5.0f, 0.0f, -10.0f}, pitch_state::GameIndirectFreeKick, Area::OtherArea,
                  {-5.0f, 0.1f, -10.0f}},
             Case{team_color::red, {5.0f, 0.0f, 40.0f}, pitch_state::GamePenalties, Area::OtherArea, {}},
             Case{team_color::red, {5.0f, 0.0f, areaEdge - 0.1f}, pitch_state::GamePenalties, Area::OtherArea, {}},
             Case{team_color::red, {5.0f, 0.0f, areaEdge - 0.2f}, pitch_state::GameIndirectFreeKick, Area::OtherArea,
                  {5.0f, 0.1f, areaEdge - 0.2f}},
         }) {
        Reload();
        SoccerTeam& fouling = c.fouling == team_color::red ? Red() : Blue();
        Foul(fouling.GetMembers()[4], fouling.GetOpponents()->GetMembers()[7], FouledType::NoCard, c.at);
        ASSERT_TRUE(RunUntil([] {
            return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameIndirectFreeKick ||
                   MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePenalties;
        }));
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, c.restart) << c.at.x << " " << c.at.z;
        if (c.restart != pitch_state::GameIndirectFreeKick) continue;
        EXPECT_EQ(Match().m_dFoulParameter.kickArea, c.area) << c.at.x << " " << c.at.z;
        EXPECT_EQ(pitch->Ball()->GetPosition(), c.spot) << c.at.x << " " << c.at.z;
    }
}

}  // namespace
