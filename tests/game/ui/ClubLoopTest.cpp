// The club screens in one loop, as from Team Management: a purchase on the transfer market, back,
// a card on the new player in Training, a card bought in the Store, back to Training and that card
// used too; the balances, the card counts, the gains and the club record as stored.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"
#include "game/ui/framework/MyButton.h"
#include "tests/game/ui/ClubScreenFixture.h"

namespace {

using M = UI_Manage_Message;

class ClubLoopTest : public ClubScreenTest {};

// Follows one player and two cards through the store. The 350 coins less the price of 300 leave
// 50, and the 2 points all go on the second card. The pace gains add up, 3 + 5 = 8, and with a
// base of 90 that makes 98, still under the ceiling of 99.
TEST_F(ClubLoopTest, BuyTrainAndBuyACardFromTeamManagement) {
    StoreClub(0, 4);
    // Must come after StoreClub, which stores players 0 to 3 with default values and would
    // overwrite this record of player 2.
    StorePlayer({.id = 2, .grade = 3, .buyType = 0, .money = 300, .base = 90, .highest = 99});
    GameData::SaveClubModeHasRefreshedPlayer(true);
    GameData::Club_Mode_Current_Can_Buy_Players[0] = 2;
    GameData::SaveClubModeCurrentCanBuyNumber(1);
    GameData::SaveClubModeCurrentCanBuyPlayers();
    GameData::My_Buyed_Capicity_Card.fill(0);
    GameData::My_Buyed_Capicity_Card[1] = 1;  // a +3 pace card
    GameData::SaveMyBuyedCapicityCard();
    SetBalances(350, 2);

    UI_Transfers::whitchCallMe = WhichCallTransfer::TeamManager;
    Show(M::UMM_Show_Transfers);
    Tap(UI_Transfers::GetInstance()->bt_BuyNow);
    Tap(UI_Transfers::GetInstance()->bt_Back);
    EXPECT_EQ(screens->requests.back(), (Request{M::UMM_Hide_Transfers, M::UMM_Show_UITeamManagement}));
    Frames(96);
    // Show hides nothing itself, so Team Management, which the Back tap brought up, is hidden by
    // hand before Training is shown.
    screens->HandleMessage(M::UMM_Hide_UITeamManagement, M::UMM_NULL);

    UI_Training::whitchCallTrainning = WhichCallTrainning::UI_TeamManage;
    Show(M::UMM_Show_Training);
    UI_Training* training = UI_Training::GetInstance();
    ASSERT_NE(training, nullptr);
    // Player 2 has a base of 90, while the club's stored players run from 50 (id 100) to 68 (id
    // 118), so he heads the list.
    ASSERT_EQ(training->uiTraningPlayerList->Row(0)->ID, 2) << "the new player rates highest";
    EXPECT_EQ(training->CurrentShowID, 2);
    Tap(training->uiTraningPlayerTrainingList->Row(0)->bt_Choose);
    Tap(training->bt_Store);
    Frames(96);
    ASSERT_NE(UI_Store::GetInstance(), nullptr);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Training);
    Tap(UI_Store::GetInstance()->uiStoreTrainingList->items.at(2)->bt_Choose);  // +5 pace for 2 points
    Tap(UI_Store::GetInstance()->bt_Back);
    Frames(96);
    // The instance is fetched again, as the pointer taken before the visit to the Store may no
    // longer be the screen on show.
    training = UI_Training::GetInstance();
    ASSERT_NE(training, nullptr);
    // The +3 card was used up before the Store, so the +5 card just bought is the single row left.
    ASSERT_EQ(training->uiTraningPlayerTrainingList->items.size(), 1u);
    Tap(training->uiTraningPlayerTrainingList->Row(0)->bt_Choose);

    EXPECT_EQ(Balances(), (std::pair{50, 0}));
    // Reloads the counts, so the checks below see the stored values and not what the array held in
    // memory.
    GameData::ReadMyBuyedCapicityCard();
    EXPECT_EQ(GameData::My_Buyed_Capicity_Card[1], 0);
    EXPECT_EQ(GameData::My_Buyed_Capicity_Card[2], 0);
    EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(2, GM_Club).speed, 8);
    // Gains are kept per mode: cards used in the club leave the country record at 0.
    EXPECT_EQ(UI_Training_PlayerInfo::GainsOf(2, GM_Country).speed, 0);
    const CountryTeamProperties club = *ReadTeamAndPlayerData::GetTeamClubCurrentData();
    EXPECT_EQ(club.otherTeammatesNumber, 2);
    // The purchase is added behind 118, the one other player StoreClub gave the club.
    EXPECT_EQ(*club.otherTeammates, (std::vector<int>{118, 2}));
    GameData::ReadClubModeBuyPlayers();
    EXPECT_EQ(GameData::Club_Mode_Buy_Players, std::vector<int>{2});
    EXPECT_EQ(GameData::ReadClubModeCurrentCanBuyNumber(), 0);
}

}  // namespace
