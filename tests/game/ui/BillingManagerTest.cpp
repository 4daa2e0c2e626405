// The billing receiver: the twelve packs, credited only for the host's own reports of purchases
// the game started, and rewarded adverts paid once in the currency they were asked for.
#include "game/ui/host/BillingManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/TextLabel.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/GameData.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using Bridge = AndroidZandorInteract;
using engine::HostCall;

// Starts each test from 400 coins, 5 points and an empty list of host calls, so expected balances
// are these plus the credit.
class BillingTest : public ShellTest {
protected:
    void SetUp() override {
        Launch();
        GameData::SaveMySumCoins(400);
        GameData::SaveMySumPoints(5);
        // Read before ClearCalls, which would wipe out the StartBilling call made during launch.
        billingStarts = host.Count("StartBilling");
        host.ClearCalls();
    }

    // The balances as the store's file holds them.
    std::pair<int, int> OnDisk() const {
        // Opens the file a second time instead of asking the game's own store, so a credit that
        // was never written out would show. The default of -1 tells a missing key from a balance
        // of zero.
        const engine::KeyValueStore disk(store.File());
        return {disk.GetInt("My_Sum_Coins_Name", -1), disk.GetInt("My_Sum_Points_Name", -1)};
    }
    std::pair<int, int> Balances() const { return {GameData::ReadMySumCoins(), GameData::ReadMySumPoints()}; }

    int billingStarts = 0;
};

TEST_F(BillingTest, TheReceiverNamesItsObjectForTheHostAndStartsBillingOnce) {
    EXPECT_EQ(billingStarts, 1);
    BillingManager* receiver = BillingManager::GetInstance();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->Owner().Name(), "BillingManager");
    EXPECT_TRUE(receiver->Owner().SurvivesSceneLoads());
    engine::Object* second = engine::Scene::CreateObject("Billing");
    // A second receiver destroys its own object and leaves the first one registered.
    second->Add<BillingManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(BillingManager::GetInstance(), receiver);
    EXPECT_EQ(host.Count("StartBilling"), 0) << "a second receiver starts nothing";
}

TEST_F(BillingTest, OnlyTheTwelvePacksCanBeBought) {
    // The valid ids run from 0 to 11; these are the nearest ones outside on either side.
    for (const int id : {12, -1}) {
        const engine::LogCapture log;
        BillingManager::callBilling(id);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "callBilling error: wrong id")) << id;
    }
    EXPECT_EQ(host.Count("Purchase"), 0);
    BillingManager::callBilling(11);
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{{"Purchase", {11}}}));
    EXPECT_EQ(BillingManager::GOODS_ID[11], "football_points_6");
    EXPECT_EQ(BillingManager::PendingPurchases(11), 1);
}

// One report with its outcome. An empty analytics list also marks a report that must be refused
// with an error.
struct PackCase {
    int pack;
    std::string reported;
    std::pair<int, int> balances;  // coins, points
    std::vector<HostCall> analytics;
};

TEST_F(BillingTest, AReportedPurchaseCreditsItsPackOnceAndIsOnDiskAtOnce) {
    // Pack 7 adds 26 points (5 + 26 = 31) and pack 5 adds 70000 coins (400 + 70000 = 70400). The
    // last row differs only in its capital F and credits nothing, so names are matched by case.
    const PackCase cases[] = {
        {7, "football_points_2", {400, 31}, {{"SendAnalyticsEvent", {38, 26}}}},
        {5, "football_gold_6", {70400, 5}, {{"SendAnalyticsEvent", {37, 70000}}}},
        {5, "Football_gold_6", {400, 5}, {}},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.reported);
        GameData::SaveMySumCoins(400);
        GameData::SaveMySumPoints(5);
        BillingManager::callBilling(c.pack);
        // Drops the Purchase call just made, leaving only what the report itself causes.
        host.ClearCalls();
        const engine::LogCapture log;
        host.FirePurchaseSucceeded(c.reported);
        EXPECT_EQ(Balances(), c.balances);
        EXPECT_EQ(OnDisk(), c.balances);
        EXPECT_EQ(host.Calls(), c.analytics);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "onPurcaseSuccess, but goods id return error"),
                  c.analytics.empty());
    }
}

TEST_F(BillingTest, TwoPurchasesCreditTwiceAndAReportOfNoPurchaseCreditsNothing) {
    // Starting the same pack twice leaves two purchases pending, and each report uses up one: 400
    // + 2 × 1000 = 2400. The third report finds none left, and football_points_1 was never
    // started, so both are logged as errors.
    BillingManager::callBilling(0);
    BillingManager::callBilling(0);
    host.FirePurchaseSucceeded("football_gold_1");
    host.FirePurchaseSucceeded("football_gold_1");
    EXPECT_EQ(Balances(), (std::pair{2400, 5}));
    const engine::LogCapture log;
    host.FirePurchaseSucceeded("football_gold_1");
    host.FirePurchaseSucceeded("football_points_1");
    EXPECT_EQ(Balances(), (std::pair{2400, 5}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A purchase started before the game was closed counts when the host reports it in a later run.
TEST_F(BillingTest, APurchasePendingAcrossARestartIsCredited) {
    BillingManager::callBilling(6);
    // Reopening the store plays the restart; the pending purchase must still be there for the
    // host's report to credit 10 points.
    store.Reopen();
    EXPECT_EQ(BillingManager::PendingPurchases(6), 1);
    host.FirePurchaseSucceeded("football_points_1");
    EXPECT_EQ(Balances().second, 15);
}

TEST_F(BillingTest, AReportSentByTheGameItselfCreditsNothing) {
    BillingManager::callBilling(3);
    const engine::LogCapture log;
    // Calls the receiver's handler by name, as the host's report would, but from inside the game.
    // It is refused without using up the pending purchase or the advert asked for, so the host's
    // reports afterwards still pay 13000 and 20 coins: 400 + 13020 = 13420.
    engine::Scene::Find("BillingManager")->SendMessage("onPurcaseSuccess", std::string("football_gold_4"));
    Bridge::PlayZandorAds(Bridge::MoneyType::Golds);
    engine::Scene::Find("BillingManager")->SendMessage("ZandorPlayerdFinished");
    EXPECT_EQ(Balances(), (std::pair{400, 5}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    host.FirePurchaseSucceeded("football_gold_4");
    host.FireRewardedVideoFinished();
    EXPECT_EQ(Balances(), (std::pair{13420, 5})) << "the real reports still count";
}

TEST_F(BillingTest, AnAdvertPaysOnceInTheCurrencyItWasAskedFor) {
    host.FireRewardedVideoFinished();
    EXPECT_EQ(Balances(), (std::pair{400, 5})) << "no advert was asked for";
    Bridge::PlayZandorAds(Bridge::MoneyType::Points);
    host.FireRewardedVideoFinished();
    // The request was used up by the first report, so the second adds nothing and the points stay
    // at 5 + 1.
    host.FireRewardedVideoFinished();
    EXPECT_EQ(Balances(), (std::pair{400, 6}));
    EXPECT_EQ(OnDisk(), (std::pair{400, 6}));
    Bridge::PlayZandorAds(Bridge::MoneyType::Golds);
    // In TV mode a new request is ignored: the earlier one for Golds stands, and the report pays
    // 20 coins instead of a point.
    Bridge::IsTVModeGame = true;
    Bridge::PlayZandorAds(Bridge::MoneyType::Points);
    host.FireRewardedVideoFinished();
    EXPECT_EQ(Balances(), (std::pair{420, 6}));
}

TEST_F(BillingTest, ACreditRefreshesTheMoneyDisplay) {
    UI_GameMoneyShow& money = *UI_GameMoneyShow::GetInstance();
    engine::Object* labels = engine::Scene::CreateObject("Labels");
    // The display gets labels of its own here, so the refreshed text can be read back: 400 + 2600
    // coins shows as 3000.
    money.textMoney = labels->Add<engine::TextLabel>();
    money.textPoint = labels->Add<engine::TextLabel>();
    BillingManager::callBilling(1);
    host.FirePurchaseSucceeded("football_gold_2");
    EXPECT_EQ(money.textMoney->Text(), "3000");
    EXPECT_EQ(money.textPoint->Text(), "5");
    // Detaches the labels, so the shared display does not keep pointers to objects made for this
    // test.
    money.textMoney = money.textPoint = nullptr;
}

TEST_F(BillingTest, TheOtherReportsMarkAnAdvertReadyAndFetchTheActivityAgain) {
    host.FireRewardedVideoReady();
    EXPECT_TRUE(BillingManager::isZandorAdsReady);
    host.FireActivityUpdateRequested();
    // The whole call list is compared: the ready report asks nothing of the host, and the activity
    // is reconnected before it is queried.
    EXPECT_EQ(host.Calls(), (std::vector<HostCall>{{"ReconnectActivity", {}}, {"HasActivity", {}}}));
}

}  // namespace
