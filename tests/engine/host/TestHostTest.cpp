/*
 * Checks the host that tests use in place of a real one. It notes each service call with its
 * arguments, answers queries from values the test can change, and plays the host's part by firing
 * reports at the receiver it was given. Calls and reports are kept apart: firing a report leaves
 * no entry among the calls.
 */
#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Every service, in the order called, under its own name and with its arguments.
TEST(TestHostTest, RecordsEveryCallInOrderWithItsArguments) {
    TestHost host;
    // Called through the interface, the way users of a host reach it.
    HostServices& h = host;
    // Each row pairs a call with the entry it should leave; a service without arguments leaves an
    // empty list.
    const std::pair<std::function<void()>, HostCall> calls[] = {
        {[&] { h.HasActivity(); }, {"HasActivity", {}}},
        {[&] { h.ReconnectActivity(); }, {"ReconnectActivity", {}}},
        {[&] { h.IsTvMode(); }, {"IsTvMode", {}}},
        {[&] { h.RunTimeSeconds(); }, {"RunTimeSeconds", {}}},
        {[&] { h.HideLaunchLoading(); }, {"HideLaunchLoading", {}}},
        {[&] { h.IsLaunchLoadingShowing(); }, {"IsLaunchLoadingShowing", {}}},
        {[&] { h.DisableFeatureScreen(); }, {"DisableFeatureScreen", {}}},
        {[&] { h.ShowInterstitial(); }, {"ShowInterstitial", {}}},
        {[&] { h.HideInterstitial(); }, {"HideInterstitial", {}}},
        {[&] { h.ShowExitInterstitial(); }, {"ShowExitInterstitial", {}}},
        {[&] { h.IsInterstitialShowing(); }, {"IsInterstitialShowing", {}}},
        {[&] { h.IsInterstitialReady(); }, {"IsInterstitialReady", {}}},
        {[&] { h.ShowFeatureView(4); }, {"ShowFeatureView", {4}}},
        {[&] { h.HideFeatureView(); }, {"HideFeatureView", {}}},
        {[&] { h.ShowMoreGames(); }, {"ShowMoreGames", {}}},
        {[&] { h.OpenRatingPage(); }, {"OpenRatingPage", {}}},
        {[&] { h.NotifyPurchaseMade(); }, {"NotifyPurchaseMade", {}}},
        {[&] { h.SendAnalyticsEvent(37, 1000); }, {"SendAnalyticsEvent", {37, 1000}}},
        {[&] { h.SendAnalyticsEvent(5, 0); }, {"SendAnalyticsEvent", {5, 0}}},
        {[&] { h.ShowRewardedVideo(); }, {"ShowRewardedVideo", {}}},
        {[&] { h.IsRewardedVideoReady(); }, {"IsRewardedVideoReady", {}}},
        {[&] { h.CanOfferRewardedVideos(); }, {"CanOfferRewardedVideos", {}}},
        {[&] { h.ServerTimeSeconds(); }, {"ServerTimeSeconds", {}}},
        {[&] { h.StartBilling(); }, {"StartBilling", {}}},
        {[&] { h.Purchase(11); }, {"Purchase", {11}}},
        {[&] { h.EndBilling(); }, {"EndBilling", {}}},
    };
    // Built in the order the calls are made, so comparing the whole lists also catches a missing,
    // extra or misplaced entry.
    std::vector<HostCall> want;
    for (const auto& [call, recorded] : calls) {
        call();
        want.push_back(recorded);
    }
    EXPECT_EQ(host.Calls(), want);
    // Counted by name whatever the arguments: (37, 1000) and (5, 0) make two. The zero is recorded
    // as an argument like any other.
    EXPECT_EQ(host.Count("SendAnalyticsEvent"), 2);
    host.ClearCalls();
    EXPECT_TRUE(host.Calls().empty());
}

TEST(TestHostTest, AnswersWhatTheTestSets) {
    TestHost host;
    // Untouched, the answers describe a host with an activity but no rewarded video ready.
    EXPECT_TRUE(host.HasActivity());
    EXPECT_FALSE(host.IsRewardedVideoReady());
    // Answers gives access to the values themselves, so a change counts from the next query on.
    host.Answers().tvMode = true;
    host.Answers().rewardedVideoReady = true;
    host.Answers().runTimeSeconds = 2.5f;
    host.Answers().serverTimeSeconds = 1'700'000'000;
    EXPECT_TRUE(host.IsTvMode());
    EXPECT_TRUE(host.IsRewardedVideoReady());
    EXPECT_EQ(host.RunTimeSeconds(), 2.5f);
    EXPECT_EQ(host.ServerTimeSeconds(), 1'700'000'000);
    // Replaces the whole set, including what was changed above: the server time goes from
    // 1,700,000,000 to -2, a value no clock of today would give.
    host.Answers() = HostAnswers::WithoutActivity();
    EXPECT_FALSE(host.HasActivity());
    EXPECT_EQ(host.ServerTimeSeconds(), -2);
}

// Writes a different line for each callback, so a report sent to the wrong one, or in the wrong
// order, shows in the list.
struct Receiver : HostCallbacks {
    void OnPurchaseSucceeded(const std::string& id) override { reports.push_back("purchase " + id); }
    void OnRewardedVideoReady() override { reports.push_back("video ready"); }
    void OnRewardedVideoFinished() override { reports.push_back("video finished"); }
    void OnActivityUpdateRequested() override { reports.push_back("update"); }
    std::vector<std::string> reports;
};

TEST(TestHostTest, FiresEachReportAtTheReceiver) {
    TestHost host;
    Receiver receiver;
    host.SetCallbacks(&receiver);
    host.FirePurchaseSucceeded("coins_2");
    // The same purchase fired twice arrives twice; repeats are not merged.
    host.FirePurchaseSucceeded("coins_2");
    host.FireRewardedVideoReady();
    host.FireRewardedVideoFinished();
    host.FireActivityUpdateRequested();
    EXPECT_EQ(receiver.reports, (std::vector<std::string>{"purchase coins_2", "purchase coins_2",
                                                          "video ready", "video finished", "update"}));
    EXPECT_TRUE(host.Calls().empty());
}

TEST(TestHostTest, ReportsWithoutAReceiverAreDroppedWithAWarning) {
    TestHost host;
    Receiver receiver;
    host.SetCallbacks(&receiver);
    // Null takes the receiver away again. It is still alive, so its empty list shows that nothing
    // reached it.
    host.SetCallbacks(nullptr);
    LogCapture log;
    host.FirePurchaseSucceeded("coins_1");
    host.FireRewardedVideoReady();
    host.FireRewardedVideoFinished();
    host.FireActivityUpdateRequested();
    EXPECT_TRUE(receiver.reports.empty());
    // One warning for each of the four reports.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    // The warning names the product, so a lost purchase can be told from the log.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"coins_1\""));
}

}  // namespace
}  // namespace engine
