#pragma once
// The one-time pack for 55 points: the eleven players of the club's formation and 1000 coins,
// on offer for four days from its first show, with the time left counting down. Too few points
// open the Store's points tab instead. A pack player the user has already is replaced by one he
// has not (from 14..49 for the keeper's slot, 50..121 for the others, outside the pack); when
// none is left the user gets that player's market price in coins.
//
// The window follows the local clock: moving the clock within it changes the time left, but a
// clock set before the first show, or a first-show date that does not read, ends the offer.

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/render/TextureRegistry.h"
#include "game/match/framework/FlexibleRealTimeController.h"
#include "game/ui/framework/UIScreen.h"

class MyButton;
class UI_LimitedTimeBuy_InputJoystickController;

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_LimitedTimeBuy : public UIScreenPattern<UI_LimitedTimeBuy> {
public:
    static constexpr float UpdateSeconds = 0.3f;

    // What the pack gives a user who plays this formation: the players, in slot order, and the
    // coins paid for the slots that had no player left for him.
    struct Pack {
        std::vector<int> players;
        int coins = 0;
    };
    static Pack PackFor(int formation);
    // The countdown's text for seconds left ("00:00:00" below 0).
    static std::string TimeLeftText(int64_t secondsLeft);

    void EnableButtons() override;
    void DisableButtons() override;
    void UpdateTime();
    void ClickedBuyButton();
    void DisableBuyButton();

    int buyPoints = 55;
    int AddGold = 1000;
    bool hasBuyedLimitedTimeBuy = false;
    std::optional<engine::DateTime> BeginShowDateTime;
    // Seconds left, and the window, in seconds.
    int64_t BetweenTime = 0;
    int64_t SumBetweenTime = 4 * 86400;

    // Set in the template.
    MyButton* btExit = nullptr;
    MyButton* btBuy = nullptr;
    UI_LimitedTimeBuy_InputJoystickController* uiLimitedTimeBuyIJC = nullptr;
    engine::ScreenTexture* guiBuy = nullptr;
    std::vector<engine::TexturePtr> guiBuyedTexture;
    engine::TextLabel* LimitedTimeLeft = nullptr;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

private:
    void Buy();
    void OpenTheStoresPoints();

    FlexibleRealTimeController UpdateTimeRegulator;
    // The clock's fault has been logged (once while it lasts).
    bool clockWarned = false;
};
