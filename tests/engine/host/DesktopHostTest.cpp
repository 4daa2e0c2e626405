/*
 * Checks the host services as the desktop gives them, with no activity behind them: queries have
 * fixed answers, requests do nothing, and the server time follows the system clock. TV mode is
 * chosen when the host is built. The last test covers which host the rest of the program gets from
 * Host::Services as hosts are installed and taken away.
 */
#include "engine/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace engine {
namespace {

// Whole seconds since the epoch, with the fraction cut off.
int64_t UtcSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(DesktopHostTest, AnswersAsADeviceWithoutAHostActivity) {
    DesktopHost host;
    EXPECT_FALSE(host.HasActivity());
    EXPECT_FALSE(host.IsTvMode());
    EXPECT_EQ(host.RunTimeSeconds(), 100.0f);
    EXPECT_TRUE(host.IsLaunchLoadingShowing());
    EXPECT_FALSE(host.IsInterstitialShowing());
    EXPECT_FALSE(host.IsInterstitialReady());
    EXPECT_FALSE(host.IsRewardedVideoReady());
    EXPECT_FALSE(host.CanOfferRewardedVideos());
}

TEST(DesktopHostTest, PlayedAsATvBoxItAnswersSoAndNothingElseChanges) {
    DesktopHost tv(true);
    EXPECT_TRUE(tv.IsTvMode());
    EXPECT_FALSE(tv.HasActivity());
    EXPECT_FALSE(tv.CanOfferRewardedVideos());
}

TEST(DesktopHostTest, ServerClockIsTheRealUtcClock) {
    DesktopHost host;
    // The clock is read before and after the call, so the test holds even when a second ends in
    // between.
    const int64_t before = UtcSecondsNow();
    const int64_t server = host.ServerTimeSeconds();
    EXPECT_GE(server, before);
    EXPECT_LE(server, UtcSecondsNow());
}

// Requests go nowhere and nothing is reported back, even with a receiver in place.
TEST(DesktopHostTest, RequestsChangeNothingAndReportNothing) {
    // All callbacks raise one counter, so a count of zero shows that none of them came. It is
    // declared before the host, which therefore never outlives it.
    struct Receiver : HostCallbacks {
        void OnPurchaseSucceeded(const std::string&) override { ++reports; }
        void OnRewardedVideoReady() override { ++reports; }
        void OnRewardedVideoFinished() override { ++reports; }
        void OnActivityUpdateRequested() override { ++reports; }
        int reports = 0;
    } receiver;
    DesktopHost host;
    host.SetCallbacks(&receiver);
    LogCapture log;
    host.StartBilling();
    host.Purchase(3);
    host.ShowRewardedVideo();
    host.ShowInterstitial();
    host.ShowFeatureView(2);
    host.SendAnalyticsEvent(5, 0);
    host.HideLaunchLoading();
    host.ReconnectActivity();
    EXPECT_EQ(receiver.reports, 0);
    EXPECT_TRUE(log.Lines().empty());
    // Still showing although hiding it was requested above: the answers do not depend on earlier
    // requests.
    EXPECT_TRUE(host.IsLaunchLoadingShowing());
    EXPECT_FALSE(host.IsInterstitialShowing());
}

TEST(DesktopHostTest, IsTheHostUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Host::Services()), nullptr);
    DesktopHost other;
    Host::Install(&other);
    EXPECT_EQ(&Host::Services(), &other);
    // The installed host lives on this test's stack, so it has to be taken out before it goes out
    // of scope.
    Host::Install(nullptr);
    EXPECT_NE(&Host::Services(), &other);
    EXPECT_FALSE(Host::Services().HasActivity());
}

}  // namespace
}  // namespace engine
