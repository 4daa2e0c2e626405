#pragma once
// The seven-day login award, opened by the main menu over itself once a run when the last award
// was claimed before today. Claims on consecutive days walk the streak 1 to 7 and round again; a
// missed day starts it at 1. Today's tile can be collected once: coins, points or a player. A
// player the user already has is never given twice: the award looks further through its range,
// and when even the range's last resort is his, it pays that player's market price in coins.

#include <array>
#include <vector>

#include "engine/render/TextureRegistry.h"
#include "game/ui/framework/UIScreen.h"

class MyButton;
class UI_DailyReward_InputJoystickController;

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_LoginAward : public UIScreenPattern<UI_LoginAward> {
public:
    static constexpr int Days = 7;
    // The award kinds.
    static constexpr int Coins = 0, Points = 1, OrdinaryPlayer = 2, SpecialPlayer = 3;
    // What GetPlayerNumber is asked with for the two player kinds.
    static constexpr int OrdinaryStage = 55, SpecialStage = 65;

    // A player id of the special range 15..49 (for 65) or the ordinary one 123..301 (any other
    // value): the first the user does not have and the transfer offer does not hold; the range's
    // last resort (50 or 302) when every one is taken.
    static int GetPlayerNumber(int WhitchStatge);
    static void AddPlayer(int ID);

    void EnableButtons() override;
    void DisableButtons() override;
    // Draws the tiles for streak day number + 1.
    void ShowHasAwardNumber(int number);

    std::array<int, Days> AwardNumbers = {200, 1, 400, 5, 600, 800, 1};
    std::array<int, Days> AwardType = {Coins, OrdinaryPlayer, Coins, Points, Coins, Coins, SpecialPlayer};
    int ContinueLogin = 1;
    bool HasGetAward = false;

    // Set in the template.
    MyButton* bt_AwardCoins = nullptr;
    MyButton* btExit = nullptr;
    UI_DailyReward_InputJoystickController* uiDailyRewardIJC = nullptr;
    std::vector<engine::TexturePtr> buyedTextures;
    std::vector<engine::TexturePtr> guiBeforeGet;
    std::vector<engine::TexturePtr> guiAfterGet;
    std::vector<engine::ScreenTexture*> guiBackTexture;
    std::vector<engine::ScreenTexture*> guiRight;
    std::vector<engine::TextLabel*> text7Days_White;
    std::vector<engine::TextLabel*> TextGetNumber_White;
    std::vector<engine::TextLabel*> text7Days_Black;
    std::vector<engine::TextLabel*> TextGetNumber_Black;
    engine::ScreenTexture* buttonAchieve = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void Collect();
    // Tile i as collected or not.
    void DrawTile(int i, bool collected);
};
