/*
 * Starts purchases and turns the host's reports into coins or points. callBilling raises a stored
 * count for the pack before asking the host; the success report, arriving as a message, lowers
 * that count and credits the pack. Rewarded adverts follow a similar path, but the bridge
 * remembers the request in memory. Both credits pass FromTheHost first and end in AddToBalances,
 * which saves the balance and refreshes the money display.
 */
#include "game/ui/host/BillingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostReportMessages.h"
#include "game/data/GameData.h"
#include "game/data/StoredValue.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/host/HostCalls.h"

namespace {

using engine::HostReportMessages;
using engine::HostServices;

// Each pack has its own stored count, keyed by its index, so reordering GOODS_ID would attach
// saved counts to the wrong packs.
std::string PendingKey(int id) { return StoredValue::ElementKey(BillingManager::PENDING_PURCHASES_KEY, id); }

// The host's billing, unless the bridge is in debug mode; whether the call went through.
template <class Call>
bool Billing(std::string_view what, Call&& call) {
    return !AndroidZandorInteract::isDebugMode && HostCalls::Tell(what, call);
}

// Only the host's own reports credit anything: any code can send a message by name.
bool FromTheHost(std::string_view report) {
    // The check asks whether a host report is being delivered right now, so crediting must happen
    // inside the message handler and not be put off until later.
    if (HostReportMessages::DeliveringHostReport()) return true;
    engine::Log::Error(std::string(report) + " not reported by the host; nothing credited");
    return false;
}

}  // namespace

void BillingManager::OnCreated() {
    if (instance != nullptr) {
        engine::Scene::Destroy(&Owner());
        // The return keeps a duplicate from registering handlers or starting billing a second
        // time.
        return;
    }
    instance = this;
    Owner().SetName(std::string(HostReportMessages::kReceiver));
    engine::SceneManager::MarkSurvivesSceneLoads(&Owner());
    AddMessageHandler(std::string(HostReportMessages::kPurchaseSucceeded), [this](const engine::MessageArg& arg) {
        // get_if gives null when the argument holds another type, so it is checked before it is
        // dereferenced.
        const std::string* sku = std::get_if<std::string>(&arg);
        onPurcaseSuccess(sku != nullptr ? *sku : std::string());
    });
    AddMessageHandler(std::string(HostReportMessages::kRewardedVideoReady),
                      [this](const engine::MessageArg&) { ZandorAdsReady(); });
    AddMessageHandler(std::string(HostReportMessages::kRewardedVideoFinished),
                      [this](const engine::MessageArg&) { ZandorPlayerdFinished(); });
    AddMessageHandler(std::string(HostReportMessages::kActivityUpdateRequested),
                      [this](const engine::MessageArg&) { ShouldUpdateInteractAcitivity(); });
    // Billing starts last, once the object has its name and handlers, so a report made during this
    // call can already be received.
    createBilling();
}

void BillingManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void BillingManager::createBilling() {
    Billing("StartBilling", [](HostServices& host) { host.StartBilling(); });
}

void BillingManager::closeBilling() {
    Billing("EndBilling", [](HostServices& host) { host.EndBilling(); });
}

int BillingManager::PendingPurchases(int id) { return StoredValue::ReadInt(PendingKey(id), 0); }

void BillingManager::SavePendingPurchases(int id, int count) {
    StoredValue::SaveInt(PendingKey(id), count);
    // Flushed at once, so the count survives the game being closed while the purchase is under
    // way.
    GameData::FlushStore();
}

void BillingManager::callBilling(int id) {
    // The id later indexes the pack tables and forms a storage key, so it is checked before either
    // use.
    if (id < 0 || id >= GOODS_COUNT) {
        engine::Log::Error("callBilling error: wrong id");
        return;
    }
    // Kept before the host is asked, so that a report made during the call finds it.
    const int pending = PendingPurchases(id);
    SavePendingPurchases(id, pending + 1);
    // If the call is skipped in debug mode or fails, the earlier count is put back: 0 becomes 1,
    // then 0 again, and no purchase is left waiting.
    if (!Billing("Purchase", [id](HostServices& host) { host.Purchase(id); })) SavePendingPurchases(id, pending);
}

void BillingManager::onPurcaseSuccess(const std::string& purchaseSku) {
    if (!FromTheHost("onPurcaseSuccess(" + purchaseSku + ")")) return;
    for (int i = 0; i < GOODS_COUNT; ++i) {
        if (purchaseSku != GOODS_ID[static_cast<size_t>(i)]) continue;
        const int pending = PendingPurchases(i);
        // With a count of 1, the first report takes it to 0 and pays; a repeated report stops
        // here.
        if (pending <= 0) {
            engine::Log::Error("onPurcaseSuccess, but no purchase of " + purchaseSku + " was started; nothing credited");
            return;
        }
        // The lowered count is flushed before the credit is made, so if the game stops between the
        // two, the same purchase cannot be paid twice.
        SavePendingPurchases(i, pending - 1);
        _doAddCoins(i);
        // The index picks the event: pack 5 sends charge_coins with 70000, pack 6 sends
        // charge_points with 10.
        AndroidZandorInteract::FlurryTouched(i < FIRST_POINTS_PACK ? AndroidZandorInteract::FlurryType::charge_coins
                                                                   : AndroidZandorInteract::FlurryType::charge_points,
                                             COINS_ADD[static_cast<size_t>(i)]);
        return;
    }
    engine::Log::Error("onPurcaseSuccess, but goods id return error");
}

void BillingManager::_doAddCoins(int index) {
    const int amount = COINS_ADD[static_cast<size_t>(index)];
    // COINS_ADD holds both currencies, so the index decides which one the amount means: index 1
    // adds 2600 coins, index 7 adds 26 points.
    if (index >= FIRST_POINTS_PACK)
        AddToBalances(0, amount);
    else
        AddToBalances(amount, 0);
}

void BillingManager::AddToBalances(int coins, int points) {
    if (coins != 0) GameData::AddMySumCoins(coins);
    if (points != 0) GameData::AddMySumPoints(points);
    GameData::FlushStore();
    // The display is optional; without one the balance has still been changed and saved.
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->UpdateCoins();
}

void BillingManager::ZandorAdsReady() { isZandorAdsReady = true; }

void BillingManager::ZandorPlayerdFinished() {
    if (!FromTheHost("ZandorPlayerdFinished")) return;
    // Taken only after the origin check, so a message sent from elsewhere in the game does not use
    // up the advert. Taking it also makes a second report find nothing.
    const std::optional<AndroidZandorInteract::MoneyType> advert = AndroidZandorInteract::TakeRequestedAdvert();
    if (!advert) {
        engine::Log::Error("ZandorPlayerdFinished, but no rewarded advert was asked for; nothing credited");
        return;
    }
    if (*advert == AndroidZandorInteract::MoneyType::Points)
        AddToBalances(0, ADVERT_POINTS);
    else
        AddToBalances(ADVERT_COINS, 0);
}

void BillingManager::ShouldUpdateInteractAcitivity() { AndroidZandorInteract::RefetchActivity(); }
