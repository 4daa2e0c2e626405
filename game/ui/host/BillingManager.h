#pragma once
// The receiver of the host's billing and rewarded-advert reports, and the game's twelve
// currency packs. A single instance that survives scene loads (a later one destroys its own
// object); it names its object "BillingManager", where the host's reports arrive as messages,
// and starts the host's billing when created.
//
// A purchase is credited only for a report that comes from the host itself, of a pack the game
// asked the host to sell and has not been credited yet: callBilling keeps each purchase it starts
// in the store until its success is reported, so a report after a restart still counts, and two
// purchases of one pack credit twice. A rewarded advert pays once, for an advert the bridge asked
// the host to play, in the currency recorded then. Anything else is logged and credits nothing.
// Every credit is written to disk at once.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class BillingManager : public engine::Component {
public:
    static constexpr int GOODS_COUNT = 12;
    // Packs 0 to 5 credit coins, 6 to 11 points.
    static constexpr int FIRST_POINTS_PACK = 6;
    static constexpr std::array<std::string_view, GOODS_COUNT> GOODS_ID = {
        "football_gold_1",   "football_gold_2",   "football_gold_3",   "football_gold_4",
        "football_gold_5",   "football_gold_6",   "football_points_1", "football_points_2",
        "football_points_3", "football_points_4", "football_points_5", "football_points_6",
    };
    // List prices; the host's store shows its own.
    static constexpr std::array<float, GOODS_COUNT> GOODS_PRICE = {1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f,
                                                                   1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    static constexpr std::array<int, GOODS_COUNT> COINS_ADD = {1000, 2600, 6000, 13000, 34000, 70000,
                                                               10,   26,   60,   130,   340,   700};
    static constexpr int ADVERT_COINS = 20;
    static constexpr int ADVERT_POINTS = 1;
    // The stored count of purchases started and not yet credited, per pack (followed by the index).
    static constexpr std::string_view PENDING_PURCHASES_KEY = "Billing_Pending_Purchases_Name";

    static inline bool isZandorAdsReady = false;

    static BillingManager* GetInstance() { return instance; }

    static void createBilling();
    static void closeBilling();
    // Starts the purchase of pack `id`, 0 to 11; another id is logged and starts nothing.
    static void callBilling(int id);
    // Purchases of the pack started and not yet credited.
    static int PendingPurchases(int id);

    // The host's reports.
    void onPurcaseSuccess(const std::string& purchaseSku);
    void ZandorAdsReady();
    void ZandorPlayerdFinished();
    void ShouldUpdateInteractAcitivity();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void _doAddCoins(int index);
    static void AddToBalances(int coins, int points);
    static void SavePendingPurchases(int id, int count);

    static inline BillingManager* instance = nullptr;
};
