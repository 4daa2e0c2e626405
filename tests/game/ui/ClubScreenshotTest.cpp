// The club screens as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/, with the money display over them: the Store's three tabs and the
// transfer market with an offer of eight players of every buy type, and Training with the same
// players as the club's squad and a few owned cards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "game/data/GameData.h"
#include "engine/json/Json.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "tests/game/ui/ScreenScreenshotFixture.h"

namespace {

using uishot::ScreenScreenshotTest;

class ClubScreenshotTest : public ScreenScreenshotTest {
protected:
    void SetUp() override {
        ScreenScreenshotTest::SetUp();
        GameData::SaveMySumCoins(1250);
        GameData::SaveMySumPoints(12);
        ASSERT_NE(engine::Templates::Instantiate("UIPrefab/UI_GameMoneyShow"), nullptr);
    }
    void Expect(const std::string& name, const char* templatePath) {
        UIShowArguments arguments;
        arguments.renderCamera = listCamera;
        Draw(name.c_str(), templatePath, arguments);
    }
};

TEST_P(ClubScreenshotTest, TheStoresCardTab) {
    UI_Store::currentWindow = StoreShowWhich::Training;
    Expect("store-cards", "UIPrefab/UI_Store");
}

TEST_P(ClubScreenshotTest, TheStoresCoinTab) {
    UI_Store::currentWindow = StoreShowWhich::Gold;
    Expect("store-coins", "UIPrefab/UI_Store");
}

TEST_P(ClubScreenshotTest, TheStoresPointTab) {
    UI_Store::currentWindow = StoreShowWhich::Points;
    Expect("store-points", "UIPrefab/UI_Store");
}

// Eight players of every grade, position group and buy type, stored as the offer: names up to
// the shipped data's 20 letters, prices up to five digits.
void StoreOffer() {
    static constexpr const char* kNames[] = {"Ivo Marant", "Teo Brask", "Luca Fenn", "Oskar Lind",
                                             "Remi Sorel", "Dag Holm", "Stadeis Stireigous", "Steinouv Stadouveind"};
    static constexpr const char* kStands[] = {"ST", "CM", "CB", "GK", "LW", "CDM", "RB", "CAM"};
    GameData::SavePlayersSumNumber(8);
    for (int id = 0; id < 8; ++id) {
        PlayerProperties player;
        player.ID = id;
        player.name = kNames[id];
        player.stand = kStands[id];
        player.speed = player.shoot = player.pass = player.defend = player.power = player.GK = 55 + 4 * id;
        player.speedHighest = player.shootHighest = player.passHighest = player.defendHighest = player.powerHighest =
            player.GKHighest = 70 + 3 * id;
        player.grade = id % 5;
        player.buyType = id % 3;
        player.buyMoney = id == 7 ? 11000 : 500 + 250 * id;
        player.buyPoint = 5 + 5 * id;
        GameData::SavePlayersInitialData(id, engine::json::Write(player));
        PlayerAddProperties gains;
        gains.ID = id;
        gains.speed = id;
        ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
        GameData::Club_Mode_Current_Can_Buy_Players[static_cast<size_t>(id)] = id;
    }
    GameData::SaveClubModeHasRefreshedPlayer(true);
    GameData::SaveClubModeCurrentCanBuyNumber(8);
    GameData::SaveClubModeCurrentCanBuyPlayers();
    GameData::SaveTransferFreeRefreshLeftClubNumber(3);
    ReadTeamAndPlayerData::SetTeamClubCurrentData(CountryTeamProperties{});
}

TEST_P(ClubScreenshotTest, TheTransferMarket) {
    StoreOffer();
    Expect("transfers", "UIPrefab/UI_Transfers");
}

TEST_P(ClubScreenshotTest, TheTrainingScreen) {
    StoreOffer();
    CountryTeamProperties club;
    club.teammatesStarting = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2};
    ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
    GameData::My_Buyed_Capicity_Card = {1, 0, 2, 0, 3, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 5};
    GameData::SaveMyBuyedCapicityCard();
    Expect("training", "UIPrefab/UI_Tranning");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClubScreenshotTest, uishot::kSizes, uishot::SizeName);

}  // namespace
