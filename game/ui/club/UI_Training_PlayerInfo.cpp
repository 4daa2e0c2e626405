/*
 * Reads, saves and shows a player's training gains for the club or country squad. GainsOf serves
 * display and falls back to default gains, while GainsToTrain reports a record it cannot read, so
 * that training does not replace it. Show begins a new count of added points, and
 * ShowCurrentCapacity redraws from the saved gains while keeping that count.
 */
#include "game/ui/club/UI_Training_PlayerInfo.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/TrainingCards.h"
#include "game/ui/framework/UIScreen.h"

PlayerAddProperties UI_Training_PlayerInfo::GainsOf(int ID, GameMode mode) {
    std::optional<PlayerAddProperties> gains;
    if (mode == GM_Club) gains = ReadTeamAndPlayerData::GetClubPlayerAddData(ID);
    if (mode == GM_Country) gains = ReadTeamAndPlayerData::GetWorldCupPlayerAddData(ID);
    // Another mode, or no usable record, leaves default gains.
    PlayerAddProperties result = gains.value_or(PlayerAddProperties{});
    // Default gains carry no player, so the ID is set here.
    result.ID = ID;
    return result;
}

std::optional<PlayerAddProperties> UI_Training_PlayerInfo::GainsToTrain(int ID, GameMode mode) {
    if (mode != GM_Club && mode != GM_Country) return std::nullopt;
    const bool club = mode == GM_Club;
    const std::string stored = club ? GameData::ReadClubPlayersAddData(ID) : GameData::ReadWorldCupPlayersAddData(ID);
    std::optional<PlayerAddProperties> gains = PlayerAddProperties{};
    // Empty text means the player was never trained, and fresh gains are right. Text that is there
    // but fails to parse gives no value, which tells the caller to stop.
    if (!stored.empty())
        gains = club ? ReadTeamAndPlayerData::GetClubPlayerAddData(ID) : ReadTeamAndPlayerData::GetWorldCupPlayerAddData(ID);
    if (gains) gains->ID = ID;
    return gains;
}

void UI_Training_PlayerInfo::SaveGains(const PlayerAddProperties& gains, GameMode mode) {
    if (mode == GM_Club) ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
    if (mode == GM_Country) ReadTeamAndPlayerData::SetWorldCupPlayerAddData(gains);
}

void UI_Training_PlayerInfo::Show(int playerID) {
    // A newly shown player starts with no added points; after a card is used, ShowCurrentCapacity
    // is called directly so that they stay.
    addScore.fill(0);
    ShowCurrentCapacity(playerID);
}

namespace {

template <class T>
T* Entry(const std::vector<T*>& entries, size_t k) {
    // A vector shorter than the attribute count yields null for the rest, and those bars are
    // skipped.
    return k < entries.size() ? entries[k] : nullptr;
}

void SetWidth(engine::ScreenTexture* bar, float width) {
    if (bar == nullptr) return;
    // The inset is read first so that its position and height survive the change of width.
    engine::Rect inset = bar->PixelInset();
    inset.width = width;
    bar->SetPixelInset(inset);
}

}  // namespace

void UI_Training_PlayerInfo::ShowCurrentCapacity(int ID) {
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(ID);
    if (!base) {
        engine::Log::Warning("UI_Training_PlayerInfo: no player " + std::to_string(ID));
        // The labels and bars keep what they last showed.
        return;
    }
    const PlayerAddProperties gains = GainsOf(ID, gameMode);
    ScreenPattern::Write(playerName, base->name.value_or(""));
    ScreenPattern::Write(playerScore, std::to_string(gains.GetPlayerScore(*base)));
    for (size_t k = 0; k < TrainingCards::kAttributes; ++k) {
        const engine::ScreenTexture* full = Entry(FullBack, k);
        // The background's width stands for 100 points: at width 200, a highest of 90 gives a bar
        // of 180 and a value of 75 one of 150. Without a background both bars get width 0.
        const float W = full != nullptr ? full->PixelInset().width : 0.0f;
        const int value = (*base).*TrainingCards::kBase[k] + gains.*TrainingCards::kGain[k];
        SetWidth(Entry(HighestGUI, k), W * static_cast<float>((*base).*TrainingCards::kHighest[k]) / 100.0f);
        SetWidth(Entry(CurrentProgress, k), W * static_cast<float>(value) / 100.0f);
        ScreenPattern::Write(Entry(CurrentScore, k), std::to_string(value));
        // Writing an empty text clears the gain left from the player shown before.
        ScreenPattern::Write(Entry(AddScore, k), addScore[k] > 0 ? TrainingCards::GainText(addScore[k]) : "");
    }
}
