#pragma once
// The hub of the menu scene: League, World Cup, More games, Friendly, the rewarded video, Options
// and the limited-time offer, tested in that order, the first click acting. Before its buttons it
// waits out the host's launch loading screen and asks for the launch interstitial, makes the
// run's one login-award check (not on the menu made while the first start's flag stood), and the
// first time a league round has been played opens the offer by itself. The back key opens the
// exit dialog (on a TV box it quits). One of these duties runs per frame.

#include <cstdint>
#include <vector>

#include "engine/render/TextureRegistry.h"
#include "game/match/framework/FlexibleRealTimeController.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"

class MyButton;

namespace engine {
class ScreenTexture;
}

class UI_MainMenu_InputJoystickController;

class UI_MainMenu : public UIScreenPattern<UI_MainMenu, UI_MainMenuBase> {
public:
    // The run's login-award check is still to be made.
    static inline bool IsFirstTimeLogin = true;
    // This run's first menu was made while the first start's flag stood; it skips the check.
    static inline bool IsFirstTimeStartGame = false;
    // Day numbers from the host's server clock (else from the device clock).
    static inline bool UsingServeTime = true;
    static constexpr int64_t ServeTimeDayDivisor = 86400;
    static constexpr int64_t NativeTimeDayDivisor = 864000000000;
    // The offer's window in days from its first show.
    static constexpr double LimitedTimeDays = 4.0;

    static int64_t GetCurrentDayTime();

    void EnableButtons() override;
    void DisableButtons() override;
    void ShowLimitedTimeBuy(bool show) override;
    // The rewarded-video button by whether the host may offer adverts and has one ready.
    void SetMovieState();

    // Set in the template.
    MyButton* bt_League = nullptr;
    MyButton* bt_WorldCup = nullptr;
    MyButton* bt_MoreGames = nullptr;
    MyButton* bt_Friendiy = nullptr;
    MyButton* bt_Rate = nullptr;
    MyButton* bt_Options = nullptr;
    MyButton* bt_LimitedBuy = nullptr;
    UI_MainMenu_InputJoystickController* uiMainMenuIJC = nullptr;
    engine::Object* objectMovie = nullptr;
    engine::ScreenTexture* MovieBack = nullptr;
    engine::ScreenTexture* MovieGold = nullptr;
    std::vector<engine::TexturePtr> MovieBackTextures;
    std::vector<engine::TexturePtr> MovieGoldTextures;
    engine::Object* LimitedBuyObjects = nullptr;
    engine::Object* objectMoreGamePoint = nullptr;

    bool hasShownLimitedTimeBuy = false;
    bool ShouldEnableButton = true;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<MyButton*> Buttons() const;
    // The offer's button by the stored flags and the time since its first show.
    void ShowOfferWhileItRuns();
    void CheckLoginAward();
    void ShowOfferTheFirstTime();
    void PressBack();
    void EnterWorldCup();
    void OpenMoreGames();

    FlexibleRealTimeController m_TimeRegulator;
    // The frame in which the buttons were last switched on.
    int enabledFrame = -1;
};
