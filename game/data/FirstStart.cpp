#include "game/data/FirstStart.h"

#include "engine/core/Log.h"
#include "game/data/GameData.h"

namespace {

void ResetProgressAndSettings() {
    GameData::ResetFirstTimeChooseLeagueOrWorldCupTeam();
    GameData::SaveClubModePlayedSumNumber(0);
    GameData::ResetWorldCupParameter();
    GameData::SaveMySumCoins(GameData::My_Sum_Coins_Default_Value);
    GameData::SaveMySumPoints(GameData::My_Sum_Points_Default_Value);
    GameData::ResetMyBuyedCapicityCard();
    GameData::SaveClubModeBuyPlayerNumber(0);
    GameData::ResetSettings();
    GameData::SaveTutorialCareerHasShown(false);
    GameData::SaveTutorialTeamManagementHasShown(false);
    GameData::SaveTutorialTransferHasShown(false);
    GameData::SaveTutorialStoreHasShown(false);
    GameData::SaveTutorialTranningHasShown(false);
    GameData::SaveTutorialMySquadHasShown(false);
    GameData::SaveTutorialPlayingHasShown(false);
    GameData::SaveTutorialGroupHasShown(false);
    GameData::SaveClubModeHasRefreshedPlayer(false);
    engine::Log::Info("GameLoadingControl GameData.SaveLimitedTimeHasShown(false);");
    GameData::SaveLimitedTimeHasShown(false);
    GameData::SaveLimitedTimeHasCancel(false);
    GameData::SaveAwardLastLoginTime(0);
    GameData::SaveAwardHasContinuedLogin(0);
    GameData::SaveIsFirstTimeStartGameForFackingLoading(true);
    GameData::SaveIsFirstTimeStartGameForEveryDayLogin(true);
    GameData::saveHasShowRate(false);
    GameData::SaveClubModeCalculateAIAddPropertiesScores(0);
    GameData::SaveClubCurrentLoseOrDrawNumber(-1);
}

}  // namespace

bool FirstStart::RunIfFirstTime(ReadConfigure& reader) {
    if (!GameData::ReadIsFirstTimeStartGame()) return false;
    Run(reader);
    return true;
}

void FirstStart::Run(ReadConfigure& reader) {
    const bool assetsLoaded = reader.ReadConfigureText();
    reader.InitPlayerAddData();
    ResetProgressAndSettings();
    GameData::FlushStore();
    if (!assetsLoaded) {
        engine::Log::Error("First start incomplete: the configuration could not be read; it is tried again next launch");
        return;
    }
    GameData::SaveIsFirstTimeStartGame(false);
    GameData::FlushStore();
}
