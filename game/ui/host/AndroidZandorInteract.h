#pragma once
// The bridge to the host the game runs in: a single instance that survives scene loads (a later
// one destroys its own object) and asks the host once, when created, whether the game runs on a
// TV box. The wrappers are class-wide; without a host activity they do nothing.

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

    // The game runs on a TV box; set when the bridge is created, read afterwards.
    static inline bool IsTVModeGame = false;
    // Turns every host call off.
    static inline bool isDebugMode = false;

    static AndroidZandorInteract* GetInstance() { return instance; }
    // False without a host activity (or in debug mode).
    static bool GetIsTvMode();
    // Sends one analytics event; nothing in debug mode or without a host activity.
    static void FlurryTouched(FlurryType flurryType, int para);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline AndroidZandorInteract* instance = nullptr;
};
