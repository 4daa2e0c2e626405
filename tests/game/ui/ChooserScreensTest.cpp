// The team choosers shown through their creators in the shell: the club and country chooser in
// both looks, the all-teams grid, the quick-play selection and the kit screen. Where each button
// leads, what Next stores, the grid's pick against a drag, the random pair and the kit screen's
// sides and kits by mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/ClubModePlayers.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadConfigure.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/ResourcesName.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/TeamChoice.h"
#include "game/ui/screens/UI_ChooseClubOrCountry.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_ChooseKits.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "game/ui/screens/UI_SelectTeamsList.h"
#include "tests/game/ui/CareerFixture.h"
#include "tests/game/ui/ChoosersOwnTemplates.h"
#include "tests/game/ui/ScreenRequestsFixture.h"

namespace {

// Cases show a screen by its message, press its buttons and read two results: the hide and show
// pair the screen asked for, recorded in screens->requests, and what it stored through GameData.
// Following a request is left to the case, which calls Hide and Show itself. The start indices,
// the look and the selection's pair are statics that outlive a screen, so cases set the ones they
// depend on before showing it.
class ChooserScreensTest : public ScreenRequestsTest {
protected:
    void SetUp() override {
        // The templates are put in place before the base SetUp runs, and the stored records and
        // flags are written after it.
        choosers::UseTheChoosersOwnTemplates();
        ScreenRequestsTest::SetUp();
        ReadConfigure reader;
        FirstStart::RunIfFirstTime(reader);  // the teams' records, as "GameLoading" stores them
        GameData::SaveSettingTutorials(false);
        // With this flag set the country chooser would open the retain prompt and disable its own
        // buttons, so it is off except in the case that tests the prompt.
        GameData::SaveShouldShowHintsAtChooseChountry(false);
        UI_Manage::uiUsingUILevel = UsingUILevel::Low;  // the low chooser unless a case asks for the high one
    }

    static UI_ChooseClubOrCountry& Chooser() { return *UI_ChooseClubOrCountry::GetInstance(); }
    static UI_ChooseKits& Kits() { return *UI_ChooseKits::GetInstance(); }
};

TEST_F(ChooserScreensTest, EachButtonAndTheBackKeyLeadWhereTheirScreenSays) {
    // The getters look a screen up when the button is needed, not here: no chooser has been shown
    // yet while the table is being built.
    const auto chooser = [] { return UI_ChooseClubOrCountry::GetInstance(); };
    const auto high = [] { return UI_ChooseClubOrCountry_HighLevel::GetInstance(); };
    const auto grid = [] { return UI_ChooseClubOrCountryAll::GetInstance(); };
    const auto selection = [] { return UI_SelectTeams::GetInstance(); };
    const auto kits = [] { return UI_ChooseKits::GetInstance(); };
    // Returns the preparation for a case instead of running it, so that the mode is stored when
    // that case's turn comes. It captures m by value because the returned function outlives the
    // call.
    const auto mode = [](GameMode m) { return [m] { GameData::SaveCurrentSelectWhichGameMode(m); }; };
    const auto cup = [](WorldCupProgress stage) {
        return [stage] {
            GameData::SaveCurrentSelectWhichGameMode(GM_Country);
            GameData::SaveWorldCupCountryCurrentProgress(stage);
        };
    };
    const auto highLevel = [] { UI_Manage::uiUsingUILevel = UsingUILevel::High; };
    // A row holds its name, the message that shows the screen, the button to press, the expected
    // hide and show pair, and an optional preparation. An empty getter stands for the back key.
    // Going back from the country chooser asks for the club chooser's hide message, while its Next
    // and grid buttons use the country's own. In the cup, the kit screen's Back depends on the
    // stored progress: Progress_8 leads to GroupStageAll, the other three stages listed to
    // GroupStage.
    const std::vector<ButtonCase> cases = {
        {"club Back", M::UMM_Show_UIChooseClub, [&] { return chooser()->bt_Back; }, {M::UMM_Hide_UIChooseClub, M::UMM_Show_UIMainMenu}},
        {"country back key", M::UMM_Show_UIChooseCountry, {}, {M::UMM_Hide_UIChooseClub, M::UMM_Show_UIMainMenu}},
        {"club grid", M::UMM_Show_UIChooseClub, [&] { return chooser()->bt_ClubOrCountry; },
         {M::UMM_Hide_UIChooseClub, M::UMM_Show_UIChooseClubAll}},
        {"country grid", M::UMM_Show_UIChooseCountry, [&] { return chooser()->bt_ClubOrCountry; },
         {M::UMM_Hide_UIChooseCountry, M::UMM_Show_UIChooseCountryAll}},
        {"country Next", M::UMM_Show_UIChooseCountry, [&] { return chooser()->bt_Next; },
         {M::UMM_Hide_UIChooseCountry, M::UMM_Show_GroupStage}},
        {"high club Next", M::UMM_Show_UIChooseClub, [&] { return high()->bt_Next; }, {M::UMM_Hide_UIChooseClub, M::UMM_Show_UICareer},
         highLevel},
        {"high country grid", M::UMM_Show_UIChooseCountry, [&] { return high()->bt_ClubOrCountry; },
         {M::UMM_Hide_UIChooseCountry, M::UMM_Show_UIChooseCountryAll}, highLevel},
        {"club grid Back", M::UMM_Show_UIChooseClubAll, [&] { return grid()->bt_Back; },
         {M::UMM_Hide_UIChooseClubAll, M::UMM_Show_UIChooseClub}},
        {"country grid back key", M::UMM_Show_UIChooseCountryAll, {}, {M::UMM_Hide_UIChooseCountryAll, M::UMM_Show_UIChooseCountry}},
        {"left grid Back", M::UMM_Show_UIChooseSelectLeftTeamAll, [&] { return grid()->bt_Back; },
         {M::UMM_Hide_UIChooseSelectLeftTeamAll, M::UMM_Show_SelectTeams}},
        {"right grid Back", M::UMM_Show_UIChooseSelectRightTeamAll, [&] { return grid()->bt_Back; },
         {M::UMM_Hide_UIChooseSelectRightTeamAll, M::UMM_Show_SelectTeams}},
        {"selection Back", M::UMM_Show_SelectTeams, [&] { return selection()->bt_Back; }, {M::UMM_Hide_SelectTeams, M::UMM_Show_UIMainMenu}},
        {"selection back key", M::UMM_Show_SelectTeams, {}, {M::UMM_Hide_SelectTeams, M::UMM_Show_UIMainMenu}},
        {"selection Next", M::UMM_Show_SelectTeams, [&] { return selection()->bt_Next; }, {M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseKits}},
        {"selection left grid", M::UMM_Show_SelectTeams, [&] { return selection()->bt_ChooseLeftTeam; },
         {M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseSelectLeftTeamAll}},
        {"selection right grid", M::UMM_Show_SelectTeams, [&] { return selection()->bt_ChooseRightTeam; },
         {M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseSelectRightTeamAll}},
        {"kits Next", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Next; }, {M::UMM_Hide_UIChooseKits, M::UMM_Show_MySquad},
         mode(GM_Club)},
        {"kits Back in the league", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Back; },
         {M::UMM_Hide_UIChooseKits, M::UMM_Show_UICareer}, mode(GM_Club)},
        {"kits back key in a friendly", M::UMM_Show_UIChooseKits, {}, {M::UMM_Hide_UIChooseKits, M::UMM_Show_SelectTeams},
         mode(GM_QuickPlay)},
        {"kits Back in the groups", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Back; },
         {M::UMM_Hide_UIChooseKits, M::UMM_Show_GroupStage}, cup(Progress_32)},
        {"kits Back in the quarter-finals", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Back; },
         {M::UMM_Hide_UIChooseKits, M::UMM_Show_GroupStageAll}, cup(Progress_8)},
        {"kits Back after the final", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Back; },
         {M::UMM_Hide_UIChooseKits, M::UMM_Show_GroupStage}, cup(Progress_1)},
        {"kits Back out of the cup", M::UMM_Show_UIChooseKits, [&] { return kits()->bt_Back; },
         {M::UMM_Hide_UIChooseKits, M::UMM_Show_GroupStage}, cup(Progress_GameOver)},
    };
    // The season gives the league rows a club and a fixture to work with. The function passed
    // along restores the low look, so a row that switched to the high chooser does not change the
    // rows after it.
    careertest::StartSeason();
    ExpectRequests(cases, [] { UI_Manage::uiUsingUILevel = UsingUILevel::Low; });
}

// A new season from the club chooser's Next, even for the club already managed: the counters
// reset, a new fixture draw, the club's initial record with the acquired players appended: of
// three, one released and one already in the club, only the third joins, once.
TEST_F(ChooserScreensTest, ClubNextStartsANewSeasonWithTheAcquiredPlayersAppendedOnce) {
    careertest::StartSeason();
    // Both counters are made non-zero first; otherwise the zeros read after Next would not show
    // that it reset them.
    GameData::SaveClubModePlayedSumNumber(12);
    GameData::SaveClubModeRefreshCurrentPlayedNumber(3);
    UI_ChooseClubOrCountryList::CurrentShowNumber = careertest::kUserClub;
    const auto initial = ReadTeamAndPlayerData::GetTeamClubInitialData(careertest::kUserClub);
    ASSERT_TRUE(initial.has_value());
    // A starter from the club's initial record, so this purchase is already in the squad and must
    // not be appended again.
    const int inTheClub = initial->teammatesStarting[3];
    const int released = 958;
    const int newcomer = 960;
    // All three are recorded as bought, and the release comes on top of that: the released player
    // is in both lists, and the release has to win.
    for (const int id : {inTheClub, released, newcomer}) GameData::AddClubModeBuyPlayer(id);
    GameData::AddClubModeReleasePlayer(released);
    Show(M::UMM_Show_UIChooseClub);
    Tap(Chooser().bt_Next);

    EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_UIChooseClub, M::UMM_Show_UICareer}));
    EXPECT_EQ(GameData::ReadMyClubTeamNumber(), careertest::kUserClub);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);
    EXPECT_EQ(GameData::ReadClubModeRefreshCurrentPlayedNumber(), 0);
    EXPECT_FALSE(GameData::ReadIsFirstTimeChooseLeague());
    // Loads the stored fixture order into the static Club_Team_Group; without this call the next
    // line would look at whatever the array held before.
    GameData::ReadClubTeamGroup();
    EXPECT_EQ(GameData::Club_Team_Group[0], careertest::kUserClub) << "the user's club first in the new fixture order";
    const auto record = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    ASSERT_TRUE(record.has_value());
    // The expected list is the initial one with the newcomer at its end, so the order is checked
    // along with the members. A record without a list counts as an empty one.
    std::vector<int> expected = initial->otherTeammates.value_or(std::vector<int>{});
    expected.push_back(newcomer);
    EXPECT_EQ(record->otherTeammates.value_or(std::vector<int>{}), expected);
    EXPECT_EQ(record->otherTeammatesNumber, static_cast<int>(expected.size()));
    EXPECT_EQ(record->teammatesStarting, initial->teammatesStarting);
}

// The joining rule itself, with a released player among the acquired ones.
TEST(TeamChoiceTest, AReleasedPlayerStaysReleasedAndNoneJoinsTwice) {
    CountryTeamProperties club;
    club.teammatesStarting = {1, 2, 3};
    club.teammatesSubstitutes = {4};
    club.otherTeammates = std::vector<int>{5};
    club.otherTeammatesNumber = 1;
    // Taken in order: 70 joins, 2 is a starter, 71 was released, the second 70 has just joined, 5
    // is already among the others, 72 joins. That leaves 5, 70, 72, and the count goes from 1 to
    // 3.
    const CountryTeamProperties joined = ClubModePlayers::WithAcquiredPlayers(club, {70, 2, 71, 70, 5, 72}, {71});
    EXPECT_EQ(joined.otherTeammates, (std::vector<int>{5, 70, 72}));
    EXPECT_EQ(joined.otherTeammatesNumber, 3);
    // The optional is emptied, not set to an empty vector. An optional without a value never
    // equals a vector, so the check passes only if the function creates the list.
    CountryTeamProperties none;
    none.otherTeammates.reset();
    EXPECT_EQ(ClubModePlayers::WithAcquiredPlayers(none, {}, {}).otherTeammates, std::vector<int>{}) << "no list yet: an empty one";
}

// Back and Next pressed in one frame: Back is read first and its request ends the frame's
// input, so the chooser goes to the main menu and no season starts.
TEST_F(ChooserScreensTest, BackAndNextInOneFrameGoToTheMainMenuAndStartNoSeason) {
    careertest::StartSeason();
    GameData::SaveClubModePlayedSumNumber(7);
    // A start index for Next to store: had Next been handled too, the club number and the played
    // counter checked below would have been overwritten.
    UI_ChooseClubOrCountryList::CurrentShowNumber = 20;
    Show(M::UMM_Show_UIChooseClub);
    // The click flags are set directly so that both buttons count as pressed in the same frame.
    Chooser().bt_Back->isClick = true;
    Chooser().bt_Next->isClick = true;
    Frames(2);
    // The whole list is compared, not just its first entry, so a second request from Next would
    // fail here.
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_UIChooseClub, M::UMM_Show_UIMainMenu}}));
    EXPECT_EQ(GameData::ReadMyClubTeamNumber(), careertest::kUserClub);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 7);
}

// The country's Next: a new cup with the country's initial record and a new draw. The retain
// prompt opens once per setting of its flag, over a chooser that takes no input meanwhile (the
// curtain's end enables the prompt, the screen then asked for).
TEST_F(ChooserScreensTest, CountryNextStartsANewCupAndTheRetainPromptOpensOncePerFlag) {
    // Turns on the flag that SetUp cleared, so that the first opening of the chooser brings up the
    // prompt.
    GameData::SaveShouldShowHintsAtChooseChountry(true);
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UIChooseCountry);
    // Enough frames for the curtain to finish, since the prompt is not asked for before that.
    Frames(100);
    // The hide half is UMM_NULL: the window opens over the chooser, which stays in place and can
    // still be inspected below.
    EXPECT_EQ(screens->requests.back(), (Request{M::UMM_NULL, M::UMM_Show_GameWindow}));
    EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::RetainWorldCupDatas);
    // The flag is cleared as the prompt opens, which is why the second opening further down leaves
    // the buttons enabled.
    EXPECT_FALSE(GameData::ReadShouldShowHintsAtChooseChountry());
    EXPECT_FALSE(Chooser().bt_Enable);
    EXPECT_EQ(Chooser().bt_Next->buttonState, ButtonState::Disable);
    Hide(M::UMM_Hide_GameWindow);
    Hide(M::UMM_Hide_UIChooseCountry);
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UIChooseCountry);
    Frames(100);
    EXPECT_TRUE(Chooser().bt_Enable) << "no second prompt";
    // Drops what the two openings recorded, so that FirstRequest below sees the request made by
    // Next.
    screens->requests.clear();

    // Two steps to the right take the chooser from country 0 to 2. The 30 frames after each tap
    // let the slide finish, because a second press the same way during a slide is ignored.
    Tap(Chooser().bt_Right);
    Frames(30);
    Tap(Chooser().bt_Right);
    Frames(30);
    Tap(Chooser().bt_Next);
    EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_UIChooseCountry, M::UMM_Show_GroupStage}));
    EXPECT_EQ(GameData::ReadMyCountryTeamNumber(), 2);
    EXPECT_FALSE(GameData::ReadIsFirstTimeChooseWorldCup());
    EXPECT_TRUE(GameData::ReadWorldCupHasSplitGroup());
    // A new cup starts at Progress_32 with its groups already drawn, so the group screen has
    // something to show as soon as it opens.
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    const auto record = ReadTeamAndPlayerData::GetTeamCountryCurrentData();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->teammatesStarting, ReadTeamAndPlayerData::GetTeamCountryInitialData(2)->teammatesStarting);
}

// The grid's cells: a tap picks (both choosers' start index, then back to the chooser, which
// opens there); a touch that moves 2 % of the screen's width scrolls and picks nothing.
TEST_F(ChooserScreensTest, AGridTapPicksAndATouchMovedTwoPercentDoesNot) {
    Show(M::UMM_Show_UIChooseClubAll);
    // The cell is fetched through the current instance on each call, so no pointer is kept from
    // one showing of the grid to another.
    const auto cell = [](int i) { return UI_ChooseClubOrCountryAll::GetInstance()->uiClubOrCountryItemList->items[static_cast<size_t>(i)]; };
    ASSERT_EQ(UI_ChooseClubOrCountryAll::GetInstance()->uiClubOrCountryItemList->items.size(), 32u);
    const engine::Vector2 at = ScreenElements::ScreenRect(cell(5)->bt_Choose->Owner())->Center();
    // The finger moves 16 pixels, 2 % of a width of 800. The movement is along y, the way the grid
    // scrolls, yet it is measured against the width.
    Touch(at, {at.x, at.y + 0.02f * 800.0f});
    EXPECT_TRUE(screens->requests.empty());
    EXPECT_EQ(UI_ChooseClubOrCountryList::CurrentShowNumber, 0);

    // The touch before has scrolled the grid, so the cell's centre has to be measured again; the
    // old point may lie on another cell.
    const engine::Vector2 again = ScreenElements::ScreenRect(cell(5)->bt_Choose->Owner())->Center();
    Touch(again, again);
    EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_UIChooseClubAll, M::UMM_Show_UIChooseClub}));
    // The pick is written to the start index of both looks, so whichever chooser opens next begins
    // at team 5.
    EXPECT_EQ(UI_ChooseClubOrCountryList::CurrentShowNumber, 5);
    EXPECT_EQ(UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber, 5);
    // Carries out the request by hand, then checks that the chooser opens at the picked team with
    // that team's name on its label.
    Hide(M::UMM_Hide_UIChooseClubAll);
    Show(M::UMM_Show_UIChooseClub);
    EXPECT_EQ(Chooser().uiChooseClubOrCountryList->listItemPara.currentShowNumber, 5);
    EXPECT_EQ(Chooser().uiChooseClubOrCountryList->textCountryOrClubName->Text(), ResourcesName::ClubFlagString[5]);
}

// On a TV box the grid makes a focus node per cell (tinting its background, pressing its button)
// and opens scrolled to the bottom; up from Back focuses a cell of the last line, and A picks it.
TEST_F(ChooserScreensTest, OnATvBoxTheGridsFocusNodesPickTheirCells) {
    // Set before the grid is shown, because the focus nodes and the opening scroll position depend
    // on it.
    AndroidZandorInteract::IsTVModeGame = true;
    Show(M::UMM_Show_UIChooseClubAll);
    UI_ChooseClubOrCountryAll& grid = *UI_ChooseClubOrCountryAll::GetInstance();
    UI_ChooseClubOrCountryAll_IJC& focus = *grid.uiChooseClubOrCountryIJC;
    EXPECT_FLOAT_EQ(grid.uiClubOrCountryItemList->Offset(), focus.YAllMax);
    const auto& cells = grid.uiClubOrCountryItemList->items;
    for (int i = 0; i < 32; ++i) {
        const InputJoystickButtonNode* node = focus.IJBCL->buttonLists[static_cast<size_t>(i / 4)]->buttonNodes[static_cast<size_t>(i % 4)];
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(node->button, cells[static_cast<size_t>(i)]->bt_Choose) << i;
    }
    EXPECT_EQ(focus.IJBCL->GetCurrentFocusButtonNode(), focus.startFocusNode);
    // Focus starts on the node for Back, below the grid; W is the up direction and moves it into
    // the cells.
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::W));
    Frames(2);
    const InputJoystickButtonNode* focused = focus.IJBCL->GetCurrentFocusButtonNode();
    const auto& lastLine = focus.IJBCL->buttonLists[7]->buttonNodes;
    const auto at = std::find(lastLine.begin(), lastLine.end(), focused);
    ASSERT_NE(at, lastLine.end()) << "a cell of the last line";
    const int picked = 28 + static_cast<int>(at - lastLine.begin());
    // K acts as the pad's A button and presses the button of the focused node.
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::K));
    Frames(3);
    EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_UIChooseClubAll, M::UMM_Show_UIChooseClub}));
    EXPECT_EQ(UI_ChooseClubOrCountryList::CurrentShowNumber, picked);
}

// The selection: a random pair while shouldRangeNumber holds (the grid keeps one side and
// replaces the other); Next stores the pair and the left club's initial record; the length
// arrows store the half-length option.
TEST_F(ChooserScreensTest, TheSelectionDrawsAPairKeepsItThroughTheGridAndStoresItOnNext) {
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    // The shared generator and a private copy start from the same seed, so the copy foretells the
    // screen's draws. This holds while the screen draws the left team first, then the right, with
    // nothing else drawn before them.
    engine::Random::Platform().Reseed(41);
    engine::Random copy(41);
    const int left = copy.Range(0, 32), right = copy.Range(0, 32);
    // Set before Show, since the pair is drawn as the selection opens. Showing it leaves the flag
    // on.
    UI_SelectTeams::shouldRangeNumber = true;
    Show(M::UMM_Show_SelectTeams);
    UI_SelectTeams& selection = *UI_SelectTeams::GetInstance();
    EXPECT_EQ(selection.uiLeftTeamList->listItemPara.currentShowNumber, left);
    EXPECT_EQ(selection.uiRightTeamList->listItemPara.currentShowNumber, right);
    EXPECT_TRUE(UI_SelectTeams::shouldRangeNumber);

    Tap(selection.bt_ChooseRightTeam);
    Hide(M::UMM_Hide_SelectTeams);
    Show(M::UMM_Show_UIChooseSelectRightTeamAll);
    // Picks through the grid's own method, without a touch. The flag is off afterwards, so the
    // reopened selection shows the stored pair instead of drawing a new one, which would lose the
    // left team.
    UI_ChooseClubOrCountryAll::GetInstance()->Pick(5);
    EXPECT_FALSE(UI_SelectTeams::shouldRangeNumber);
    Hide(M::UMM_Hide_UIChooseSelectRightTeamAll);
    Show(M::UMM_Show_SelectTeams);
    // The screen has been hidden and shown again, so its instance is fetched anew instead of using
    // the earlier reference.
    UI_SelectTeams& again = *UI_SelectTeams::GetInstance();
    EXPECT_EQ(again.uiLeftTeamList->listItemPara.currentShowNumber, left) << "the left kept";
    EXPECT_EQ(again.uiRightTeamList->listItemPara.currentShowNumber, 5);

    // Starting from 0, right, right, left gives 1. The next two presses to the left go to 0 and
    // then stay there, so the option stops at its first value and does not wrap.
    GameData::SaveQuickPlayGameTime(0);
    Tap(again.bt_ChooseTimeRight);
    Tap(again.bt_ChooseTimeRight);
    Tap(again.bt_ChooseTimeLeft);
    EXPECT_EQ(GameData::ReadSettingSystemHalfLength(), 1) << "the half-length option";
    Tap(again.bt_ChooseTimeLeft);
    Tap(again.bt_ChooseTimeLeft);
    EXPECT_EQ(GameData::ReadQuickPlayHalfLength(), 0) << "the first picture stays";

    Tap(again.bt_Next);
    EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseKits}));
    // The left team becomes the user's and the right one the opponent, whose number is the 5
    // picked in the grid.
    EXPECT_EQ(GameData::ReadQuickPlayMyTeamNumber(), left);
    EXPECT_EQ(GameData::ReadQuickPlayOppsTeamNumber(), 5);
    const auto record = ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->teammatesStarting, ReadTeamAndPlayerData::GetTeamClubInitialData(left)->teammatesStarting);
}

// The mouse wheel over a carousel, anywhere from one of its arrows to the other, steps it as the
// arrows do: toward the user (or to the right) the next team, away the previous one.
TEST_F(ChooserScreensTest, TheWheelOverACarouselStepsItAsItsArrowsDo) {
    // Turns the wheel once at a point on the line through the two arrows: along is 0 on the
    // previous arrow, 1 on the next and 0.5 midway. With arrows at x = 100 and 500, 0.5 gives 300
    // and 2 gives 900, well past the strip. The 30 frames let the slide end before another turn.
    const auto wheel = [this](const MyButton* previous, const MyButton* next, float notches, float along = 0.5f) {
        const engine::Rect a = *ScreenElements::ScreenRect(previous->Owner());
        const engine::Rect b = *ScreenElements::ScreenRect(next->Owner());
        engine::InputFrame frame;
        frame.mouseWheel = {0.0f, notches};
        frame.mousePosition = {a.Center().x + (b.Center().x - a.Center().x) * along, a.Center().y};
        backend.ScriptedInput().Push(frame);
        Frames(30);
    };
    for (const UsingUILevel level : {UsingUILevel::Low, UsingUILevel::High}) {
        SCOPED_TRACE(level == UsingUILevel::Low ? "low chooser" : "high chooser");
        UI_Manage::uiUsingUILevel = level;
        // The two looks keep separate start indices; both are set, so the expected numbers are the
        // same in either pass.
        UI_ChooseClubOrCountryList::CurrentShowNumber = 4;
        UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = 4;
        Show(M::UMM_Show_UIChooseClub);
        // Reads the index from the list of the look under test, since the low and the high chooser
        // are different classes with their own instances.
        const auto shown = [level] {
            return level == UsingUILevel::Low
                       ? UI_ChooseClubOrCountry::GetInstance()->uiChooseClubOrCountryList->listItemPara.currentShowNumber
                       : UI_ChooseClubOrCountry_HighLevel::GetInstance()->uiChooseClubOrCountryList->listItemPara.currentShowNumber;
        };
        const MyButton* left = level == UsingUILevel::Low ? Chooser().bt_Left : UI_ChooseClubOrCountry_HighLevel::GetInstance()->bt_Left;
        const MyButton* right = level == UsingUILevel::Low ? Chooser().bt_Right : UI_ChooseClubOrCountry_HighLevel::GetInstance()->bt_Right;
        // One notch toward the user goes from 4 to 5. The two notches away, one on each arrow,
        // then go through 4 to 3, and the last one, outside the arrows, must leave it there.
        wheel(left, right, -1.0f);
        EXPECT_EQ(shown(), 5);
        wheel(left, right, 1.0f, 0.0f);
        wheel(left, right, 1.0f, 1.0f);
        EXPECT_EQ(shown(), 3) << "on the arrows too";
        wheel(left, right, 1.0f, 2.0f);
        EXPECT_EQ(shown(), 3) << "beyond the arrows";
        // Hidden before the look changes, so the next pass starts without the previous chooser on
        // screen.
        Hide(M::UMM_Hide_UIChooseClub);
    }
    UI_Manage::uiUsingUILevel = UsingUILevel::Low;

    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    // Keeps the selection from drawing a random pair over the 10 and 20 set here.
    UI_SelectTeams::shouldRangeNumber = false;
    UI_SelectTeams::leftTeamShowNumber = 10;
    UI_SelectTeams::rightTeamShowNumber = 20;
    Show(M::UMM_Show_SelectTeams);
    UI_SelectTeams& selection = *UI_SelectTeams::GetInstance();
    // The two strips are wheeled in opposite directions, so a turn that reached the wrong strip,
    // or both, would show: the right goes from 20 to 21, the left from 10 to 9.
    wheel(selection.bt_ChooseRightTeamLeft, selection.bt_ChooseRightTeamRight, -1.0f);
    wheel(selection.bt_ChooseLeftTeamLeft, selection.bt_ChooseLeftTeamRight, 1.0f);
    EXPECT_EQ(selection.uiLeftTeamList->listItemPara.currentShowNumber, 9);
    EXPECT_EQ(selection.uiRightTeamList->listItemPara.currentShowNumber, 21);
}

// The kit screen in a friendly, once with the user at home and once away: the home side on the
// left under the home label, the user's kit read from the user's panel.
TEST_F(ChooserScreensTest, TheKitScreenPutsTheHomeSideLeftAndStoresTheKitsInFront) {
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    GameData::SaveQuickPlayMyTeamNumber(3);
    GameData::SaveQucikPlayeOppsTeamNumber(17);
    // A bit mask of the sides covered: 1 for home, 2 for away, 3 once both have been seen. The
    // seed limit ends the search, and the check after the loop fails if one side never came up.
    int seen = 0;
    for (int seed = 1; seen != 3 && seed < 40; ++seed) {
        // Reseeds the shared generator just before the screen opens, so the copy's first value
        // tells which side the screen will draw: below 0.5 the user is at home.
        engine::Random::Platform().Reseed(seed);
        engine::Random copy(seed);
        const bool home = copy.Value() < 0.5f;
        // Passes over a seed that would repeat a side already checked.
        if (seen & (home ? 1 : 2)) continue;
        seen |= home ? 1 : 2;
        SCOPED_TRACE(home ? "at home" : "away");
        // Clears the recorded host calls, so the counts of one show and one hide apply to this
        // pass alone.
        host.ClearCalls();
        Show(M::UMM_Show_UIChooseKits);
        EXPECT_EQ(host.Count("ShowFeatureView"), 1) << "the host's feature view while the screen shows";
        UI_ChooseKits& kits = Kits();
        EXPECT_EQ(GameData::ReadQuickPlayModeServe(), home);
        EXPECT_EQ(GameData::ReadIsMyTeamServe(), home);
        // The home team is on the left whoever it is: club 3, the user's, when at home, and club
        // 17 when away.
        EXPECT_EQ(kits.textLeftTeamName->Text(), ResourcesName::ClubFlagString[home ? 3 : 17]);
        EXPECT_EQ(kits.textRightTeamName->Text(), ResourcesName::ClubFlagString[home ? 17 : 3]);
        // The labels belong to the panels and not to the user, so they are the same in both
        // passes.
        EXPECT_EQ(kits.LeftTeamHomeAway->Texture(), kits.HomeAway[0]->Texture());
        EXPECT_EQ(kits.RightTeamHomeAway->Texture(), kits.HomeAway[1]->Texture());
        // The panel to change depends on the side: the left one at home, the right one away. The
        // opponent's panel is not touched, so its kit is stored as 1 while the user's is 2.
        Tap(home ? kits.bt_LeftRight : kits.bt_RightRight);  // the user's kit 2 to the front
        Tap(kits.bt_Next);
        EXPECT_EQ(FirstRequest(), (Request{M::UMM_Hide_UIChooseKits, M::UMM_Show_MySquad}));
        EXPECT_EQ(GameData::ReadQuick_PlayerMyTeamClothesNumber(), 2);
        EXPECT_EQ(GameData::ReadQuick_PlayerOppsTeamClothesNumber(), 1);
        EXPECT_EQ(UI_MySquad::whichCallMe, WhichCallMe::UI_ChooseKits);
        Hide(M::UMM_Hide_UIChooseKits);
        EXPECT_EQ(host.Count("HideFeatureView"), 1);
    }
    EXPECT_EQ(seen, 3);
}

// The league's kit screen reads the fixture's opponent and home side; the cup's draws the home
// side and stores the next opponent. Next without a touch stores kit 1 for both.
TEST_F(ChooserScreensTest, TheLeagueReadsItsFixtureAndTheCupStoresItsOpponent) {
    careertest::StartSeason();
    // Fills the static Club_We_Is_Home_Field from storage, which has to happen before the entry
    // below is read.
    GameData::ReadClubWeIsHomeField();
    const bool home = GameData::Club_We_Is_Home_Field[1];
    // Taken before the screen opens, so the expected opponent comes from the fixture list and not
    // from anything the screen stores.
    const int opponent = GameData::GetClubNextTeamNumber();
    // A kit other than 1 is stored first, so the 1 read after Next shows that the screen started
    // from the first kit and wrote it.
    GameData::SaveClubMyTeamClothesNumber(2);
    Show(M::UMM_Show_UIChooseKits);
    EXPECT_EQ(GameData::ReadClubOppsTeamNumber(), opponent);
    EXPECT_EQ(GameData::ReadIsMyTeamServe(), home);
    EXPECT_EQ(Kits().leftTeamNumber, home ? careertest::kUserClub : opponent);
    Tap(Kits().bt_Next);
    EXPECT_EQ(GameData::ReadClubMyTeamClothesNumber(), 1);
    EXPECT_EQ(GameData::ReadClubOppsTeamClothesNumber(), 1);
    Hide(M::UMM_Hide_UIChooseKits);

    careertest::StartCup(careertest::kUserCountry, {0, 0, 0, 0});
    Show(M::UMM_Show_UIChooseKits);
    EXPECT_EQ(GameData::ReadCountryOppsTeamNumber(), GameData::GetWorldCupNextTeamNumber(careertest::kUserCountry));
    // The home side is drawn here without a fixed seed, so the check ties two facts together
    // instead: the user's country is named on the left exactly when the stored flag says it is at
    // home.
    EXPECT_EQ(Kits().textLeftTeamName->Text() == ResourcesName::CountryFlagString[careertest::kUserCountry],
              GameData::ReadCountryModeServe());
    EXPECT_TRUE(ReadTeamAndPlayerData::GetTeamCountryCurrentData().has_value()) << "a cup without a record gets one";
}

}  // namespace
