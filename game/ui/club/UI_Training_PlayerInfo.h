#pragma once
// The panel of one player beside the Training and the Transfers lists: his name and rating, and
// for each attribute (speed, shoot, pass, defend, power, GK) a bar of base plus gain, a marker bar
// of its ceiling, the value, and the points added while he is shown. A full-length background's
// pixel width stands for 100. The gains are those of the panel's game mode (club or World Cup;
// none in any other mode).

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/GameMode.h"
#include "game/data/PlayerAddProperties.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_Training_PlayerInfo : public engine::Component {
public:
    // The player's gains kept for the mode (club or World Cup; none stored or any other mode:
    // all 0), and storing them for the mode.
    static PlayerAddProperties GainsOf(int ID, GameMode mode);
    // The gains a training card changes: those stored for the mode, all 0 while none are stored;
    // none when the stored record cannot be read (the read logs why), which is never written over.
    static std::optional<PlayerAddProperties> GainsToTrain(int ID, GameMode mode);
    static void SaveGains(const PlayerAddProperties& gains, GameMode mode);

    // Clears the points added and draws the player.
    void Show(int playerID);
    void ShowCurrentCapacity(int ID);

    GameMode gameMode = GM_Club;
    std::array<int, 6> addScore{};

    // Set on the template.
    engine::TextLabel* playerName = nullptr;
    engine::TextLabel* playerScore = nullptr;
    std::vector<engine::ScreenTexture*> CurrentProgress;
    std::vector<engine::ScreenTexture*> HighestGUI;
    std::vector<engine::TextLabel*> CurrentScore;
    std::vector<engine::TextLabel*> AddScore;
    std::vector<engine::ScreenTexture*> FullBack;
};
