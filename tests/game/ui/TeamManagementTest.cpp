// The Team Management screen: exchanges by dragging between its three lists through the record's
// slots, taps on the remaining players, the release and its prompt, the navigation buttons with
// their caller values, the badge, the tutorial, and the club record edited whatever the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFrame.h"
#include "engine/json/Json.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_TeamManagement.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/club/UI_TeamManagementStarting11List.h"
#include "game/ui/club/UI_TeamManagement_IJC.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/SquadFixture.h"

namespace {

using M = UI_Manage_Message;
using P = engine::TouchPhase;
using W = ChooseWhitchButton;
using engine::Vector2;
using Request = std::pair<M, M>;

// The limit grows by 0.118 for each row after the first, less 0.876, and is held at 0.0001 when
// that is not positive. Twelve rows give 1.298 - 0.876 = 0.422, while eight give 0.826 - 0.876 =
// -0.05 and so the floor. No rows give the floor too.
TEST(TeamManagementLists, TheRemainingListsUpperLimitFollowsItsRows) {
    EXPECT_EQ(UI_TeamManagementRemainList::Layout(nullptr, 0).MaxY, 0.0001f);
    EXPECT_EQ(UI_TeamManagementRemainList::Layout(nullptr, 8).MaxY, 0.0001f);
    EXPECT_NEAR(UI_TeamManagementRemainList::Layout(nullptr, 12).MaxY, 0.118f * 11 - 0.876f, 1e-5f);
}

// Each test starts from a launched shell with a known club squad in the store. Tests act through
// touches or messages and then compare the stored record with the copy kept here.
class TeamManagementTest : public ShellTest {
public:
    // The tutorial is switched off because it disables the screen's buttons while its hints are
    // up; the test that wants it turns it on again before opening the screen.
    void SetUp() override {
        screens = &Launch();
        Frames(96);
        GameData::SaveSettingTutorials(false);
        squad = squadtest::StoreSquad(GM_Club);
    }
    // The TV flag is static, so a test that sets it would otherwise pass it on to the tests that
    // run later.
    void TearDown() override { AndroidZandorInteract::IsTVModeGame = false; }

    // Anything the screen reads while opening has to be stored before this call. The request list
    // is emptied last, so that its front is the first request made by the test's own action.
    UI_TeamManagement& Open() {
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UITeamManagement);
        Frames(2);
        screens->requests.clear();
        return *UI_TeamManagement::GetInstance();
    }
    void Close() {
        screens->HandleMessage(M::UMM_Hide_UITeamManagement, M::UMM_NULL);
        Frames(2);
    }
    // The row is looked up through the live screen at each call, so the index means a position on
    // the screen and not a player's ID or a slot in the record.
    UI_TeamManagementStarting11Item& Row(W type, int i) { return *UI_TeamManagement::GetInstance()->RowOf(type, i); }
    UI_TeamManagementRemainList& Remain() { return *UI_TeamManagement::GetInstance()->uiTeamManagementRemainList; }
    static Vector2 At(const MyButton* button) { return ScreenElements::ScreenRect(button->Owner())->Center(); }
    // The part before the first slash names a scene object and the rest is a path below it:
    // "UI_TeamManagement/bt_Next" finds the screen, then its child bt_Next. Both must exist, since
    // the results are dereferenced unchecked.
    static Vector2 At(const std::string& path) {
        const size_t slash = path.find('/');
        return ScreenElements::ScreenRect(*engine::Scene::Find(path.substr(0, slash))->FindChild(path.substr(slash + 1)))->Center();
    }

    // Queues one input frame for each frame it then runs, all for finger 0, so that the script is
    // used up exactly when it returns and calls can be chained into one gesture.
    void Push(P phase, Vector2 at, int frames = 1) {
        for (int i = 0; i < frames; ++i) backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, phase, at));
        Frames(frames);
    }
    // A drag takes 25 frames: one to touch, 20 held still, three over the target and one to lift.
    // The long hold before the move is what sets it apart from a tap.
    void Drag(const MyButton* from, const MyButton* onto) {
        Push(P::Began, At(from));
        Push(P::Stationary, At(from), 20);
        Push(P::Moved, At(onto), 3);
        Push(P::Ended, At(onto));
    }
    // Touch and lift come in consecutive frames at one point. The two extra frames give the screen
    // time to act before the test looks at the result.
    void Tap(Vector2 at) {
        Push(P::Began, at);
        Push(P::Ended, at);
        Frames(2);
    }

    UI_Manage* screens = nullptr;
    CountryTeamProperties squad;
};

// The first drag pairs the starters with the remaining list, the second goes from the substitutes
// to the starters, so both a downward and an upward exchange are covered.
TEST_F(TeamManagementTest, RowsDraggedBetweenListsExchangeTheirPlayersInTheRecordsSlots) {
    Open();
    // The player and his slot are noted before the drag, which changes both what the row shows and
    // what the record holds. The remaining list is sorted, so row 1 need not be slot 1; SlotOf
    // gives the place in the record.
    const int remainingID = Row(W::otherTeamMates, 1).PlayerID;
    const int slot = Remain().SlotOf(1);
    Drag(Row(W::Starting, 0).bt_Choose, Row(W::otherTeamMates, 1).bt_Choose);
    Drag(Row(W::Substutates, 2).bt_Choose, Row(W::Starting, 5).bt_Choose);
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.teammatesStarting[0], remainingID);
    EXPECT_EQ((*stored.otherTeammates)[static_cast<size_t>(slot)], 1);
    EXPECT_EQ(Row(W::otherTeamMates, 1).PlayerID, 1) << "the remaining rows keep their order";
    // Starter row 5 held player 6, who must now sit in substitute slot 2, the place the dragged
    // player left.
    EXPECT_EQ(stored.teammatesStarting[5], squadtest::kFirstSub + 2);
    EXPECT_EQ(stored.teammatesSubstitutes[2], 6);
    EXPECT_EQ(Row(W::Substutates, 2).textNameWhite->Text(), "Player 6");
    EXPECT_FALSE(Row(W::Starting, 5).showObjectChoosed) << "back at rest";
}

// The first drag ends on another row of the starters. The second does reach the substitutes, but
// the system cancels the touch there instead of lifting it, so no exchange may follow.
TEST_F(TeamManagementTest, ARowOnItsOwnListOrACancelledDragChangesNothing) {
    Open();
    Drag(Row(W::Starting, 0).bt_Choose, Row(W::Starting, 3).bt_Choose);
    Push(P::Began, At(Row(W::Starting, 1).bt_Choose));
    Push(P::Stationary, At(Row(W::Starting, 1).bt_Choose), 20);
    Push(P::Moved, At(Row(W::Substutates, 1).bt_Choose), 3);
    Push(P::Canceled, At(Row(W::Substutates, 1).bt_Choose));
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.teammatesStarting, squad.teammatesStarting);
    EXPECT_EQ(stored.teammatesSubstitutes, squad.teammatesSubstitutes);
    // A cancelled drag must also clean up after itself: the item that follows the finger is hidden
    // and the remaining list takes input again.
    EXPECT_FALSE(UI_TeamManagement::GetInstance()->objectStartingItem->Owner().ActiveSelf());
    EXPECT_TRUE(Remain().input);
}

// Player p + 2 rates highest and changes places with p at the front, which leaves p behind p + 1.
// A stable sort would give p + 2, p, p + 1, p + 3 instead and fail here, so replacing the sort
// changes the order the user sees.
TEST_F(TeamManagementTest, RemainingPlayersAreListedBestFirstFirstOfEqualsLeadingTheScan) {
    squadtest::StorePlayer(squadtest::kFirstOther, "CM", 0);
    squadtest::StorePlayer(squadtest::kFirstOther + 1, "CM", 0);
    squadtest::StorePlayer(squadtest::kFirstOther + 2, "CM", 20);
    squadtest::StorePlayer(squadtest::kFirstOther + 3, "CM", 0);
    Open();
    std::vector<int> shown;
    for (int i = 0; i < Remain().RowCount(); ++i) shown.push_back(Row(W::otherTeamMates, i).PlayerID);
    const int p = squadtest::kFirstOther;
    EXPECT_EQ(shown, (std::vector<int>{p + 2, p + 1, p, p + 3}));
    EXPECT_EQ(Remain().ShowCurrentItem, 0) << "the top row expanded";
}

// The two taps have separate effects: the first only expands the row and makes its release button
// active, without any request, and the second opens the prompt. The cast relies on rows of the
// remaining list being of the derived type that has the button.
TEST_F(TeamManagementTest, ATapExpandsARowAndATapOnItsReleaseButtonAsksForTheRelease) {
    UI_TeamManagement& screen = Open();
    auto& row = static_cast<UI_TeamManagementRemain11Item&>(Row(W::otherTeamMates, 2));
    Tap(At(row.bt_Choose));
    EXPECT_EQ(Remain().ShowCurrentItem, 2);
    EXPECT_TRUE(row.objectDelete->ActiveSelf());
    EXPECT_TRUE(screens->requests.empty());
    Tap(At(row.bt_Delete));
    EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::Release_Player);
    // The hide half of the request is empty, so the prompt opens over the screen. The screen's own
    // buttons are off meanwhile, to keep them from reacting under the prompt.
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_NULL, M::UMM_Show_GameWindow}));
    EXPECT_FALSE(screen.bt_Enable);
}

TEST_F(TeamManagementTest, TheReleaseRemovesThePlayerFromTheClubOnlyAndCancelChangesNothing) {
    // The player is made a bought one with trained gains, so that the release has both a purchase
    // list to leave alone and gains to reset.
    GameData::AddClubModeBuyPlayer(squadtest::kFirstOther);
    PlayerAddProperties gains;
    gains.ID = squadtest::kFirstOther;
    gains.speed = 6;
    ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
    const std::string yes = "UI_GameWindow/objectButtonLeftAndRight/bt_Yes";
    const std::string no = "UI_GameWindow/objectButtonLeftAndRight/bt_No";

    UI_TeamManagement& screen = Open();
    // The list is sorted by rating, so the row of this player has to be searched for. The loop has
    // no end check and relies on him being in the squad.
    int row = 0;
    while (Row(W::otherTeamMates, row).PlayerID != squadtest::kFirstOther) ++row;
    Tap(At(Row(W::otherTeamMates, row).bt_Choose));
    Tap(At(static_cast<UI_TeamManagementRemain11Item&>(Row(W::otherTeamMates, row)).bt_Delete));
    // The window needs these frames to come up before its buttons can be tapped.
    Frames(96);
    Tap(At(no));
    EXPECT_EQ(squadtest::Stored(GM_Club).otherTeammatesNumber, squadtest::kOthers);
    EXPECT_TRUE(screen.bt_Enable) << "Cancel gives the buttons back";

    // No new tap on the row is needed: it stayed expanded through the cancelled prompt, so its
    // release button can be pressed at once.
    Tap(At(static_cast<UI_TeamManagementRemain11Item&>(Row(W::otherTeamMates, row)).bt_Delete));
    Frames(96);
    Tap(At(yes));
    const CountryTeamProperties stored = squadtest::Stored(GM_Club);
    EXPECT_EQ(stored.otherTeammatesNumber, squadtest::kOthers - 1);
    for (int i = 0; i < stored.otherTeammatesNumber; ++i) EXPECT_NE((*stored.otherTeammates)[static_cast<size_t>(i)], squadtest::kFirstOther);
    // The gains entry is still there after the release, with its value at 0.
    EXPECT_EQ(ReadTeamAndPlayerData::GetClubPlayerAddData(squadtest::kFirstOther)->speed, 0) << "gains zeroed";
    EXPECT_EQ(Remain().RowCount(), squadtest::kOthers - 1);
    EXPECT_EQ(Remain().ShowCurrentItem, 0);
    // The static list is loaded from the store first, so the check covers what was saved and not
    // what happened to be in memory. The release list below is read the same way.
    GameData::ReadClubModeBuyPlayers();
    EXPECT_EQ(GameData::Club_Mode_Buy_Players, std::vector<int>{squadtest::kFirstOther}) << "still counted as acquired";
    GameData::ReadClubModeReleasePlayers();
    EXPECT_EQ(GameData::Club_Mode_Release_Players, std::vector<int>{squadtest::kFirstOther});
    EXPECT_TRUE(screen.bt_Enable);
    // Every remaining row still writes into the slot of the player it shows.
    for (int i = 0; i < Remain().RowCount(); ++i)
        EXPECT_EQ((*stored.otherTeammates)[static_cast<size_t>(Remain().SlotOf(i))], Row(W::otherTeamMates, i).PlayerID);
}

// A club record that cannot be read shows the club's own squad (its initial record with the
// acquired players), and neither an exchange nor a release is written over the stored record.
TEST_F(TeamManagementTest, AnUnreadableClubRecordShowsTheClubsOwnSquadAndIsNeverWrittenOver) {
    // The fallback is built from three parts: club 9's initial record with one further player, and
    // a bought player two IDs higher. Both must turn up in the remaining list, which the stored
    // current record could not supply.
    CountryTeamProperties own = squad;
    own.otherTeammates = std::vector<int>{squadtest::kFirstOther};
    own.otherTeammatesNumber = 1;
    GameData::SaveTeamsClubSumNumber(32);
    GameData::SaveMyClubTeamNumber(9);
    GameData::SaveTeamsClubInitialData(9, engine::json::Write(own));
    GameData::AddClubModeBuyPlayer(squadtest::kFirstOther + 2);
    // This is well-formed JSON with three starters instead of eleven, so it is the content and not
    // the syntax that makes the record unreadable.
    const std::string damaged = "{\"ID\":9,\"teammatesStarting\":[1,2,3]}";
    GameData::SaveMyClubTeamCurrentData(damaged);

    engine::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "club team record cannot be read"));
    EXPECT_EQ(Row(W::Starting, 10).PlayerID, 11);
    std::vector<int> remaining;
    for (int i = 0; i < Remain().RowCount(); ++i) remaining.push_back(Row(W::otherTeamMates, i).PlayerID);
    // Sorted by ID because the screen's order depends on ratings, which are not the point here.
    std::sort(remaining.begin(), remaining.end());
    EXPECT_EQ(remaining, (std::vector<int>{squadtest::kFirstOther, squadtest::kFirstOther + 2}));

    Drag(Row(W::Starting, 0).bt_Choose, Row(W::Substutates, 0).bt_Choose);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the club record cannot be read; the line-up is not changed"));
    Tap(At(Row(W::otherTeamMates, 0).bt_Choose));
    // Called directly, without the prompt, so that the release itself is shown to refuse. The list
    // keeps its two rows and the stored text stays the same, character for character.
    UI_TeamManagement::GetInstance()->DeleteCurrentPlayer();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not released"));
    EXPECT_EQ(Remain().RowCount(), 2);
    EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), damaged);
    GameData::ReadClubModeReleasePlayers();
    EXPECT_TRUE(GameData::Club_Mode_Release_Players.empty());
}

// Only a damaged store holds more further players than the squad's limit: the screen lists the
// first 30 that exist and the frames that follow are quiet.
TEST_F(TeamManagementTest, ThousandsOfFurtherPlayersListTheLimitsWorthQuietly) {
    // Every third entry, from k = 0, is an ID from 90000 up, and the others repeat four real
    // players. The thirtieth existing entry is at k = 44, so the list fills early, and repeated
    // players count towards the 30.
    CountryTeamProperties flooded = squad;
    flooded.otherTeammates = std::vector<int>();
    for (int k = 0; k < 1300; ++k) flooded.otherTeammates->push_back(k % 3 == 0 ? 90000 + k : squadtest::kFirstOther + k % 4);
    flooded.otherTeammatesNumber = 1300;
    ReadTeamAndPlayerData::SetTeamClubCurrentData(flooded);
    engine::LogCapture log;
    Open();
    // A warning written once a frame would show up here as about 200 entries, far over the limit
    // of 4.
    Frames(200);
    EXPECT_EQ(Remain().RowCount(), 30);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_LE(log.Count(engine::LogLevel::Warning), 4) << "a warning for each reason, per read of the record";
}

// Both records are stored, then one exchange is made. The club's first starter becomes the first
// substitute, while the country's starters must equal the copy taken before the screen was opened.
TEST_F(TeamManagementTest, InTheWorldCupItStillEditsOnlyTheClubRecord) {
    const CountryTeamProperties country = squadtest::StoreSquad(GM_Country);
    Open();
    Drag(Row(W::Starting, 0).bt_Choose, Row(W::Substutates, 0).bt_Choose);
    EXPECT_EQ(squadtest::Stored(GM_Club).teammatesStarting[0], squadtest::kFirstSub);
    EXPECT_EQ(squadtest::Stored(GM_Country).teammatesStarting, country.teammatesStarting);
}

TEST_F(TeamManagementTest, EachButtonSetsItsCallerAndAsksForItsScreen) {
    struct Case {
        const char* button;
        M show;
        std::function<bool()> callerSet;
    };
    // Each caller value starts out different from the one its button should set, so a button that
    // leaves it alone fails its check.
    UI_Store::whichCall = WhichUIShowStore::UI_MainMenu;
    UI_Store::currentWindow = StoreShowWhich::Gold;
    UI_Training::whitchCallTrainning = WhichCallTrainning::UI_MySquad;
    UI_Transfers::whitchCallMe = WhichCallTransfer::Career;
    // Next and Back both lead to the Career screen and set no caller, so their check is simply
    // true.
    const Case cases[] = {
        {"bt_Next", M::UMM_Show_UICareer, [] { return true; }},
        {"bt_Back", M::UMM_Show_UICareer, [] { return true; }},
        {"bt_Trainning", M::UMM_Show_Training,
         [] { return UI_Training::whitchCallTrainning == WhichCallTrainning::UI_TeamManage; }},
        {"bt_Store", M::UMM_Show_Store,
         [] { return UI_Store::whichCall == WhichUIShowStore::UI_TeamManagement && UI_Store::currentWindow == StoreShowWhich::Training; }},
        {"bt_Transfer", M::UMM_Show_Transfers, [] { return UI_Transfers::whitchCallMe == WhichCallTransfer::TeamManager; }},
    };
    // Each tap hides the screen, so every pass opens it afresh. The list of requests is asserted
    // not to be empty before its front is read.
    for (const Case& c : cases) {
        Open();
        Tap(At(std::string("UI_TeamManagement/") + c.button));
        ASSERT_FALSE(screens->requests.empty()) << c.button;
        EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_UITeamManagement, c.show})) << c.button;
        EXPECT_TRUE(c.callerSet()) << c.button;
        // The request is carried out during these frames. The Career screen, which two of the
        // cases open, is then put away before the next pass.
        Frames(96);
        Close();
        screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_NULL);
        Frames(2);
    }
}

// The stored number counts down to the refresh: at 0 it is due and the badge is active, at 1 it is
// not. The screen is closed in between so that the second value is seen by a new opening.
TEST_F(TeamManagementTest, TheBadgeShowsWhileAFreeRefreshIsDue) {
    for (const auto& [left, shown] : {std::pair{0, true}, std::pair{1, false}}) {
        GameData::SaveTransferFreeRefreshLeftClubNumber(left);
        EXPECT_EQ(Open().guiTextureGanTan->ActiveSelf(), shown) << left;
        Close();
    }
}

// Each tap, at a point in the open, moves on by one hint, from text 3 to text 6. The buttons must
// stay off at every step, and only after the last tap are they on and the tutorial marked as
// shown.
TEST_F(TeamManagementTest, TheTutorialShowsItsFourHintsWithTheButtonsOff) {
    GameData::SaveSettingTutorials(true);
    UI_TeamManagement& screen = Open();
    for (int text : {3, 4, 5, 6}) {
        EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, text);
        EXPECT_FALSE(screen.bt_Enable);
        Tap({400.0f, 240.0f});
    }
    EXPECT_TRUE(GameData::ReadTutorialTeamManagementHasShown());
    EXPECT_TRUE(screen.bt_Enable);
}

// The TV flag has to be set before the screen opens. The substitutes sit one level deeper than the
// other two lists, inside a group of their own, which is why their index is doubled.
TEST_F(TeamManagementTest, OnATvBoxTheScreensFocusGraphHasANodePerRow) {
    AndroidZandorInteract::IsTVModeGame = true;
    UI_TeamManagement& screen = Open();
    const InputJoystickButtonContainerList& lists = *screen.uiTeamManagementIJC->IJBCL->buttonLists[0];
    EXPECT_EQ(lists.buttonLists[0]->buttonNodes.size(), 11u);
    EXPECT_EQ(lists.buttonLists[1]->buttonLists[0]->buttonNodes.size(), 7u);
    ASSERT_EQ(lists.buttonLists[2]->buttonNodes.size(), static_cast<size_t>(squadtest::kOthers));
    EXPECT_EQ(lists.buttonLists[2]->buttonNodes[0]->currentButtonType, ButtonType::Double);
}

InputJoystickButtonContainerList& NodeList(const char* name) {
    return *engine::Scene::CreateObject(name)->Add<InputJoystickButtonContainerList>();
}

// A focus graph is built by hand in the shape of the screen's own: a root, one group of three
// lists, and the substitutes nested one level further. The node lists start empty and are filled
// from the screen's rows.
TEST_F(TeamManagementTest, TheRemotesAExchangesAcrossListsAndBOnARemainingRowAsksForTheRelease) {
    UI_TeamManagement& screen = Open();
    InputJoystickButtonContainerList& starting = NodeList("Starting");
    InputJoystickButtonContainerList& substitutes = NodeList("Substitutes");
    InputJoystickButtonContainerList& remain = NodeList("Remain");
    InputJoystickButtonContainerList& subsGroup = NodeList("SubstitutesGroup");
    subsGroup.buttonLists = {&substitutes};
    InputJoystickButtonContainerList& lists = NodeList("Lists");
    lists.buttonLists = {&starting, &subsGroup, &remain};
    InputJoystickButtonContainerList& root = NodeList("Root");
    root.buttonLists = {&lists};
    auto& remote = *engine::Scene::CreateObject("Remote")->Add<UI_TeamManagement_IJC>();
    remote.IJBCL = &root;
    remote.uiTeamManagement = &screen;
    remote.uiRemain = &Remain();
    // The link back matters for the end of the test: the screen reaches this object when a player
    // is released, and has it make its nodes again.
    screen.uiTeamManagementIJC = &remote;
    AndroidZandorInteract::IsTVModeGame = true;
    // The lists must be connected and the TV flag set before this call, which creates a node per
    // row. It also leaves the release button active on each remaining row, with no need to expand
    // one first.
    remote.CreateButtonRelative();
    ASSERT_EQ(remain.buttonNodes.size(), static_cast<size_t>(squadtest::kOthers));
    for (int i = 0; i < Remain().RowCount(); ++i)
        EXPECT_TRUE(static_cast<UI_TeamManagementRemain11Item&>(Row(W::otherTeamMates, i)).objectDelete->ActiveSelf()) << i;

    const int remainingID = Row(W::otherTeamMates, 1).PlayerID;
    // The first press picks starter 0 and the second, in the same list, moves the pick to starter
    // 4. The press in the remaining list completes the pair, so slot 4 is the one that changes,
    // not slot 0.
    remote.SetCurrentButtonPressed(starting.buttonNodes[0]);
    remote.SetCurrentButtonPressed(starting.buttonNodes[4]);
    EXPECT_EQ(remote.pairs.firstPressedButton, starting.buttonNodes[4]) << "the same list moves the pick";
    remote.SetCurrentButtonPressed(remain.buttonNodes[1]);
    EXPECT_EQ(squadtest::Stored(GM_Club).teammatesStarting[4], remainingID);

    // B makes the focused row the current one before it opens the prompt, so the release applies
    // to row 2 whatever row was current before.
    remote.SetCurrentBButtonPressed(remain.buttonNodes[2]);
    Frames(1);
    EXPECT_EQ(Remain().ShowCurrentItem, 2);
    EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::Release_Player);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_NULL, M::UMM_Show_GameWindow}));

    screen.DeleteCurrentPlayer();
    EXPECT_EQ(remain.buttonNodes.size(), static_cast<size_t>(squadtest::kOthers - 1));
    // The pick is reset with the new nodes, so that it cannot refer to a node that no longer
    // exists.
    EXPECT_EQ(remote.pairs.currentChoosedHowMuchButton, ChoosedHowMuchButton::Zero);
}

}  // namespace
