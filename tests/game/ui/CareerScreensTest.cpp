// The career hub, the league table, the training hint, the fixture grid and the World Cup's group
// table and bracket, shown through their creators in the shell: the requests their buttons send,
// what they show of the stored league and cup, and, on a TV box, the lists following the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ResourcesName.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_Career.h"
#include "game/ui/screens/UI_CareerStandingList.h"
#include "game/ui/screens/UI_Club_HintsShouldTraning.h"
#include "game/ui/screens/UI_Fixture.h"
#include "game/ui/screens/UI_FixtureItem.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_Fixture_IJC.h"
#include "game/ui/screens/UI_GroupStage.h"
#include "game/ui/screens/UI_GroupStageAll.h"
#include "game/ui/screens/UI_Standing.h"
#include "game/ui/screens/UI_StandingItem.h"
#include "game/ui/screens/UI_StandingItemList.h"
#include "game/ui/screens/UI_Standing_IJC.h"
#include "game/ui/screens/UI_TeamManagementEffectManage.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/CareerFixture.h"
#include "tests/game/ui/ScreenRequestsFixture.h"

namespace {

using M = UI_Manage_Message;
using Request = std::pair<M, M>;
using namespace careertest;

std::string Text(const engine::TextLabel* label) { return label != nullptr ? label->Text() : "<none>"; }
// Null counts as inactive, so a true result also proves that the object exists, while a false one
// covers both hidden and absent.
bool Active(const engine::Object* object) { return object != nullptr && object->ActiveSelf(); }
bool Active(const engine::ScreenTexture* texture) { return texture != nullptr && texture->Owner().ActiveSelf(); }

// Each test starts from a fresh league season with the tutorials off. A test then stores the
// league or cup state it needs, shows a screen by its message and reads the screen's public
// members; the World Cup tests call StartCup, which moves the game mode from club to country.
class CareerScreensTest : public ScreenRequestsTest {
protected:
    void SetUp() override {
        ScreenRequestsTest::SetUp();
        StartSeason();
        // With the tutorials on, the first visit to the career screen disables its buttons, which
        // would stop the taps and key presses of the other tests.
        GameData::SaveSettingTutorials(false);
    }

    // A generator of its own with a fixed seed, passed to PlayRound, so the results drawn for a
    // round repeat from run to run.
    engine::Random random{2024};
};

TEST_F(CareerScreensTest, EachButtonAndTheBackKeyGoWhereTheirScreensTableSays) {
    // The getters are run when a case needs its button, not while the table is being built, so
    // GetInstance is asked once the screen of that case is due.
    const auto career = [] { return UI_Career::GetInstance(); };
    const auto group = [] { return UI_GroupStage::GetInstance(); };
    const auto bracket = [] { return UI_GroupStageAll::GetInstance(); };
    const auto hint = [] { return UI_Club_HintsShouldTraning::GetInstance(); };
    // The bracket's Back depends on the stage: in the groups it returns to the group table, in the
    // knockouts to the main menu. These two steps store the stage for the cases that name them.
    const auto knockouts = [] { StoreBracket(Progress_16); };
    const auto groups = [] { GameData::SaveWorldCupCountryCurrentProgress(Progress_32); };
    // A case holds its name, the message that shows the screen, the button to tap (an empty getter
    // stands for the back key), the expected pair of hide and show messages and, where the stage
    // matters, a step that stores it.
    const std::vector<ButtonCase> cases = {
        {"career Back", M::UMM_Show_UICareer, [&] { return career()->bt_Back; }, {M::UMM_Hide_UICareer, M::UMM_Show_UIMainMenu}},
        {"career back key", M::UMM_Show_UICareer, {}, {M::UMM_Hide_UICareer, M::UMM_Show_UIMainMenu}},
        {"career Team Management", M::UMM_Show_UICareer, [&] { return career()->bt_TeamManagement; },
         {M::UMM_Hide_UICareer, M::UMM_Show_UITeamManagement}},
        {"career Next", M::UMM_Show_UICareer, [&] { return career()->bt_Next; }, {M::UMM_Hide_UICareer, M::UMM_Show_UIChooseKits}},
        {"career table", M::UMM_Show_UICareer, [&] { return career()->bt_Standing; }, {M::UMM_Hide_UICareer, M::UMM_Show_UIStanding}},
        {"career fixtures", M::UMM_Show_UICareer, [&] { return career()->bt_Fixtures; }, {M::UMM_Hide_UICareer, M::UMM_Show_Fixtures}},
        {"table Back", M::UMM_Show_UIStanding, [] { return UI_Standing::GetInstance()->bt_Back; },
         {M::UMM_Hide_UIStanding, M::UMM_Show_UICareer}},
        {"table back key", M::UMM_Show_UIStanding, {}, {M::UMM_Hide_UIStanding, M::UMM_Show_UICareer}},
        {"fixtures Back", M::UMM_Show_Fixtures, [] { return UI_Fixture::GetInstance()->bt_Back; },
         {M::UMM_Hide_Fixtures, M::UMM_Show_UICareer}},
        {"fixtures back key", M::UMM_Show_Fixtures, {}, {M::UMM_Hide_Fixtures, M::UMM_Show_UICareer}},
        {"hint Cancel", M::UMM_Show_Club_HintsShouldTraning, [&] { return hint()->bt_Cancel; },
         {M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_UICareer}},
        {"hint back key", M::UMM_Show_Club_HintsShouldTraning, {}, {M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_UICareer}},
        {"hint Store", M::UMM_Show_Club_HintsShouldTraning, [&] { return hint()->bt_Store; },
         {M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_Store}},
        {"hint Transfers", M::UMM_Show_Club_HintsShouldTraning, [&] { return hint()->bt_Transfer; },
         {M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_Transfers}},
        {"group Back", M::UMM_Show_GroupStage, [&] { return group()->bt_Back; }, {M::UMM_Hide_GroupStage, M::UMM_Show_UIMainMenu}},
        {"group back key", M::UMM_Show_GroupStage, {}, {M::UMM_Hide_GroupStage, M::UMM_Show_UIMainMenu}},
        {"group Next", M::UMM_Show_GroupStage, [&] { return group()->bt_Next; }, {M::UMM_Hide_GroupStage, M::UMM_Show_UIChooseKits}},
        {"bracket Back in the groups", M::UMM_Show_GroupStageAll, [&] { return bracket()->bt_Back; },
         {M::UMM_Hide_GroupStageAll, M::UMM_Show_GroupStage}, groups},
        {"bracket back key in the knockouts", M::UMM_Show_GroupStageAll, {}, {M::UMM_Hide_GroupStageAll, M::UMM_Show_UIMainMenu},
         knockouts},
        {"bracket Back in the knockouts", M::UMM_Show_GroupStageAll, [&] { return bracket()->bt_Back; },
         {M::UMM_Hide_GroupStageAll, M::UMM_Show_UIMainMenu}, knockouts},
        {"bracket Next", M::UMM_Show_GroupStageAll, [&] { return bracket()->bt_Next; },
         {M::UMM_Hide_GroupStageAll, M::UMM_Show_UIChooseKits}, knockouts},
    };
    // Slot 5 is also the place of country 5, so the swap changes nothing and the draw stays 0 to
    // 31. The stage starts at Progress_32, and the later bracket cases move it on.
    StartCup(kUserCountry, {0, 0, 0, 0});
    ExpectRequests(cases);
}

TEST_F(CareerScreensTest, TheHintSetsTheStoresAndTheTransfersCallerBeforeOpeningThem) {
    // All three statics start at values other than the ones the hint should set, so a tap that
    // leaves them alone cannot pass.
    UI_Store::whichCall = WhichUIShowStore::UI_MainMenu;
    UI_Store::currentWindow = StoreShowWhich::Gold;
    UI_Transfers::whitchCallMe = WhichCallTransfer::TeamManager;
    Show(M::UMM_Show_Club_HintsShouldTraning);
    Tap(UI_Club_HintsShouldTraning::GetInstance()->bt_Store);
    EXPECT_EQ(UI_Store::whichCall, WhichUIShowStore::UI_Career);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Training);
    // The Store button must leave the caller of the transfers as it was; only the second tap, on
    // Transfers, may change it.
    EXPECT_EQ(UI_Transfers::whitchCallMe, WhichCallTransfer::TeamManager);
    // The hint is closed by hand with no screen to follow, so that the second half begins with a
    // newly shown hint.
    screens->HandleMessage(M::UMM_Hide_Club_HintsShouldTraning, M::UMM_NULL);
    Show(M::UMM_Show_Club_HintsShouldTraning);
    Tap(UI_Club_HintsShouldTraning::GetInstance()->bt_Transfer);
    EXPECT_EQ(UI_Transfers::whitchCallMe, WhichCallTransfer::Career);
}

// The extract's rows: positions shown and the user's row.
struct ExtractCase {
    int userPosition;  // 0 = top
    // The labels count from 1 while userPosition counts from 0, so position 9 is labelled "10".
    std::vector<std::string> positions;
    // Row 0 to 4 within the extract, not a position in the table.
    int userRow;
};

TEST_F(CareerScreensTest, TheExtractStandsAroundTheUsersPosition) {
    // The user stands in the middle row where the table allows it. Position 9 starts the extract
    // at 7, labelled "8", with the user in row 2. Position 30 would start at 28, but five rows
    // have to end at 31, so the start stays at 27 and the user moves down to row 3; position 31
    // takes row 4. At the top the start stays at 0 in the same way.
    const std::vector<ExtractCase> cases = {
        {0, {"1", "2", "3", "4", "5"}, 0},      {1, {"1", "2", "3", "4", "5"}, 1},
        {9, {"8", "9", "10", "11", "12"}, 2},   {30, {"28", "29", "30", "31", "32"}, 3},
        {31, {"28", "29", "30", "31", "32"}, 4},
    };
    for (const ExtractCase& c : cases) {
        SCOPED_TRACE("user at position " + std::to_string(c.userPosition + 1));
        StoreUserAt(c.userPosition);
        Show(M::UMM_Show_UICareer);
        const auto& rows = UI_Career::GetInstance()->uiCareerStandingList->uiStandingItems;
        // An assertion that ends the test, since the loop below indexes rows 0 to 4 without a
        // check.
        ASSERT_EQ(rows.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Text(rows[i]->textRanking), c.positions[i]) << "row " << i;
            EXPECT_EQ(Active(rows[i]->objectMyTeamBack), i == c.userRow) << "row " << i;
            EXPECT_EQ(Active(rows[i]->objectBackground), i % 2 == 1) << "the stripe on every second row, row " << i;
        }
        // Ties the highlighted row to the club itself: the checks above would also pass if the
        // marks were right and the names shifted.
        EXPECT_EQ(Text(rows[c.userRow]->textTeamName), ResourcesName::ClubFlagString[kUserClub]);
        // The extract is closed before the next position is stored, so each pass shows the screen
        // anew.
        screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_NULL);
        Frames(1);
    }
}

TEST_F(CareerScreensTest, TheExtractShowsPointsAndMovementOfTheStoredTable) {
    StoreUserAt(9);
    // Rows 0 to 4 show positions 8 to 12: the club 8th climbed from 10th, the user (10th) fell
    // from 8th, the club 9th did not move.
    const int climber = GameData::club_mode_current_ranking[7];
    // The last ranking is indexed by club and holds positions from 0, so 9 means 10th; the current
    // ranking used for the climber goes the other way, from position to club. Moving from 9 to 7
    // is a climb of two places.
    GameData::club_mode_team_last_ranking[climber] = 9;
    GameData::club_mode_team_last_ranking[kUserClub] = 7;
    GameData::SaveClubModeLastRanking();
    // Wins and draws are all that is stored for the climber, and the 14 points expected below
    // follow from them: 4 x 3 + 2.
    GameData::club_mode_W[climber] = 4;
    GameData::club_mode_D[climber] = 2;
    GameData::SaveClubModeW();
    GameData::SaveClubModeD();
    Show(M::UMM_Show_UICareer);
    const auto& rows = UI_Career::GetInstance()->uiCareerStandingList->uiStandingItems;
    EXPECT_EQ(Text(rows[0]->textTeamName), ResourcesName::ClubFlagString[climber]);
    EXPECT_TRUE(Active(rows[0]->objectGUIUp) && !Active(rows[0]->objectGUIDown));
    // The number is the distance without a sign, 9 - 7 here and again 2 for the user's fall; the
    // arrow alone tells the direction.
    EXPECT_EQ(Text(rows[0]->textRankingLittle), "2");
    EXPECT_EQ(Text(rows[0]->textPoints), "14");
    EXPECT_FALSE(Active(rows[1]->objectGUIUp) || Active(rows[1]->objectGUIDown));
    // A club that kept its place shows no number at all rather than "0".
    EXPECT_EQ(Text(rows[1]->textRankingLittle), "");
    EXPECT_TRUE(Active(rows[2]->objectGUIDown) && !Active(rows[2]->objectGUIUp));
    EXPECT_EQ(Text(rows[2]->textRankingLittle), "2");
}

// The coming round and its clubs, home first, over a season: round 1 at the start, round r + 1
// after r rounds, round 31 after 30, and round 1 again when the stored count is a whole season.
TEST_F(CareerScreensTest, TheComingRoundShowsItsHomeClubFirst) {
    for (const int played : {0, 1, 30, 31}) {
        SCOPED_TRACE(std::to_string(played) + " rounds played");
        GameData::SaveClubModePlayedSumNumber(played);
        const int round = played % 31 + 1;
        // The flags are read before one is changed, because the save writes the array and the
        // other rounds should keep what the draw gave them.
        GameData::ReadClubWeIsHomeField();
        // Home for 0 and 30 rounds played, away for 1 and 31. Round 1 therefore comes up twice,
        // first at home and then, after a whole season, away.
        GameData::Club_We_Is_Home_Field[round] = played % 2 == 0;
        GameData::SaveClubWeIsHomeField();
        Show(M::UMM_Show_UICareer);
        const UI_Career& career = *UI_Career::GetInstance();
        EXPECT_EQ(Text(career.RoundNumber), std::to_string(round));
        const std::string& user = ResourcesName::ClubFlagString[kUserClub];
        // Club_Team_Group is indexed by the round counted from 1, like the home flags, and holds
        // the opponent's club number.
        const std::string& opponent = ResourcesName::ClubFlagString[GameData::Club_Team_Group[round]];
        const bool home = played % 2 == 0;
        EXPECT_EQ(Text(career.TeamName1), home ? user : opponent);
        EXPECT_EQ(Text(career.TeamName2), home ? opponent : user);
        // The first argument picks the kind of flag: false for clubs here, true for countries in
        // the World Cup tests.
        EXPECT_EQ(career.TeamFlag1->Texture(), TeamPictures::Flag(false, home ? kUserClub : GameData::Club_Team_Group[round]));
        screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_NULL);
        Frames(1);
    }
}

TEST_F(CareerScreensTest, TheExclamationMarkShowsWhileAFreeRefreshWaits) {
    // The mark depends on the count having run out, not on its being exactly 0, so -1 shows it
    // too; with 3 matches left it stays hidden.
    for (const auto& [left, shown] : {std::pair{0, true}, std::pair{-1, true}, std::pair{3, false}}) {
        GameData::SaveTransferFreeRefreshLeftClubNumber(left);
        Show(M::UMM_Show_UICareer);
        EXPECT_EQ(Active(UI_Career::GetInstance()->guiTextureGanTan), shown) << left << " matches left";
        screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_NULL);
        Frames(1);
    }
}

TEST_F(CareerScreensTest, TheFirstVisitRunsTheThreeStepTutorialWithTheButtonsOff) {
    // Turns back on what SetUp switched off, and has to come before the screen is shown.
    GameData::SaveSettingTutorials(true);
    Show(M::UMM_Show_UICareer);
    UI_Career& career = *UI_Career::GetInstance();
    // Both the screen's own switch and the state of a button are checked, here and after the last
    // step, so that the two change together.
    EXPECT_FALSE(career.bt_Enable);
    EXPECT_EQ(career.bt_Next->buttonState, ButtonState::Disable);
    EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, 0);
    EXPECT_FLOAT_EQ(UI_Tutorial::uiTutorialParameter.guiBackAlpha, 0.72f);
    // Text 0 is already up, so two taps lead to texts 1 and 2, and the buttons stay off after
    // each. The third tap, below, closes the tutorial.
    for (const int nextText : {1, 2}) {
        const engine::Vector2 at{400.0f, 240.0f};
        // A tap takes two input frames, one for the touch and one for its release; three frames
        // are run so that both are consumed.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
        Frames(3);
        EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, nextText);
        EXPECT_FALSE(career.bt_Enable);
    }
    // The visit counts as shown after the last step is tapped away, not when the last text
    // appears.
    EXPECT_FALSE(GameData::ReadTutorialCareerHasShown());
    const engine::Vector2 at{400.0f, 240.0f};
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
    backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
    Frames(3);
    EXPECT_TRUE(GameData::ReadTutorialCareerHasShown());
    EXPECT_TRUE(career.bt_Enable);
    EXPECT_EQ(career.bt_Next->buttonState, ButtonState::Normal);
    int shows = 0;
    // Adds one for each request whose second message shows the tutorial, the first message being
    // the screen to hide.
    for (const Request& r : screens->requests) shows += r.second == M::UMM_Show_Tutorial;
    EXPECT_EQ(shows, 2) << "the first hint was shown before the requests were cleared";
    EXPECT_EQ(screens->requests.back(), (Request{M::UMM_Hide_Tutorial, M::UMM_NULL}));
}

// The light: 0.5 s after showing it starts on the top edge between -1.22 and -0.6405, runs right,
// down, left and up at 0.1 and about 0.1359 units a second, then pauses 0.8 s and starts again.
TEST_F(CareerScreensTest, TheLightRunsRoundTheTeamManagementButtonThenPauses) {
    Show(M::UMM_Show_UICareer);
    UI_TeamManagementEffectManage& light = *UI_Career::GetInstance()->uiTeamManagementEffectManage;
    // The vertical speed and the right end of the top edge are checked first, as the times of the
    // run follow from them. The top edge takes from 4 s, for a start at -0.6405, to about 9.8 s,
    // for a start at -1.22, at 0.1 units a second.
    EXPECT_NEAR(light.Yspeed, 0.1359f, 1e-4f);
    EXPECT_NEAR(light.TopArriveXpos, -0.2405f, 1e-4f);
    EXPECT_EQ(light.currentHeadPos, LineHeadPos::Null);
    // The frames run at 64 a second, so 32 of them make the 0.5 s wait.
    Frames(32);
    // The test ends here if the light has not started, since the record below takes Top as its
    // first entry.
    ASSERT_EQ(light.currentHeadPos, LineHeadPos::Top);
    EXPECT_TRUE(Active(&light.topLineEffect->Owner()));
    EXPECT_GE(light.startPostion.x, -1.22f);
    EXPECT_LE(light.startPostion.x, -0.6405f);
    std::vector<LineHeadPos> heads{LineHeadPos::Top};
    int frames = 0;
    // The cap of 120 s lets the loop end even if the light never pauses; the comparison of the
    // edges would then fail instead of the test hanging.
    while (light.currentHeadPos != LineHeadPos::Null && frames < 64 * 120) {
        Frames(1);
        ++frames;
        // Notes an edge when it differs from the last one, so the list holds the order of the
        // edges however many frames each takes.
        if (light.currentHeadPos != heads.back()) heads.push_back(light.currentHeadPos);
    }
    EXPECT_EQ(heads, (std::vector<LineHeadPos>{LineHeadPos::Top, LineHeadPos::Right, LineHeadPos::Down, LineHeadPos::Left,
                                               LineHeadPos::Null}));
    // During the pause all four segments have to be hidden, the last one included.
    for (const UI_TeamManagementEffect* segment :
         {light.topLineEffect, light.rightLineEffect, light.downLineEffect, light.leftLineEffect})
        EXPECT_FALSE(Active(&segment->Owner()));
    Frames(50);  // 0.78 s
    EXPECT_EQ(light.currentHeadPos, LineHeadPos::Null);
    // 52 frames since the light stopped are 0.8125 s, just past the pause, while the 50 above were
    // still short of it.
    Frames(2);
    EXPECT_EQ(light.currentHeadPos, LineHeadPos::Top);
}

// Three rounds through the rules: each row is the club at its stored position with its results,
// goal difference with its sign and points; the user's row highlighted, every second row striped.
TEST_F(CareerScreensTest, TheTableShowsTheStoredTableInItsOrder) {
    PlayRound(0, 3, random);
    PlayRound(2, 2, random);
    // The 1:0 lead does not count, because the round was quit. The user's goal difference is -3
    // from the 0:3, 0 from the 2:2 and -3 for the quit, which gives the -6 checked at the end.
    PlayRound(1, 0, random, false);
    Show(M::UMM_Show_UIStanding);
    const std::vector<TopToDownListItem*>& items = UI_Standing::GetInstance()->uiStandingItemList->items;
    ASSERT_EQ(items.size(), 32u);
    // Records that some row had a goal difference below zero; without one the minus sign would go
    // untested.
    bool sawNegative = false;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The list holds its rows by their base type, so each is cast back, and a row of another
        // type ends the test before it is used.
        const auto* row = dynamic_cast<const UI_StandingItem*>(items[i]);
        ASSERT_NE(row, nullptr);
        const int club = GameData::club_mode_current_ranking[i];
        const int gd = GameData::club_mode_GF[club] - GameData::club_mode_GA[club];
        sawNegative = sawNegative || gd < 0;
        EXPECT_EQ(Text(row->textRanking), std::to_string(i + 1));
        EXPECT_EQ(Text(row->textTeamName), ResourcesName::ClubFlagString[club]);
        // The three columns are compared as one string, such as "012" for no win, one draw and two
        // defeats. After three rounds no count exceeds 3, so each is one digit and the columns
        // cannot run into each other.
        EXPECT_EQ(Text(row->textW) + Text(row->textD) + Text(row->textL),
                  std::to_string(GameData::club_mode_W[club]) + std::to_string(GameData::club_mode_D[club]) +
                      std::to_string(GameData::club_mode_L[club]));
        EXPECT_EQ(Text(row->textGD), std::to_string(gd));
        EXPECT_EQ(Text(row->textPoints), std::to_string(GameData::club_mode_Score[club]));
        EXPECT_EQ(row->ShowMyTeamBack, club == kUserClub);
        // The stripes fall on the even rows here, unlike the extract on the career screen, where
        // they fall on the odd ones.
        EXPECT_EQ(row->showBackground, i % 2 == 0);
        // Rows hang 0.18 apart below the first, so row 31 stands at -5.58.
        EXPECT_NEAR(row->GetTransform().LocalPosition().y, -0.18f * static_cast<float>(i), 1e-5f);
    }
    EXPECT_TRUE(sawNegative) << "the user lost 0:3";
    // This array goes from club to position, the reverse of the one used in the loop, and so finds
    // the user's row without a search.
    const int userRow = GameData::club_mode_team_current_ranking[kUserClub];
    EXPECT_EQ(Text(dynamic_cast<UI_StandingItem*>(items[static_cast<size_t>(userRow)])->textGD), "-6") << "0:3, 2:2 and a quit";
}

TEST_F(CareerScreensTest, ANewSeasonsTableIsAllNoughtsInClubOrderWithoutMarks) {
    Show(M::UMM_Show_UIStanding);
    const std::vector<TopToDownListItem*>& items = UI_Standing::GetInstance()->uiStandingItemList->items;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto* row = dynamic_cast<const UI_StandingItem*>(items[i]);
        // With nothing played the clubs stand by number, so row i holds club i.
        EXPECT_EQ(Text(row->textTeamName), ResourcesName::ClubFlagString[i]);
        // Five columns joined, each a single "0"; a sign before the goal difference or an empty
        // column would change the string.
        EXPECT_EQ(Text(row->textW) + Text(row->textD) + Text(row->textL) + Text(row->textGD) + Text(row->textPoints), "00000");
        EXPECT_EQ(row->showUpDown, ShowRankingUpDown::ShowNull);
    }
}

// After three rounds the first three cells show the scores home side first, the rest "-".
TEST_F(CareerScreensTest, TheFixturesShowPlayedScoresHomeFirstAndDashesAhead) {
    // Rounds 1 and 2 are fixed as home and away so that both orders are covered whatever the draw
    // gave; round 3 keeps its drawn side. The rounds are played after the save.
    GameData::ReadClubWeIsHomeField();
    GameData::Club_We_Is_Home_Field[1] = true;
    GameData::Club_We_Is_Home_Field[2] = false;
    GameData::SaveClubWeIsHomeField();
    PlayRound(3, 1, random);
    PlayRound(3, 1, random);
    // A quit while leading 2:0, which has to appear as a 0:3 defeat.
    PlayRound(2, 0, random, false);
    Show(M::UMM_Show_Fixtures);
    const std::vector<TopToDownListItem*>& cells = UI_Fixture::GetInstance()->uiFixtureList->items;
    ASSERT_EQ(cells.size(), 31u);
    // Takes the round counted from 1, as shown on the cell, and turns it into the list's index
    // from 0.
    const auto cell = [&](int round) { return dynamic_cast<const UI_FixtureItem*>(cells[static_cast<size_t>(round - 1)]); };
    const auto score = [](const UI_FixtureItem* c) { return Text(c->guiTextScore1) + ":" + Text(c->guiTextScore2); };
    EXPECT_EQ(score(cell(1)), "3:1");
    EXPECT_EQ(Text(cell(1)->guiTextName1), ResourcesName::ClubFlagString[kUserClub]);
    EXPECT_EQ(score(cell(2)), "1:3") << "away: the opponent's goals first";
    EXPECT_EQ(Text(cell(2)->guiTextName2), ResourcesName::ClubFlagString[kUserClub]);
    EXPECT_EQ(Text(cell(2)->guiTextName1), ResourcesName::ClubFlagString[GameData::Club_Team_Group[2]]);
    // The side of round 3 was left to the draw, so the expected text follows it: the defeat reads
    // 0:3 at home and 3:0 away.
    const bool thirdAtHome = GameData::Club_We_Is_Home_Field[3];
    EXPECT_EQ(score(cell(3)), thirdAtHome ? "0:3" : "3:0") << "the quit counts 0:3";
    for (int round = 4; round <= 31; ++round) EXPECT_EQ(score(cell(round)), "-:-") << "round " << round;
    for (int round = 1; round <= 31; ++round) {
        EXPECT_EQ(Text(cell(round)->guiRoundNumber), std::to_string(round));
        const engine::Vector3 at = cell(round)->GetTransform().LocalPosition();
        // Four cells to a row, 0.25 apart across and 0.47 down. Round 31 has index 30, which is
        // column 2 of row 7, so it stands at 0.5 and -3.29.
        EXPECT_NEAR(at.x, 0.25f * static_cast<float>((round - 1) % 4), 1e-5f);
        EXPECT_NEAR(at.y, -0.47f * static_cast<float>((round - 1) / 4), 1e-5f);
    }
    screens->HandleMessage(M::UMM_Hide_Fixtures, M::UMM_NULL);
    Frames(1);

    // A whole season's count reads as none played; a damaged one too, with a warning.
    for (const int stored : {31, 40}) {
        // The results of the three rounds are not cleared here, so cell 1, which read 3:1 above,
        // has to turn to dashes because of the count alone.
        GameData::SaveClubModePlayedSumNumber(stored);
        // Created before the screen is shown, so that it catches a warning logged while the count
        // is read, and made anew for each count.
        const engine::LogCapture log;
        Show(M::UMM_Show_Fixtures);
        EXPECT_EQ(score(dynamic_cast<const UI_FixtureItem*>(UI_Fixture::GetInstance()->uiFixtureList->items[0])), "-:-");
        // 31 is a proper value at the end of a season and must stay quiet; 40 is out of range and
        // must be logged.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "rounds played is outside"), stored == 40);
        screens->HandleMessage(M::UMM_Hide_Fixtures, M::UMM_NULL);
        Frames(1);
    }
}

// The group table ranks as the rules do: more points first, then the user, then the earlier slot.
struct GroupCase {
    const char* name;
    int userSlot;
    // Points by place within the group, so entry k belongs to slot userSlot / 4 * 4 + k.
    std::array<int, 4> points;
    // Slots of the whole draw, 0 to 31, unlike the points above, which count from the start of the
    // group.
    std::array<int, 4> slotsInOrder;  // slots of the user's group, ranked
};

TEST_F(CareerScreensTest, TheGroupTableRanksAsTheRulesRank) {
    // In group H the points 3, 0, 7 and 2 belong to slots 28 to 31, which ranks them 30, 28, 31,
    // 29 with the user third. In the fourth case the user has the fewest points and comes last, so
    // being the user helps only between level countries.
    const std::vector<GroupCase> cases = {
        {"level on 6, the user first", 0, {6, 6, 6, 0}, {0, 1, 2, 3}},
        {"level on 6, the user in slot 2 first", 2, {6, 6, 6, 0}, {2, 0, 1, 3}},
        {"9, 3, 3, 0, the user second", 2, {9, 3, 3, 0}, {0, 2, 1, 3}},
        {"level countries keep draw order", 12, {1, 4, 4, 4}, {13, 14, 15, 12}},
        {"group H", 31, {3, 0, 7, 2}, {30, 28, 31, 29}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // StartCup lays the draw out afresh, so the swap of one case does not carry over into the
        // next.
        StartCup(c.userSlot, c.points);
        Show(M::UMM_Show_GroupStage);
        const UI_GroupStage& table = *UI_GroupStage::GetInstance();
        // Four slots to a group: slot 12 gives picture 3 and slot 31 picture 7, the last.
        EXPECT_EQ(table.guiGroup->Texture(), table.groupA_H[static_cast<size_t>(c.userSlot / 4)]->Texture());
        for (int k = 0; k < 4; ++k) {
            const int slot = c.slotsInOrder[static_cast<size_t>(k)];
            // A slot is not a country number: with the user in slot 2, that slot holds country 5
            // and slot 5 holds country 2.
            const int country = GameData::world_cup_group_32[static_cast<size_t>(slot)];
            EXPECT_EQ(Text(table.ItemRankingText[k]), std::to_string(k + 1));
            EXPECT_EQ(Text(table.ItemCountryName[k]), ResourcesName::CountryFlagString[country]) << "rank " << k + 1;
            // The remainder leads from a slot of the draw back to its entry in the points: slot 30
            // gives entry 2, the 7 of group H.
            EXPECT_EQ(Text(table.ItemCountryCoins[k]), std::to_string(c.points[static_cast<size_t>(slot % 4)]));
            EXPECT_EQ(table.ItemCountryFlag[k]->Texture(), TeamPictures::Flag(true, country));
            EXPECT_EQ(Active(table.ItemBackGround[k]), slot == c.userSlot) << "rank " << k + 1;
        }
        screens->HandleMessage(M::UMM_Hide_GroupStage, M::UMM_NULL);
        Frames(1);
    }
}

// The bracket by stage: the rounds reached show their flags, each match of the round before one
// line on its winner's side, the final the finalists' codes and the versus mark.
TEST_F(CareerScreensTest, TheBracketShowsTheRoundsReachedWithLinesOnTheWinnersSide) {
    StartCup(kUserCountry, {0, 0, 0, 0});
    // Read from the lowest bit, this sends 1, 2, 4, 7, 8, 11, 13 and 14 to the quarter-finals,
    // then 2, 4, 8 and 14 to the semi-finals, then 4 and 8 to the final. Wins of first and second
    // entries are mixed, so lines fixed to one side would fail.
    const unsigned mask = 0b10'0110'1001'0110u;
    // The loop and the comparisons below rely on the stages rising in the order of play, from
    // Progress_32 to Progress_2.
    for (int stage = Progress_32; stage <= Progress_2; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Every round is stored at every stage, even those not yet reached. What hides a later
        // round therefore has to be the stage, not an empty list.
        StoreBracket(stage, mask);
        Show(M::UMM_Show_GroupStageAll);
        const UI_GroupStageAll& bracket = *UI_GroupStageAll::GetInstance();
        const auto expectRound = [&](const UI_GroupStageAll::Textures& flags, std::span<const int> round, bool reached) {
            // A wrong size leaves this lambda alone, before the indexing; the rest of the test
            // still runs.
            ASSERT_EQ(flags.size(), round.size());
            for (size_t i = 0; i < flags.size(); ++i) {
                EXPECT_EQ(Active(flags[i]), reached) << "flag " << i << " of " << flags.size();
                // The picture of a hidden flag is left unchecked, as it is not on view.
                if (reached) {
                    EXPECT_EQ(flags[i]->Texture(), TeamPictures::Flag(true, round[i]));
                }
            }
        };
        const auto expectLines = [&](const UI_GroupStageAll::Textures& lines, std::span<const int> before,
                                     std::span<const int> round, bool reached) {
            for (size_t k = 0; k < round.size(); ++k) {
                const bool first = before[2 * k] == round[k];
                EXPECT_EQ(Active(lines[2 * k]), reached && first) << "line " << 2 * k << " of " << lines.size();
                EXPECT_EQ(Active(lines[2 * k + 1]), reached && !first) << "line " << 2 * k + 1 << " of " << lines.size();
            }
        };
        expectRound(bracket.groupstage16Flag, GameData::world_cup_group_16, stage >= Progress_16);
        expectRound(bracket.groupstage8Flag, GameData::world_cup_group_8, stage >= Progress_8);
        expectRound(bracket.groupstage4Flag, GameData::world_cup_group_4, stage >= Progress_4);
        expectRound(bracket.groupstage2Flag, GameData::world_cup_group_2, stage >= Progress_2);
        // Lines appear one stage after the flags they start from, since a match needs a result
        // first: at Progress_16 the sixteen flags stand without lines.
        expectLines(bracket.groupstage16BordLine, GameData::world_cup_group_16, GameData::world_cup_group_8, stage >= Progress_8);
        expectLines(bracket.groupstage8BordLine, GameData::world_cup_group_8, GameData::world_cup_group_4, stage >= Progress_4);
        expectLines(bracket.groupstage4BordLine, GameData::world_cup_group_4, GameData::world_cup_group_2, stage >= Progress_2);
        const bool final = stage == Progress_2;
        EXPECT_EQ(Active(bracket.guiVS), final);
        EXPECT_EQ(Active(&bracket.UpLeftTeamName->Owner()), final);
        if (final) {
            // The left side takes entry 0 of the final, country 4 with this mask, and the right
            // side entry 1, country 8.
            EXPECT_EQ(Text(bracket.UpLeftTeamName), ResourcesName::CountryNameShortening[GameData::world_cup_group_2[0]]);
            EXPECT_EQ(Text(bracket.UpRightTeamName), ResourcesName::CountryNameShortening[GameData::world_cup_group_2[1]]);
            EXPECT_EQ(bracket.UpRightTeamFlag->Texture(), TeamPictures::Flag(true, GameData::world_cup_group_2[1]));
        }
        screens->HandleMessage(M::UMM_Hide_GroupStageAll, M::UMM_NULL);
        Frames(1);
    }
}

// On a TV box the table's rows and the fixture grid's cells get nodes of their own, and moving
// the focus onto one scrolls its list on real time until it stands in the window.
TEST_F(CareerScreensTest, OnATvBoxBothListsFollowTheFocus) {
    // Set before the screen is shown, as the nodes are looked up straight after that.
    AndroidZandorInteract::IsTVModeGame = true;
    Show(M::UMM_Show_UIStanding);
    UI_Standing& table = *UI_Standing::GetInstance();
    UI_Standing_IJC& tableFocus = *table.uiStandingIJC;
    const InputJoystickButtonContainerList& rows = *tableFocus.IJBCL->buttonLists[0];
    ASSERT_EQ(rows.buttonNodes.size(), 32u);
    const auto* row7 = dynamic_cast<const UI_StandingItem*>(table.uiStandingItemList->items[7]);
    EXPECT_EQ(rows.buttonNodes[7]->MainTexture, row7->guiBKForInputJoystick);
    // A row's node takes the focus for scrolling but has no button to press.
    EXPECT_EQ(rows.buttonNodes[7]->button, nullptr);
    EXPECT_EQ(tableFocus.IJBCL->GetCurrentFocusButtonNode(), tableFocus.startFocusNode);
    // Up from Back lands on the row nearest it, 7th, below the window: the table climbs until the
    // row stands at -0.815.
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::W));
    Frames(1);
    // With the frame above this makes 64 frames, one second, while the scroll of 0.265 at 2 units
    // a second needs about 0.13 s.
    Frames(63);
    // Turns the focused node into its row index; 6 is the 7th row.
    const auto focused = std::find(rows.buttonNodes.begin(), rows.buttonNodes.end(), tableFocus.IJBCL->GetCurrentFocusButtonNode());
    EXPECT_EQ(focused - rows.buttonNodes.begin(), 6);
    // Row 6 hangs at -1.08, and -1.08 + 0.265 gives the -0.815 where it should stop.
    EXPECT_NEAR(table.uiStandingItemList->Offset(), 0.265f, 1e-4f);
    for (const auto& [row, offset] : {std::pair{31, 4.76f}, std::pair{0, 0.0f}}) {
        // The focus is placed directly on the node, with no key presses, so the table can be sent
        // from one end to the other in one move.
        tableFocus.SetCurrentRunMode(*rows.buttonNodes[static_cast<size_t>(row)]);
        Frames(32);
        // After 0.5 s the list has moved 1 unit. From 0.265 towards 4.76 about 3.5 are left, and
        // on the way back 3.76, so a list that jumps to its goal fails here.
        EXPECT_GT(std::abs(table.uiStandingItemList->Offset() - offset), 1.0f) << "2 units a second: still on the way";
        // Together with the 32 frames this is 3 s; the longest move, 4.76 units, needs 2.38 s.
        Frames(160);
        EXPECT_NEAR(table.uiStandingItemList->Offset(), offset, 1e-4f) << "row " << row;
    }
    screens->HandleMessage(M::UMM_Hide_UIStanding, M::UMM_NULL);
    Frames(1);

    Show(M::UMM_Show_Fixtures);
    UI_Fixture& fixtures = *UI_Fixture::GetInstance();
    UI_Fixture_IJC& grid = *fixtures.uiFixtureIJC;
    std::vector<size_t> slots;
    for (const InputJoystickButtonContainerList* column : grid.FixtureLists->buttonLists) slots.push_back(column->buttonNodes.size());
    // 31 cells in four columns: indexes 3, 7 and so on up to 27 fill the last column, which
    // therefore has one node fewer.
    EXPECT_EQ(slots, (std::vector<size_t>{8, 8, 8, 7}));
    // Row 5 of column 2 is cell 5 x 4 + 2 = 22, which ties the column layout to the order of the
    // list.
    EXPECT_EQ(grid.FixtureLists->buttonLists[2]->buttonNodes[5]->MainTexture, fixtures.uiFixtureList->items[22]->mainChildTexture);
    // Cell 8 is in row 2, at -0.94, so an offset of 0.94 brings that row to the top. Cell 30 is in
    // row 7, at -3.29, and an offset of 2.762 leaves it at -0.528. The moves go down first and
    // then back up.
    for (const auto& [cell, offset] : {std::pair{30, 2.762f}, std::pair{8, 0.94f}, std::pair{0, 0.0f}}) {
        grid.SetCurrentRunMode(*grid.FixtureLists->buttonLists[static_cast<size_t>(cell % 4)]->buttonNodes[static_cast<size_t>(cell / 4)]);
        Frames(192);
        EXPECT_NEAR(fixtures.uiFixtureList->Offset(), offset, 1e-3f) << "cell " << cell;
    }
}

// On a TV box each screen's focus starts on its forward button (Back where it has no other),
// which the remote's A presses; the training hint builds its focus at its first frame.
TEST_F(CareerScreensTest, OnATvBoxTheRemotesAPressesTheStartButton) {
    AndroidZandorInteract::IsTVModeGame = true;
    StartCup(kUserCountry, {0, 0, 0, 0});
    // Has to follow StartCup, which sets the stage back to Progress_32; at Progress_8 the bracket
    // is in the knockouts.
    StoreBracket(Progress_8);
    // Each entry pairs the message that shows a screen with the request its start button should
    // send.
    const std::vector<std::pair<M, Request>> cases = {
        {M::UMM_Show_UICareer, {M::UMM_Hide_UICareer, M::UMM_Show_UIChooseKits}},
        {M::UMM_Show_UIStanding, {M::UMM_Hide_UIStanding, M::UMM_Show_UICareer}},
        {M::UMM_Show_Fixtures, {M::UMM_Hide_Fixtures, M::UMM_Show_UICareer}},
        {M::UMM_Show_Club_HintsShouldTraning, {M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_Store}},
        {M::UMM_Show_GroupStage, {M::UMM_Hide_GroupStage, M::UMM_Show_UIChooseKits}},
        {M::UMM_Show_GroupStageAll, {M::UMM_Hide_GroupStageAll, M::UMM_Show_UIChooseKits}},
    };
    for (const auto& [show, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(show));
        Show(show);
        // A single held frame of K is the press of the remote's A.
        backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::K));
        Frames(3);
        EXPECT_EQ(FirstRequest(), expected);
        // The first half of the expected request is the hide message of the screen under test, so
        // it also serves to close it before the next case.
        screens->HandleMessage(expected.first, M::UMM_NULL);
        Frames(1);
    }
}

}  // namespace
