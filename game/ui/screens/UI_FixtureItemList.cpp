/*
 * Builds the grid in a fixed order: layout, cells, contents, places. The season is read from the
 * store once per showing, and the cells then take their rounds from the loaded tables.
 */
#include "game/ui/screens/UI_FixtureItemList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/ui/screens/UI_FixtureItem.h"

TopToDownIteamPara UI_FixtureItemList::Layout() {
    return {
        .camNormalizedViewPortRect = {0.02f, 0.13f, 0.96f, 0.74f},
        .ItemNumber = kRounds,
        .XItemNumber = kCellsPerLine,
        .renderCamera = SceneCamera(kCameraObject),
        .XSpacing = 0.25f,
        .YSpacing = kLineSpacing,
        .MoveSpeed = 3.0f,
        .MaxY = std::clamp(kLineSpacing * kLines - 1.0f, 0.001f, 1000.0f),
    };
}

void UI_FixtureItemList::Show() {
    TakeLayout(Layout());
    CreateItems(kItemTemplate, kRounds);
    FillCells();
    PlaceInGrid(kCellsPerLine, true);
}

int UI_FixtureItemList::PlayedRounds(const char* screen) {
    const int stored = GameData::ReadClubModePlayedSumNumber();
    // A full count of 31 becomes 0, so a completed season shows as one not yet started.
    if (stored >= 0 && stored <= kRounds) return stored % kRounds;
    engine::Log::Warning(std::string(screen) + ": " + std::to_string(stored) +
                         " rounds played is outside 0 to 31; the season shows as not started");
    return 0;
}

void UI_FixtureItemList::FillCells() {
    const int played = PlayedRounds("UI_Fixture");
    // All four tables are loaded before the loop because SetRound reads them without loading
    // anything.
    GameData::ReadClubTeamGroup();
    GameData::ReadClubWeIsHomeField();
    GameData::ReadClubWeScoreMy();
    GameData::ReadClubWeScoreOpp();
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* cell = dynamic_cast<UI_FixtureItem*>(items[i])) cell->SetRound(static_cast<int>(i) + 1, played);
}
