#pragma once
// The bridge to the host the game runs in: the only way the game calls the host's adverts,
// analytics, rating page, page of more games, launch loading screen, TV flag and server clock.
// A single instance that survives scene loads (a later one destroys its own object); when made
// it asks the host whether it has an activity and whether the game runs on a TV box.
//
// Every wrapper is class-wide. In debug mode none asks the host and each gives its debug answer;
// in TV mode the adverts the remote cannot use are not asked for. Otherwise the installed host
// is asked, with or without an activity: without one it gives the answers of a device without
// an activity (the desktop host still has a real clock and, with --tv, a TV). A host call that
// fails is logged and answered as without an activity; nothing is thrown at the game.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

class AndroidZandorInteract : public engine::Component {
public:
    // The analytics events, each sent with an int value.
    enum class FlurryType : int {
        chooseClub = 0,
        season_Start = 1,
        leagueResult = 2,
        chooseCountry = 3,
        cupResul = 4,
        friendly_enter = 5,
        friendly_start = 6,
        friendly_finish = 7,
        goal_easy = 8,
        goal_normal = 9,
        goal_hard = 10,
        concede_easy = 11,
        concede_normal = 12,
        concede_hard = 13,
        gd_easy = 14,
        gd_normal = 15,
        gd_hard = 16,
        match_et = 17,
        match_pk = 18,
        match_quit = 19,
        match_foul = 20,
        buyItem_pace = 21,
        buyItem_shooting = 22,
        buyItem_passing = 23,
        buyItem_defending = 24,
        buyItem_physical = 25,
        buyItem_gk = 26,
        useItem_pace = 27,
        useItem_shooting = 28,
        useItem_passing = 29,
        useItem_defending = 30,
        useItem_physical = 31,
        useItem_gk = 32,
        player_buy = 33,
        player_release = 34,
        refresh_free = 35,
        refresh_pay = 36,
        charge_coins = 37,
        charge_points = 38,
        LTO_show = 39,
        LTO_success = 40,
        reset_league = 41,
        reset_cup = 42,
    };
    // Where the feature view stands.
    enum class FeatureViewPosType : int { MIDDLE = 0, LEFT = 1, RIGHT = 2, MIDDLE_LONG = 3, Bottom_Left = 4 };
    // The currency a rewarded advert pays.
    enum class MoneyType : int { Golds = 0, Points = 1 };

    // The game runs on a TV box; set when a bridge is created, read afterwards.
    static inline bool IsTVModeGame = false;
    // Turns every host call off.
    static inline bool isDebugMode = false;
    // Whether the host had an activity when last asked.
    static inline bool currentActivity = false;
    // The analytics event buffer, reused by every event: the kind, then the value.
    static inline std::array<int, 2> paraArray{};
    // The currency of the last rewarded advert asked for.
    static inline MoneyType zandorAdsType = MoneyType::Golds;

    // The launch wait: the host's own loading screen stays until FAKE_LOADING_TIME seconds after
    // launch as the host counts them, and is then replaced by the launch interstitial, once per run.
    static constexpr float FAKE_LOADING_TIME = 5.0f;
    static inline float launchWaitTime = 0.0f;
    static inline bool isWaittingLaunch = true;
    // Starts the wait (the main menu's first frame): launchWaitTime from the host's run time.
    static void BeginLaunchWait();
    // Ends the wait once more than launchWaitTime seconds of real time have passed since it
    // began; answers whether it ended now.
    static bool StepLaunchWait();

    static AndroidZandorInteract* GetInstance() { return instance; }

    static bool GetIsTvMode();
    // Seconds since the host launched the game.
    static float GetCurrentRunTime();
    static void disableFakeLoading();
    static bool isFakeLoadingShowing();
    static void disableFeatureScreen();
    static void showFullScreenSmall();
    static void hideFullScreenSmall();
    static void showFullScreenSmallExit();
    static bool isFullScreenSmallShowing();
    static bool isFullScreenSmallReady();
    static void showFeatureView(FeatureViewPosType type);
    static void hideFeatureView();
    static void showMoreGames();
    static void rating();
    static void BuyPlayerSuccess();
    static void FlurryTouched(FlurryType flurryType, int para);
    // Records the currency first, in every mode, then asks the host to play a rewarded advert.
    static void PlayZandorAds(MoneyType type);
    static bool IsZandorAdsReady();
    static bool CanShowAdsVersion();
    // The host's clock in seconds since 1970.
    static int64_t GetServeTime();

    // The currency of the rewarded advert the host was asked to play and has not yet reported
    // watched; taking it forgets the advert, so each one pays once.
    static std::optional<MoneyType> TakeRequestedAdvert();
    // Reconnects the host to its activity and asks again whether it has one.
    static void RefetchActivity();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void FetchActivity();

    static inline AndroidZandorInteract* instance = nullptr;
    static inline std::optional<MoneyType> requestedAdvert;
    static inline float launchWaitStart = 0.0f;
};
