// The Training screen shown through the shell: the squad sorted by rating, the owned cards, a card
// applied to the player shown within his ceiling, the gains of the screen's mode by opener, and
// Back by opener, also after a trip to the Store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputFrame.h"
#include "engine/render/TextLabel.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"
#include "game/ui/club/UI_Training_IJC.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/ClubScreenFixture.h"

namespace {

using M = UI_Manage_Message;
using engine::HostCall;

// Tests work on a stored club whose best player is known in advance, so row 0 of the squad list
// and the panel show player 100 unless a test changes the ratings.
class TrainingTest : public ClubScreenTest {
protected:
    // The base set-up comes first, and player 100 is stored after the club so that his values
    // replace the ones given there. The opener is static and is set each time, or the previous
    // test's choice would remain.
    void SetUp() override {
        ClubScreenTest::SetUp();
        StoreClub(0, 4);
        // Player 100 rates highest: base 80, ceiling 82 in every attribute.
        StorePlayer({.id = 100, .base = 80, .highest = 82});
        UI_Training::whitchCallTrainning = WhichCallTrainning::UI_TeamManage;
        OwnCards({});
    }

    // Takes pairs of card kind and count; a kind that is not named gets 0. The counts are saved as
    // well, since the screen works from the store.
    static void OwnCards(const std::vector<std::pair<int, int>>& counts) {
        GameData::My_Buyed_Capicity_Card.fill(0);
        for (const auto& [k, count] : counts) GameData::My_Buyed_Capicity_Card[static_cast<size_t>(k)] = count;
        GameData::SaveMyBuyedCapicityCard();
    }
    // Reads the store again before answering, so a count changed only in memory is not mistaken
    // for a saved one.
    static int Owned(int k) {
        GameData::ReadMyBuyedCapicityCard();
        return GameData::My_Buyed_Capicity_Card[static_cast<size_t>(k)];
    }
    // The list is made on opening, so cards and ratings must be stored before. Host calls made
    // while opening are dropped, which lets tests compare the later calls exactly.
    void Open() {
        Show(M::UMM_Show_Training);
        ASSERT_NE(UI_Training::GetInstance(), nullptr);
        host.ClearCalls();
    }
    void Close() {
        screens->HandleMessage(M::UMM_Hide_Training, M::UMM_NULL);
        Frames(1);
    }
    static UI_Training& Screen() { return *UI_Training::GetInstance(); }
    static UI_Traning_PlayerTrainingList& Cards() { return *Screen().uiTraningPlayerTrainingList; }
    static UI_Traning_PlayerList& Squad() { return *Screen().uiTraningPlayerList; }
    static UI_Training_PlayerInfo& Panel() { return *Screen().uiTrainingPlayerInfo; }
    // The number is a row on the screen, not a card kind: with kinds 2 and 3 owned, row 0 is kind
    // 2, and once that is used up row 0 is kind 3.
    void UseCard(int row) { Tap(Cards().Row(row)->bt_Choose); }
    static std::string Value(int attribute) { return Text(Panel().CurrentScore.at(static_cast<size_t>(attribute))); }
    static std::string Added(int attribute) { return Text(Panel().AddScore.at(static_cast<size_t>(attribute))); }
};

// With the rating rule below, player 118 gets 50 + 18 = 68 and player 101 gets 51, so the IDs run
// downwards behind player 100.
TEST_F(TrainingTest, TheSquadIsSortedByRatingKeepingRecordOrderAndItsTopPlayerIsShown) {
    Open();
    ASSERT_EQ(Squad().items.size(), 19u) << "11 starters, 7 substitutes and the one other player";
    std::vector<int> ids;
    for (int i = 0; i < 19; ++i) ids.push_back(Squad().Row(i)->ID);
    // Ratings follow 50 + id mod 20 (player 100 above them all); ties keep record order.
    const std::vector<int> expected = {100, 118, 117, 116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(Squad().touchedIndex, 0);
    EXPECT_TRUE(Active(Squad().Row(0)->objectButtonChoosed));
    EXPECT_EQ(Text(Panel().playerName), "Player 100");

    // All three now rate 68, the same as player 118 had before, so only their places in the record
    // decide: starter, then substitute, then other player. The screen is reopened to have the list
    // sorted again.
    StorePlayer({.id = 105, .base = 68});
    StorePlayer({.id = 112, .base = 68});
    StorePlayer({.id = 118, .base = 68});
    Close();
    Open();
    EXPECT_EQ(Squad().Row(1)->ID, 105);
    EXPECT_EQ(Squad().Row(2)->ID, 112) << "a substitute below an equally rated starter";
    EXPECT_EQ(Squad().Row(3)->ID, 118) << "the other player below both";
}

TEST_F(TrainingTest, ACardAddsUpToTheCeilingAndIsUsedUp) {
    OwnCards({{2, 1}, {3, 2}});
    Open();
    ASSERT_EQ(Cards().items.size(), 2u);
    EXPECT_EQ(Text(Cards().Row(0)->capacityAddStr), "+5");
    EXPECT_EQ(Text(Cards().Row(1)->capacityRemainStr), "2");
    // The card is worth 5 points, but from 80 there are only 2 left to the ceiling of 82. The
    // stored gain is the 2 points that counted, and the card is spent all the same.
    UseCard(0);
    EXPECT_EQ(Value(0), "82");
    EXPECT_EQ(Added(0), "+2");
    EXPECT_EQ(Owned(2), 0);
    EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(100, GM_Club).speed, 2);
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{{"SendAnalyticsEvent", {27, 1}}}));
    ASSERT_EQ(Cards().items.size(), 1u) << "the used-up kind's row is gone";
    EXPECT_NEAR(Cards().Row(0)->GetTransform().LocalPosition().y, 0.827f, 1e-6f) << "the row below took its place";

    // Kind 0 trains the same attribute, which is now at its ceiling. With nothing to gain, neither
    // the count nor the host's event list changes.
    OwnCards({{0, 3}});
    Close();
    Open();
    UseCard(0);
    EXPECT_EQ(Value(0), "82");
    EXPECT_EQ(Owned(0), 3) << "a card on a full attribute is kept";
    EXPECT_EQ(host.Count("SendAnalyticsEvent"), 0);
}

// A card trains only gains that were read whole: gains that cannot be read keep the card and the
// stored record, and say so; a card kind the store says is used up is not spent twice.
TEST_F(TrainingTest, AGainRecordThatCannotBeReadKeepsTheCardAndTheRecord) {
    // A ceiling of 90 leaves room for the full 5 points, so the gain checked at the end is not cut
    // short.
    StorePlayer({.id = 100, .base = 70, .highest = 90});
    OwnCards({{2, 1}});
    // The speed is text where a number belongs. Treating such a record as zero gains and saving
    // over it would lose what the player had earned.
    GameData::SaveClubPlayersAddData(100, "{\"ID\":100,\"speed\":\"fast\"}");
    Open();
    engine::LogCapture log;
    UseCard(0);
    EXPECT_EQ(Owned(2), 1);
    EXPECT_EQ(GameData::ReadClubPlayersAddData(100), "{\"ID\":100,\"speed\":\"fast\"}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the training gains of player 100 cannot be read; no card is used"));

    GameData::SaveClubPlayersAddData(100, "");  // none stored: the card starts them from 0
    // The screen still shows the card's row while the store has none left. The count is therefore
    // checked in the store at the moment of use, not taken from the row.
    OwnCards({});
    UseCard(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no training card 2 is left"));
    EXPECT_EQ(Owned(2), 0);
    // With a card in the store again, the same row works without reopening the screen, and the
    // gain is 5: the two refused attempts left nothing behind.
    OwnCards({{2, 1}});
    UseCard(0);
    EXPECT_EQ(Owned(2), 0);
    EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(100, GM_Club).speed, 5);
}

// Kinds 3 and 5 train the same attribute and add 6 points together, so the value goes from 70 to
// 76. The added figure belongs to the time the player stays shown, while the value comes from his
// stored gains.
TEST_F(TrainingTest, TheAddedPointsSumWhileThePlayerStaysShown) {
    StorePlayer({.id = 100, .base = 70, .highest = 90});
    OwnCards({{3, 2}, {5, 1}});
    Open();
    UseCard(0);
    EXPECT_EQ(Text(Cards().Row(0)->capacityRemainStr), "") << "one card left: no number";
    EXPECT_FALSE(Active(Cards().Row(0)->capacityRemainBack));
    UseCard(1);
    EXPECT_EQ(Added(1), "+6");
    EXPECT_EQ(Value(1), "76");
    EXPECT_EQ(Squad().Row(0)->ID, 100);
    EXPECT_EQ(Text(Squad().Row(0)->textPlayerScore.black), std::to_string(Squad().Row(0)->score));
    // Showing another player and coming back clears the added figure but keeps 76, because the
    // gains themselves were saved.
    Tap(Squad().Row(3)->bt_Choose);
    Tap(Squad().Row(0)->bt_Choose);
    EXPECT_EQ(Squad().touchedIndex, 0);
    EXPECT_EQ(Added(1), "");
    EXPECT_EQ(Value(1), "76");
}

// The game mode is the World Cup throughout. Opened from Team Management the card still goes to
// the club's gains; opened from My Squad it goes to the gains of the mode.
TEST_F(TrainingTest, TheOpenerDecidesWhoseGainsAreTrained) {
    CountryTeamProperties country = *ReadTeamAndPlayerData::GetTeamClubCurrentData();
    ReadTeamAndPlayerData::SetTeamCountryCurrentData(country);
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    const struct {
        // The figures are running totals, since nothing is reset between the passes: the club's 1
        // in the second case is left over from the first.
        WhichCallTrainning opener;
        int club, worldCup;
    } cases[] = {{WhichCallTrainning::UI_TeamManage, 1, 0}, {WhichCallTrainning::UI_MySquad, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opener));
        UI_Training::whitchCallTrainning = c.opener;
        // Each pass uses up its card, so a new one is stored before the screen opens.
        OwnCards({{0, 1}});
        Open();
        UseCard(0);
        EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(100, GM_Club).speed, c.club);
        EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(100, GM_Country).speed, c.worldCup);
        Close();
    }
}

// The opener is kept in a static value, which the trip to the Store must leave alone; otherwise
// Back would lead to the wrong screen. Both openers go through the same trip.
TEST_F(TrainingTest, BackReturnsToTheOpenerAlsoAfterAStoreTrip) {
    const struct {
        WhichCallTrainning opener;
        M back;
    } cases[] = {{WhichCallTrainning::UI_TeamManage, M::UMM_Show_UITeamManagement}, {WhichCallTrainning::UI_MySquad, M::UMM_Show_MySquad}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opener));
        UI_Training::whitchCallTrainning = c.opener;
        Open();
        Tap(Screen().bt_Store);
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Training, M::UMM_Show_Store}}));
        EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Training);
        // These frames carry out the request, after which the other screen exists. The same wait
        // follows each later change of screen.
        Frames(96);
        ASSERT_NE(UI_Store::GetInstance(), nullptr);
        Tap(UI_Store::GetInstance()->bt_Back);
        Frames(96);
        ASSERT_NE(UI_Training::GetInstance(), nullptr);
        screens->requests.clear();
        Tap(Screen().bt_Back);
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Training, c.back}}));
        Frames(96);
        // The hide message is worked out as the show message plus one, so this depends on the two
        // standing next to each other in the enum.
        screens->HandleMessage(static_cast<M>(static_cast<int>(c.back) + 1), M::UMM_NULL);
        Frames(1);
    }
}

// The nodes are made again after each card, so they are fetched from the list anew for every
// press. After the first card, node 0 has to point to the button of the row that moved up, or the
// second press would not use kind 3.
TEST_F(TrainingTest, OnATvBoxTheCardNodesAreMadeAgainAfterACard) {
    AndroidZandorInteract::IsTVModeGame = true;
    OwnCards({{0, 1}, {3, 1}});
    Open();
    UI_Training_IJC& focus = *Screen().uiTrainingIJC;
    ASSERT_EQ(focus.PlayerList->buttonNodes.size(), 19u);
    EXPECT_EQ(focus.PlayerList->buttonNodes[0]->button, Squad().Row(0)->bt_Choose);
    ASSERT_EQ(focus.TraningCapacityList->buttonNodes.size(), 2u);
    focus.TraningCapacityList->buttonNodes[0]->SetCurrentButtonState(InputJoystickButtonState::PressState);
    Frames(3);
    EXPECT_EQ(Owned(0), 0);
    ASSERT_EQ(focus.TraningCapacityList->buttonNodes.size(), 1u);
    EXPECT_EQ(focus.TraningCapacityList->buttonNodes[0]->button, Cards().Row(0)->bt_Choose);
    focus.TraningCapacityList->buttonNodes[0]->SetCurrentButtonState(InputJoystickButtonState::PressState);
    Frames(3);
    EXPECT_EQ(Owned(3), 0);
    EXPECT_TRUE(focus.TraningCapacityList->buttonNodes.empty());
    EXPECT_FALSE(focus.TraningCapacityList->Enable) << "no card left: the card list takes no focus";
}

// The walk goes through hints 12, 13 and 14 and calls the function below with each text number;
// only at 14 does it do something extra.
TEST_F(TrainingTest, TheFirstVisitWithTutorialsShowsThreeHintsTheLastOnlyLeftByANewTouch) {
    GameData::SaveSettingTutorials(true);
    OwnCards({{0, 1}});
    Open();
    Frames(1);
    WalkTutorial({12, 13, 14}, Screen(), *Screen().bt_Back, [] { return GameData::ReadTutorialTranningHasShown(); },
                 [this](int text) {
                     if (text != 14) return;
                     // A touch that began before the last hint and ends on it does not leave it.
                     backend.ScriptedInput().Push(
                         engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, {400.0f, 240.0f}));
                     Frames(3);
                     EXPECT_FALSE(GameData::ReadTutorialTranningHasShown());
                     EXPECT_EQ(UI_Tutorial::uiTutorialParameter.textNumber, 14);
                 });
    EXPECT_EQ(Owned(0), 1) << "the touches used no card";

    // Tutorials are still switched on in the settings, so it is the stored mark of the first visit
    // that keeps the hints away this time.
    Close();
    Open();
    Frames(1);
    EXPECT_TRUE(Screen().bt_Enable) << "no tutorial on the next visit";
}

}  // namespace
