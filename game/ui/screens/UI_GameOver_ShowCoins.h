#pragma once
// The reward screen every match ends on: the match result with its coins, then, where the match
// closed a league season or a World Cup run, the reward panel of that end. Leaving the first
// panel credits the pending season or cup reward; the first reward screen ever asks for a store
// rating (its Exit off until the prompt hands it back), every later one shows the host's
// interstitial. The last Exit chooses the first menu screen by the game mode and leaves the match
// through "GameLoading". The competition itself was moved on by the match's result step: this
// screen resets, counts and sends nothing of it.

#include <array>
#include <string>

#include "game/data/WorldCupProgress.h"
#include "game/ui/framework/UIScreen.h"

class MyButton;
class UI_GameOverShowCoins_IJC;
class UI_GameOver_GameCoins;
class UI_GameOver_Golden;
class UI_GameOver_Silver;
class UI_GameOver_ClubChampions;
class UI_GameOver_WorldCupRanking;

// The reward panel chosen when a match ends.
enum class UI_GameOver_Show : int {
    Null = 0,
    ClubRanking = 1,
    ClubGolden = 2,
    GameCoins = 3,
    GameWorldCupGolden = 4,
    GameWorldCupRanking = 5,
};

enum class GameOverShowCoinsStage : int { ShowingRate = 0, ShowingCoins = 1, ShowingStage = 2 };

class UI_GameOver_ShowCoins : public UIScreenPattern<UI_GameOver_ShowCoins> {
public:
    static inline UI_GameOver_Show currentShowWindow = UI_GameOver_Show::Null;
    static inline int earnedCoins = 0;
    static inline int earnedPoints = 0;
    static inline int LastEarnedCoins = 0;
    static inline int LastEarnedPoints = 0;
    static inline WorldCupProgress LastCupProgress = Progress_32;

    // The stage names of a cup exit: final, semi-final, quarter-final, round of 16, group.
    static const std::array<std::string, 5> WorldCupStr;

    // After a league match: the career screen, or the training hint after the first non-win and
    // every second non-win in a row after it.
    static void SetClubFirstShow();

    void Hide() override;
    void EnableButtons() override;
    void DisableButtons() override;

    // Set in the template.
    UI_GameOverShowCoins_IJC* uiGameOverShowCoinsIJC = nullptr;
    UI_GameOver_GameCoins* uiGameCoins = nullptr;
    UI_GameOver_Golden* uiGameWorldCupGolden = nullptr;
    UI_GameOver_Silver* uiGameClubGolden = nullptr;
    UI_GameOver_ClubChampions* uiGameOverClubChampions = nullptr;
    UI_GameOver_WorldCupRanking* uiGameOverWorldCupRanking = nullptr;
    MyButton* bt_Exit = nullptr;

    GameOverShowCoinsStage currentShowCoinsState = GameOverShowCoinsStage::ShowingCoins;

protected:
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void FillCoinsPanel();
    void FillRewardPanel();
    void ShowOnlyPanel(engine::Component* panel);
    engine::Component* RewardPanel() const;
    bool ExitPressed();
    void LeaveCoinsPanel();
    static void Leave();
};
