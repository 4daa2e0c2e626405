// The host bridge's wrappers with a host activity, without one, in debug mode and in TV mode; the
// launch wait; a host that fails.
#include "game/ui/host/AndroidZandorInteract.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "game/data/GameData.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using Bridge = AndroidZandorInteract;
using engine::HostCall;

// Makes bool, int and float answers comparable in one table of strings: boolalpha writes true or
// false as words, and a float of 100 comes out as "100", one of 2.5 as "2.5".
template <class Answer>
std::string Text(Answer answer) {
    std::ostringstream text;
    text << std::boolalpha << answer;
    return text.str();
}

// A wrapper, the host calls it makes when it asks, and its answers: with an activity (from the
// test host's answers below), without one, in debug mode, and in TV mode (where "skipped" calls
// are not made).
struct WrapperCase {
    const char* name;
    std::function<std::string()> call;
    // Compared as a whole list, so the order and the arguments of the calls count as well as their
    // names.
    std::vector<HostCall> calls;
    // When true, the wrapper must make no host call in TV mode; a row left at false must still ask
    // there.
    bool skippedOnTv = false;
    std::string withActivity = "", withoutActivity = "", debug = "", tv = "";
};

std::vector<WrapperCase> Wrappers() {
    // Gives a wrapper that returns nothing the signature the table needs. The inner lambda copies
    // the function pointer, because the parameter is gone by the time the row is called.
    const auto quiet = [](void (*wrapper)()) {
        return [wrapper] {
            wrapper();
            return std::string();
        };
    };
    // After the calls come the TV flag and then the four answers in the order of the fields: with
    // an activity, without one, in debug mode, in TV mode. GetCurrentRunTime thus reads 2.5 from
    // the host, 100 without an activity and 0 in debug mode.
    return {
        {"GetIsTvMode", [] { return Text(Bridge::GetIsTvMode()); }, {{"IsTvMode", {}}}, false, "false", "false", "false",
         "true"},
        {"GetCurrentRunTime", [] { return Text(Bridge::GetCurrentRunTime()); }, {{"RunTimeSeconds", {}}}, false, "2.5",
         "100", "0", "2.5"},
        {"disableFakeLoading", quiet(&Bridge::disableFakeLoading), {{"HideLaunchLoading", {}}}},
        {"isFakeLoadingShowing", [] { return Text(Bridge::isFakeLoadingShowing()); },
         {{"ReconnectActivity", {}}, {"HasActivity", {}}, {"IsLaunchLoadingShowing", {}}}, false, "false", "true",
         "false", "false"},
        {"disableFeatureScreen", quiet(&Bridge::disableFeatureScreen), {{"DisableFeatureScreen", {}}}},
        {"showFullScreenSmall", quiet(&Bridge::showFullScreenSmall), {{"ShowInterstitial", {}}}, true},
        {"hideFullScreenSmall", quiet(&Bridge::hideFullScreenSmall), {{"HideInterstitial", {}}}},
        {"showFullScreenSmallExit", quiet(&Bridge::showFullScreenSmallExit), {{"ShowExitInterstitial", {}}}, true},
        {"isFullScreenSmallShowing", [] { return Text(Bridge::isFullScreenSmallShowing()); },
         {{"IsInterstitialShowing", {}}}, false, "true", "false", "false", "true"},
        {"isFullScreenSmallReady", [] { return Text(Bridge::isFullScreenSmallReady()); }, {{"IsInterstitialReady", {}}},
         true, "true", "false", "false", "false"},
        {"showFeatureView",
         [] {
             // The position reaches the host as a plain number: RIGHT is expected as 2.
             Bridge::showFeatureView(Bridge::FeatureViewPosType::RIGHT);
             return std::string();
         },
         {{"ShowFeatureView", {2}}}, true},
        {"hideFeatureView", quiet(&Bridge::hideFeatureView), {{"HideFeatureView", {}}}},
        {"showMoreGames", quiet(&Bridge::showMoreGames), {{"ShowMoreGames", {}}}},
        {"rating", quiet(&Bridge::rating), {{"OpenRatingPage", {}}}},
        {"BuyPlayerSuccess", quiet(&Bridge::BuyPlayerSuccess), {{"NotifyPurchaseMade", {}}}},
        {"FlurryTouched",
         [] {
             // The event goes out as two numbers, its type and then its value: match_pk with 4 is
             // expected as 18, 4.
             Bridge::FlurryTouched(Bridge::FlurryType::match_pk, 4);
             return std::string();
         },
         {{"SendAnalyticsEvent", {18, 4}}}},
        {"PlayZandorAds",
         [] {
             // The host is not told the currency, so the expected call has no arguments. The
             // bridge keeps the currency on its own side, which a later test checks.
             Bridge::PlayZandorAds(Bridge::MoneyType::Points);
             return std::string();
         },
         {{"ShowRewardedVideo", {}}}, true},
        {"IsZandorAdsReady", [] { return Text(Bridge::IsZandorAdsReady()); }, {{"IsRewardedVideoReady", {}}}, true,
         "true", "false", "false", "false"},
        {"CanShowAdsVersion", [] { return Text(Bridge::CanShowAdsVersion()); }, {{"CanOfferRewardedVideos", {}}}, true,
         "true", "false", "false", "false"},
        {"GetServeTime", [] { return Text(Bridge::GetServeTime()); }, {{"ServerTimeSeconds", {}}}, false, "1234", "-2",
         "0", "1234"},
    };
}

class HostBridgeTest : public ShellTest {
protected:
    // A host with an activity whose answers differ from every fallback.
    void WithActivity(bool tvBox = false) {
        engine::HostAnswers& answers = host.Answers();
        // Starts from fresh answers so that nothing set for an earlier column remains.
        answers = engine::HostAnswers{};
        // This is only what the host would answer. The bridge's own IsTVModeGame is a separate
        // flag that the test sets itself.
        answers.tvMode = tvBox;
        answers.runTimeSeconds = 2.5f;
        answers.interstitialShowing = true;
        answers.interstitialReady = true;
        answers.rewardedVideoReady = true;
        answers.rewardedVideosOffered = true;
        answers.serverTimeSeconds = 1234;
    }
};

// Runs the whole table once per column and checks two things for each wrapper: which host calls it
// made, and what it answered.
TEST_F(HostBridgeTest, EachWrapperAsksTheHostOrAnswersForItself) {
    enum class Column { WithActivity, WithoutActivity, Debug, Tv };
    for (const Column column : {Column::WithActivity, Column::WithoutActivity, Column::Debug, Column::Tv}) {
        // Comes first in each column because it resets the answers; the next line then replaces
        // them for the column without an activity.
        WithActivity(column == Column::Tv);
        if (column == Column::WithoutActivity) host.Answers() = engine::HostAnswers::WithoutActivity();
        // Both flags are static and outlive a column, so each pass sets them to true or false
        // explicitly.
        Bridge::isDebugMode = column == Column::Debug;
        Bridge::IsTVModeGame = column == Column::Tv;
        for (const WrapperCase& wrapper : Wrappers()) {
            SCOPED_TRACE(std::string(wrapper.name) + " in column " + std::to_string(static_cast<int>(column)));
            // Leaves only this wrapper's calls in the record, since the rows share one host.
            host.ClearCalls();
            const std::string answer = wrapper.call();
            // A missing activity does not suppress the call: the wrapper asks and then falls back.
            // Only debug mode does so for each row, and TV mode for the marked ones. On TV,
            // showFullScreenSmall must therefore make no call, while hideFullScreenSmall still
            // makes its HideInterstitial.
            const bool asked = column != Column::Debug && !(column == Column::Tv && wrapper.skippedOnTv);
            EXPECT_EQ(host.Calls(), asked ? wrapper.calls : std::vector<HostCall>{});
            const std::string& expected = column == Column::WithActivity      ? wrapper.withActivity
                                          : column == Column::WithoutActivity ? wrapper.withoutActivity
                                          : column == Column::Debug           ? wrapper.debug
                                                                              : wrapper.tv;
            EXPECT_EQ(answer, expected);
        }
    }
}

TEST_F(HostBridgeTest, TheAnalyticsBufferIsReusedAndLeftAloneInDebugMode) {
    Bridge::FlurryTouched(Bridge::FlurryType::charge_coins, 1000);
    Bridge::FlurryTouched(Bridge::FlurryType::LTO_show, 0);
    // The second event has overwritten both slots of the first: LTO_show is 39, and its value 0
    // replaces the 1000.
    EXPECT_EQ(Bridge::paraArray, (std::array<int, 2>{39, 0}));
    Bridge::isDebugMode = true;
    Bridge::FlurryTouched(Bridge::FlurryType::match_quit, 7);
    // In debug mode the call returns without writing, so the array still holds the event before it
    // and not match_quit with 7.
    EXPECT_EQ(Bridge::paraArray, (std::array<int, 2>{39, 0}));
}

TEST_F(HostBridgeTest, ARewardedAdvertRecordsItsCurrencyInEveryModeButIsAskedForOnlyWhereItCanPlay) {
    Bridge::IsTVModeGame = true;
    Bridge::PlayZandorAds(Bridge::MoneyType::Points);
    EXPECT_EQ(Bridge::zandorAdsType, Bridge::MoneyType::Points);
    // The currency is already recorded, but TV mode skipped the host call, so there is no
    // requested advert to take. Recording and requesting are separate states.
    EXPECT_FALSE(Bridge::TakeRequestedAdvert());
    Bridge::IsTVModeGame = false;
    Bridge::PlayZandorAds(Bridge::MoneyType::Golds);
    // Taking the request also clears it, which is why the next call finds nothing.
    EXPECT_EQ(Bridge::TakeRequestedAdvert(), Bridge::MoneyType::Golds);
    EXPECT_FALSE(Bridge::TakeRequestedAdvert()) << "each advert pays once";
}

// The host's launch loading screen stays until 5 s after launch by the host's count, then the
// launch interstitial replaces it, once per run; without an activity (100 s of run time) at once.
TEST_F(HostBridgeTest, TheLaunchWaitEndsFiveSecondsAfterLaunchAsTheHostCountsOnce) {
    // The host says 2 s have passed since launch, which leaves 5 - 2 = 3 s to wait.
    host.Answers().runTimeSeconds = 2.0f;
    Bridge::BeginLaunchWait();
    EXPECT_FLOAT_EQ(Bridge::launchWaitTime, 3.0f);
    int frames = 0;
    // The step is polled before each frame, so frames counts the frames run before it first
    // returned true. The bound of 400 ends the loop if the wait never finishes.
    for (; frames < 400 && !Bridge::StepLaunchWait(); ++frames) Frames(1);
    // 192 frames of 1/64 s make exactly 3 s, which is not yet enough; the 193rd goes past it.
    EXPECT_EQ(frames, 193) << "more than 3 s of frames of 1/64 s";
    EXPECT_EQ(host.Count("ShowInterstitial"), 1);
    EXPECT_EQ(host.Count("HideLaunchLoading"), 1);
    EXPECT_FALSE(Bridge::isWaittingLaunch);
    // A second begin in the same run must not start the wait again. The 400 frames are 6.25 s,
    // longer than a full wait, so a restarted one would have ended and shown a second
    // interstitial.
    Bridge::BeginLaunchWait();
    Frames(400);
    EXPECT_FALSE(Bridge::StepLaunchWait());
    EXPECT_EQ(host.Count("ShowInterstitial"), 1);

    // The wait happens once per run, so a new run is needed before it can begin again.
    StartNewRun();
    host.Answers() = engine::HostAnswers::WithoutActivity();
    Bridge::BeginLaunchWait();
    // The fallback run time of 100 s is already past the 5 s, so the first step ends the wait with
    // no frame run.
    EXPECT_TRUE(Bridge::StepLaunchWait());
}

// Stands in for a host whose activity has gone away: each call that goes through Called is
// recorded by the base class and then throws.
class ThrowingHost : public engine::TestHost {
protected:
    void Called(std::string_view name, std::vector<int> args) override {
        TestHost::Called(name, std::move(args));
        throw std::runtime_error("the activity is gone");
    }
};

TEST_F(HostBridgeTest, AHostThatFailsIsLoggedAndAnswersAsWithoutAnActivity) {
    ThrowingHost failing;
    // The installed host is a local of this test, so the fixture's own host must be installed
    // again before the test ends.
    engine::Host::Install(&failing);
    const engine::LogCapture log;
    // The next four answers are the same as in the table's column without an activity: 100, -2,
    // true and false.
    EXPECT_FLOAT_EQ(Bridge::GetCurrentRunTime(), 100.0f);
    EXPECT_EQ(Bridge::GetServeTime(), -2);
    EXPECT_TRUE(Bridge::isFakeLoadingShowing());
    EXPECT_FALSE(Bridge::CanShowAdsVersion());
    Bridge::PlayZandorAds(Bridge::MoneyType::Golds);
    EXPECT_FALSE(Bridge::TakeRequestedAdvert()) << "an advert the host could not start pays nothing";
    // The bridge catches the exception and logs the name of the host call with the exception's
    // text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "host call ServerTimeSeconds failed: the activity is gone"));
    // Adding a bridge asks the host for the TV flag. That call throws too, and the flag ends up
    // false.
    engine::Scene::CreateObject("AndroidZandorInteract")->Add<Bridge>();
    EXPECT_FALSE(Bridge::IsTVModeGame);
    engine::Host::Install(&host);
}

TEST_F(HostBridgeTest, ABridgeAsksForTheTvFlagAndALaterOneGoesWithItsObjectButReadsItAgain) {
    host.Answers().tvMode = true;
    // The TV flag is read when the component is added, so the host's answer has to be set before
    // this line.
    Bridge* bridge = engine::Scene::CreateObject("AndroidZandorInteract")->Add<Bridge>();
    EXPECT_EQ(Bridge::GetInstance(), bridge);
    EXPECT_TRUE(bridge->Owner().SurvivesSceneLoads());
    EXPECT_TRUE(Bridge::IsTVModeGame);
    EXPECT_TRUE(Bridge::currentActivity);
    GameData::SaveSettingTutorials(true);
    // The setting was just saved as true, yet it reads false while IsTVModeGame is set: the flag
    // overrides the stored value.
    EXPECT_FALSE(GameData::ReadSettingTutorials()) << "the tutorials read off on a TV box";

    // Changing the answer shows that the second bridge asks again. Its object is destroyed and the
    // first stays the instance, but the shared flag takes the new value.
    host.Answers().tvMode = false;
    engine::Object* second = engine::Scene::CreateObject("AndroidZandorInteract");
    second->Add<Bridge>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(Bridge::GetInstance(), bridge);
    EXPECT_FALSE(Bridge::IsTVModeGame);
}

}  // namespace
