// The end of a match through its screens, in the game's own shell over a built match: the
// game-over screen and its statistics, the prompt's quit and forfeit, the reward screen's panels,
// the rating prompt and the leave, each checked in the store.
#include <gtest/gtest.h>

#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/SystemStartSetUp.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/screens/MatchResult.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GameOver_ShowCoins.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

// Plays a league or cup match to its end through the real screens and compares the store, the
// labels and the exit taken with sums worked out by hand. SetUp fills the store and builds the
// match; a test then whistles, quits or forfeits, which applies the result straight away, and taps
// on through the reward screen. The rating prompt blocks Exit until it is answered, so a test that
// has not stored it as shown must answer it before leaving. The money checks build on the 1000
// coins and 10 points saved in SetUp.
class ResultScreensTest : public MatchShellTest {
protected:
    void SetUp() override {
        // The store is filled before the base SetUp builds the match and shell, so that whatever
        // they read on starting is already the club season with these balances.
        GameData::SaveCurrentSelectWhichGameMode(GM_Club);
        GameData::ClearClubAllScoreAndResplitGroup();
        GameData::SaveIsFirstTimeChooseLeague(false);
        GameData::SaveMySumCoins(1000);
        GameData::SaveMySumPoints(10);
        MatchShellTest::SetUp();
    }

    static std::string Text(const std::string& path) {
        engine::Object* element = Element(path);
        const engine::TextLabel* label = element != nullptr ? element->Get<engine::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "<none>";
    }
    // The rating prompt of the first reward screen ever, answered "Later".
    void AnswerTheRatingPromptLater() {
        // A failed ASSERT in this void helper ends only the helper; the calling test goes on to
        // its next line.
        ASSERT_FALSE(Tappable(kExit)) << "Exit is off while the rating prompt asks";
        EXPECT_EQ(Text("UI_GameWindow/textTitle"), "Rate");
        ASSERT_TRUE(Tap(kPromptYes));
        EXPECT_FALSE(Element("UI_GameWindow")->ActiveSelf());
    }
    // The value the analytics event was last sent with, or -1.
    int AnalyticsValue(AndroidZandorInteract::FlurryType event) const {
        // The loop does not stop at the first match, so a later event of the same type overwrites
        // an earlier one. Tests that want the value of one action clear the host's calls just
        // before it.
        int value = -1;
        for (const engine::HostCall& call : host.Calls())
            if (call.name == "SendAnalyticsEvent" && call.args[0] == static_cast<int>(event)) value = call.args[1];
        return value;
    }
    // The pause screen's Quit, then the prompt's answer.
    void PauseAndQuit() {
        // Leaves the quit prompt open: the caller decides with kPromptYes or kPromptNo.
        engine::Time::SetScale(0.0f);
        UI_GamePause_Creator::GetInstance()->Show();
        RunFrames(1);
        ASSERT_TRUE(Tap("UI_GamePause/objectNormal/bt_Quit"));
        EXPECT_EQ(Text("UI_GameWindow/textTitle"), "Quit Match");
    }
    // Makes the user's club top of the table before the season's last round.
    void BeforeTheLastRoundAsLeader() {
        // The table is read into the static array first, because saving writes it back from there;
        // without the read, the other clubs' scores would be replaced by whatever the array last
        // held.
        GameData::ReadClubModeScore();
        GameData::club_mode_Score[static_cast<size_t>(kUserTeam)] = 90;
        GameData::SaveClubModeScore();
        // With 30 rounds stored as played, the match of the test is the 31st, which closes the
        // season.
        GameData::SaveClubModePlayedSumNumber(30);
    }
};

TEST_F(ResultScreensTest, AWonLeagueMatchIsAppliedOnceAndEndsOnTheCareerScreen) {
    FinalWhistle(3, 1);
    EXPECT_EQ(GameData::ReadMySumCoins(), 1070) << "60 for the win and 5 for each goal of the margin";
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    EXPECT_EQ(GameData::ReadSumPlayGameTimes(), 1);
    EXPECT_EQ(GameData::ReadTransferFreeRefreshLeftClubNumber(), -1);
    EXPECT_EQ(Text("UI_GameOver/Statistics/Goal0"), "3");
    // Red scored once, yet its percentage is expected as 0: the test reports no shot before the
    // whistle.
    EXPECT_EQ(Text("UI_GameOver/Statistics/GoalPersent1"), "0");

    // The statistics shown again apply and credit nothing.
    screens->HandleMessage(M::UMM_Hide_GameOver, M::UMM_NULL);
    // A second credit would show here as 1140 coins and two rounds played.
    FinalWhistle(3, 1);
    EXPECT_EQ(GameData::ReadMySumCoins(), 1070);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    EXPECT_EQ(GameData::ReadSumPlayGameTimes(), 1);

    ASSERT_TRUE(Tap(kNext));
    RunFrames(1);
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::GameCoins);
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/Coins/TotalEarned"), "+70");
    AnswerTheRatingPromptLater();
    // The stored flag keeps the prompt from later reward screens, which the back key test relies
    // on.
    EXPECT_TRUE(GameData::readHasShowRate());
    ASSERT_TRUE(Tap(kExit));
    EXPECT_TRUE(LeftForTheMenus());
    EXPECT_EQ(UISceneControl::uiFirstShow, UISceneFirstShow::UI_Club);
    EXPECT_EQ(GameData::ReadMySumCoins(), 1070);
}

// Both sides' shots on target are counted alike: each shot aimed on target, and a goal whose shot
// was aimed off target (in off the post). Possession is each side's share of the time either side
// had the ball, however much of the match was dead time.
TEST_F(ResultScreensTest, TheStatisticsShowTheShotsOnTargetAndThePossessionOfTheMatch) {
    // Stopping game time keeps the running match from adding shots or possession of its own to the
    // numbers below.
    engine::Time::SetScale(0.0f);
    const MyPlayerBase& blue = *pitch->GetBlueTeam()->GetMembers()[9];
    const MyPlayerBase& red = *pitch->GetRedTeam()->GetMembers()[9];
    const float goalLine = GameRegion::pitchRightTop.z;
    // Blue aims at the positive goal line and red at the negative one. Of blue's first three shots
    // two are on target and the one at x = 6 is wide; red's go over the bar at 3.5 and just wide
    // at 3.7.
    OpenPlayEvents::Shot(blue, {1.0f, 1.0f, goalLine});
    OpenPlayEvents::Shot(blue, {-3.0f, 0.5f, goalLine});
    OpenPlayEvents::Shot(blue, {6.0f, 0.5f, goalLine});
    OpenPlayEvents::Shot(red, {0.0f, 3.5f, -goalLine});
    OpenPlayEvents::Shot(red, {3.7f, 0.5f, -goalLine});
    // The answer depends on the side's latest shot. Red's was aimed wide, so the goal itself has
    // to count, and it is the source of the 1 expected for red below.
    EXPECT_TRUE(OpenPlayEvents::GoalCountsAsShotOnTarget(*pitch->GetRedTeam())) << "in off the post";
    // Needed before the check on blue: its previous shot went wide, and a goal from that one would
    // count again. This shot is on target and brings blue to 3.
    OpenPlayEvents::Shot(blue, {0.0f, 2.0f, goalLine});
    EXPECT_FALSE(OpenPlayEvents::GoalCountsAsShotOnTarget(*pitch->GetBlueTeam())) << "its shot is counted";
    Score().AddPossessionTime(team_color::blue, 63.9f);
    Score().AddPossessionTime(team_color::red, 36.1f);
    // The clock is set well beyond the 100 s of possession: dividing by 300 would show 21 and 12.
    // Dividing by the sum gives 63.9, cut to 63, and red gets the remainder to 100, hence 37 and
    // not 36.
    MatchState::Current().clock.LogicTime = 300.0f;

    FinalWhistle(1, 1);
    EXPECT_EQ(Text("UI_GameOver/Statistics/ShootInTarget0"), "3");
    EXPECT_EQ(Text("UI_GameOver/Statistics/ShootInTarget1"), "1");
    EXPECT_EQ(Text("UI_GameOver/Statistics/Possession0"), "63");
    EXPECT_EQ(Text("UI_GameOver/Statistics/Possession1"), "37");
}

TEST_F(ResultScreensTest, TheBackKeyActsAsNextAndALaterRewardScreenShowsTheAdvert) {
    // With the prompt stored as already shown, Exit works at once.
    GameData::saveHasShowRate(true);
    FinalWhistle(0, 0);
    PressBack();
    RunFrames(1);
    ASSERT_NE(Element("UI_GameOver_ShowCoins"), nullptr);
    EXPECT_EQ(host.Count("ShowInterstitial"), 1);
    EXPECT_TRUE(Tappable(kExit));
}

TEST_F(ResultScreensTest, QuittingWhileLeadingIsANilThreeDefeatWithoutCoins) {
    Score().BlueTeamScores = 2;
    Score().RedTeamSocers = 1;
    PauseAndQuit();
    ASSERT_TRUE(Tap(kPromptNo));
    EXPECT_TRUE(Tappable("UI_GamePause/objectNormal/bt_resume")) << "No hands the pause screen back";
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);

    ASSERT_TRUE(Tap("UI_GamePause/objectNormal/bt_Quit"));
    // Drops the calls of the setup and the first prompt, so the analytics value below can only
    // come from the confirmed quit.
    host.ClearCalls();
    ASSERT_TRUE(Tap(kPromptYes));
    EXPECT_EQ(AnalyticsValue(AndroidZandorInteract::FlurryType::match_quit), 2) << "the user was leading";
    // The 2:1 lead is overwritten by the 0:3, and the reward screen opens without a tap on Next.
    EXPECT_EQ(Score().BlueTeamScores, 0);
    EXPECT_EQ(Score().RedTeamSocers, 3);
    EXPECT_TRUE(Score().isGiveUpGame);
    EXPECT_EQ(GameData::ReadMySumCoins(), 1000);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::GameCoins);
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/Coins/MyTeamScore"), "0");
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/Coins/OppTeamScore"), "3");
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/Coins/TotalEarned"), "+0");
    EXPECT_EQ(Element("UI_GamePause"), nullptr) << "the pause screen is gone";

    // A second quit of the same match applies nothing.
    EXPECT_FALSE(MatchResult::Apply(MatchEnd::Quit, Score()));
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
}

TEST_F(ResultScreensTest, TheLastRoundsChampionIsPaidAtTheFirstExitAndTheSeasonStartsAgain) {
    BeforeTheLastRoundAsLeader();
    FinalWhistle(1, 0);
    ASSERT_TRUE(Tap(kNext));
    RunFrames(1);
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::ClubGolden);
    AnswerTheRatingPromptLater();
    // A 1:0 win earns 60 and 5 for the single goal of margin. The first Exit adds the 3200 for a
    // total of 4265, and only the second one leaves.
    const int matchCoins = 1000 + 65;
    EXPECT_EQ(GameData::ReadMySumCoins(), matchCoins) << "the season's reward waits for the first Exit";
    ASSERT_TRUE(Tap(kExit));
    EXPECT_EQ(GameData::ReadMySumCoins(), matchCoins + 3200);
    EXPECT_EQ(GameData::ReadMySumPoints(), 10 + 25);
    // The club champion's reward stands in a label with a World Cup name; the path follows the
    // screen's element, not the competition.
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/ClubGolden/GameWorldCupSilverEarned"), "+3200");
    EXPECT_FALSE(LeftForTheMenus());
    ASSERT_TRUE(Tap(kExit));
    EXPECT_TRUE(LeftForTheMenus());
    EXPECT_EQ(GameData::ReadMySumCoins(), matchCoins + 3200) << "no second credit";
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);
    EXPECT_EQ(UISceneControl::uiFirstShow, UISceneFirstShow::UI_Club);
}

TEST_F(ResultScreensTest, QuittingTheLastRoundAsLeaderShowsTheChampionsPanel) {
    BeforeTheLastRoundAsLeader();
    PauseAndQuit();
    // The quit is booked as a 0:3 defeat, but the 90 points keep the club on top, so the season
    // still ends with the champion's panel.
    ASSERT_TRUE(Tap(kPromptYes));
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::ClubGolden);
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/ClubGolden/GameWorldCupSilverEarned"), "+3200");
}

TEST_F(ResultScreensTest, AForfeitInTheLastRoundShowsTheChampionTheRanking) {
    BeforeTheLastRoundAsLeader();
    engine::Time::SetScale(0.0f);
    // The type is set before the show request, so the window opens as the forfeit prompt.
    UI_GameWindow::gameWindowType = GameWindowType::FouledGameOver;
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameWindow);
    RunFrames(1);
    EXPECT_FALSE(Tappable(kPromptYes)) << "the forfeit prompt has only its middle button";
    ASSERT_TRUE(Tap(kPromptMiddle));
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::ClubRanking);
    // The ClubRanking panel has its labels under the element ClubChampions. A forfeit changes the
    // panel only: first place still shows 3200.
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/ClubChampions/textRanking"), "1");
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/ClubChampions/textEarnedMoney"), "+3200");
}

TEST_F(ResultScreensTest, ACupRunLostInTheSemiFinalEndsOnTheMainMenu) {
    // SetUp chose the club mode; the switch to the cup must come before the whistle, where the
    // result is applied.
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveWorldCupCountryCurrentProgress(Progress_4);
    FinalWhistle(0, 1);
    ASSERT_TRUE(Tap(kNext));
    RunFrames(1);
    EXPECT_EQ(UI_GameOver_ShowCoins::currentShowWindow, UI_GameOver_Show::GameWorldCupRanking);
    EXPECT_EQ(Text("UI_GameOver_ShowCoins/WorldCupRanking/LastRanking"), "Semi-final");
    AnswerTheRatingPromptLater();
    ASSERT_TRUE(Tap(kExit));
    ASSERT_TRUE(Tap(kExit));
    EXPECT_EQ(GameData::ReadMySumCoins(), 1000 + 5 + 200);
    EXPECT_EQ(GameData::ReadMySumPoints(), 10 + 1);
    EXPECT_EQ(UISceneControl::uiFirstShow, UISceneFirstShow::UI_MainMenu);
}

// A run that ends on the reward screen leaves the season's reward pending; the next start-up
// credits it once.
TEST_F(ResultScreensTest, ARewardLeftByAnEndedRunIsCreditedOnceAtTheNextStart) {
    BeforeTheLastRoundAsLeader();
    FinalWhistle(1, 0);
    // Read after the whistle, so it holds the match's 65 coins but not the 3200. No button is
    // tapped in this test: the whistle alone has to leave the reward pending in the store.
    const int coins = GameData::ReadMySumCoins();
    // Each pass reopens the store and starts up again. The first pass credits the reward; the
    // second expects the same 4265, so a pending mark that was not cleared would show as 7465.
    for (int start = 0; start < 2; ++start) {
        store.Reopen();
        engine::Scene::CreateObject("SystemStartSetUp")->Add<SystemStartSetUp>();
        RunFrames(1);
        EXPECT_EQ(GameData::ReadMySumCoins(), coins + 3200) << start;
    }
}

}  // namespace
