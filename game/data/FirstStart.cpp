/*
 * Decides whether the store still needs its starting state and, if so, writes it in an order that
 * survives an interruption. RunIfFirstTime asks IsDue; Run then imports the configuration, resets
 * progress and settings, flushes, and touches the flag that IsDue reads last of all.
 */
#include "game/data/FirstStart.h"

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/StoredValue.h"

#include <optional>
#include <string>

namespace {

// Keys only a first start writes before anything else does: the record counts of the import and
// the currencies.
bool HoldsAFirstStartsKeys() {
    for (const char* key : {"Players_Sum_Number_String_Name", "Teams_Country_Sum_Number_String_Name",
                            "Teams_Club_Sum_Number_String_Name", "My_Sum_Coins_Name", "My_Sum_Points_Name"}) {
        if (StoredValue::Has(key)) return true;
    }
    return false;
}

// The values written are constants and do not depend on what is stored, so a repeated run ends in
// the same state.
void ResetProgressAndSettings() {
    GameData::ResetFirstTimeChooseLeagueOrWorldCupTeam();
    GameData::SaveClubModePlayedSumNumber(0);
    GameData::ResetWorldCupParameter();
    GameData::SaveMySumCoins(GameData::My_Sum_Coins_Default_Value);
    GameData::SaveMySumPoints(GameData::My_Sum_Points_Default_Value);
    GameData::ResetMyBuyedCapicityCard();
    GameData::ClearClubModeBuyAndReleasePlayers();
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
    if (!IsDue()) return false;
    Run(reader);
    return true;
}

bool FirstStart::IsDue() {
    const std::string flag = "Is_First_Time_Start_Game";
    // Absence is tested first, so that an empty result below means a flag that is there but is no
    // int. A readable flag is due only at 1; 0 and 7 both count as done.
    if (!StoredValue::Has(flag)) return true;
    if (const std::optional<int> stored = StoredValue::FindInt(flag)) return *stored == 1;
    if (!HoldsAFirstStartsKeys()) return true;
    engine::Log::Warning("First start: \"" + flag +
                         "\" cannot be read in a store that holds a game; the first start is taken as done");
    return false;
}

void FirstStart::Run(ReadConfigure& reader) {
    // The result is looked at only after the resets, so even a failed import leaves the starting
    // amounts and settings stored.
    const bool assetsLoaded = reader.ReadConfigureText();
    reader.InitPlayerAddData();
    ResetProgressAndSettings();
    // Without this flush a cleared flag could reach the disk ahead of the data, and after an
    // interruption the first start would not run again to fill the gap.
    GameData::FlushStore();
    if (!assetsLoaded) {
        engine::Log::Error("First start incomplete: the configuration could not be read; it is tried again next launch");
        return;
    }
    // Needs a flush of its own: until it is on disk, the next launch repeats the first start.
    GameData::SaveIsFirstTimeStartGame(false);
    GameData::FlushStore();
}
