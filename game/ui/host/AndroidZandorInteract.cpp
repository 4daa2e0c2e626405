/*
 * Carries the game's calls to the host, filtering them by debug and TV mode before they go out.
 * Most wrappers are one line over Query, which returns an answer, or Request, which reports
 * whether the call went through; both end in HostCalls. The state is static, so wrappers work
 * without an instance, but the TV flag is only filled in by OnCreated. Two small protocols span
 * several calls: PlayZandorAds records an advert that TakeRequestedAdvert later hands out once,
 * and BeginLaunchWait must run before StepLaunchWait is polled.
 */
#include "game/ui/host/AndroidZandorInteract.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/HostAnswers.h"
#include "game/data/GameData.h"
#include "game/ui/host/HostCalls.h"

namespace {

using engine::HostServices;
using Bridge = AndroidZandorInteract;

constexpr engine::HostAnswers kWithoutActivity = engine::HostAnswers::WithoutActivity();

// Whether a call is made in TV mode.
enum class InTvMode { Asked, Skipped };

// Debug mode skips a call whatever its tag, while TV mode skips only calls tagged Skipped. On a TV
// box showFullScreenSmall is therefore dropped, but hideFullScreenSmall still reaches the host.
bool Skipped(InTvMode tv) { return Bridge::isDebugMode || (tv == InTvMode::Skipped && Bridge::IsTVModeGame); }

// The host's answer, or `skipped` where the call is not made.
template <class Answer, class Call>
Answer Query(std::string_view what, InTvMode tv, Answer skipped, Answer withoutActivity, Call&& call) {
    // Two fallbacks are kept apart: `skipped` is for a call that was never made, `withoutActivity`
    // is handed to HostCalls for one that was.
    return Skipped(tv) ? skipped : HostCalls::Ask(what, withoutActivity, call);
}

// Makes the call where it is made; answers whether it was made and went through.
template <class Call>
bool Request(std::string_view what, InTvMode tv, Call&& call) {
    // False means either skipped or failed, and callers cannot tell which.
    return !Skipped(tv) && HostCalls::Tell(what, call);
}

}  // namespace

void AndroidZandorInteract::FetchActivity() {
    // The false passed to Ask is the fallback answer, so a failed call counts as having no
    // activity.
    currentActivity = HostCalls::Ask("HasActivity", false, [](HostServices& host) { return host.HasActivity(); });
}

void AndroidZandorInteract::RefetchActivity() {
    // The reconnect has to come first, or the flag would describe the activity the host had before
    // it.
    HostCalls::Tell("ReconnectActivity", [](HostServices& host) { host.ReconnectActivity(); });
    FetchActivity();
}

void AndroidZandorInteract::OnCreated() {
    engine::Log::Info("AndroidZandorInteract .Init");
    // FetchActivity does not look at debug mode itself, so the check is made here.
    if (!isDebugMode) FetchActivity();
    // The first bridge stays. A later one destroys only its own object and leaves `instance`
    // alone.
    if (instance != nullptr) {
        engine::Scene::Destroy(&Owner());
    } else {
        instance = this;
        engine::SceneManager::MarkSurvivesSceneLoads(&Owner());
        // GameData receives a function, not the value, so it reads the flag as it stands at each
        // call. That is why it can be set before IsTVModeGame is filled in below.
        GameData::IsTVModeGame = [] { return IsTVModeGame; };
    }
    // This stands outside the branches, so a duplicate bridge also refreshes the flag before it
    // goes.
    IsTVModeGame = GetIsTvMode();
}

void AndroidZandorInteract::OnDestroyed() {
    // A duplicate being destroyed must not clear the pointer to the bridge that survived.
    if (instance == this) instance = nullptr;
}

bool AndroidZandorInteract::GetIsTvMode() {
    if (isDebugMode) return false;
    // A missing activity is only logged; the host is still asked, since it may know the answer
    // without one.
    if (!currentActivity) engine::Log::Info("GetIsTvMode():currentActivity==null");
    return HostCalls::Ask("IsTvMode", kWithoutActivity.tvMode, [](HostServices& host) { return host.IsTvMode(); });
}

float AndroidZandorInteract::GetCurrentRunTime() {
    return Query("RunTimeSeconds", InTvMode::Asked, 0.0f, kWithoutActivity.runTimeSeconds,
                 [](HostServices& host) { return host.RunTimeSeconds(); });
}

void AndroidZandorInteract::disableFakeLoading() {
    Request("HideLaunchLoading", InTvMode::Asked, [](HostServices& host) { host.HideLaunchLoading(); });
}

bool AndroidZandorInteract::isFakeLoadingShowing() {
    // Debug mode must return before RefetchActivity, which would otherwise call the host
    // unconditionally.
    if (isDebugMode) return false;
    RefetchActivity();
    return HostCalls::Ask("IsLaunchLoadingShowing", kWithoutActivity.launchLoadingShowing,
                          [](HostServices& host) { return host.IsLaunchLoadingShowing(); });
}

void AndroidZandorInteract::disableFeatureScreen() {
    Request("DisableFeatureScreen", InTvMode::Asked, [](HostServices& host) { host.DisableFeatureScreen(); });
}

void AndroidZandorInteract::showFullScreenSmall() {
    Request("ShowInterstitial", InTvMode::Skipped, [](HostServices& host) { host.ShowInterstitial(); });
}

void AndroidZandorInteract::hideFullScreenSmall() {
    Request("HideInterstitial", InTvMode::Asked, [](HostServices& host) { host.HideInterstitial(); });
}

void AndroidZandorInteract::showFullScreenSmallExit() {
    Request("ShowExitInterstitial", InTvMode::Skipped, [](HostServices& host) { host.ShowExitInterstitial(); });
}

bool AndroidZandorInteract::isFullScreenSmallShowing() {
    return Query("IsInterstitialShowing", InTvMode::Asked, false, kWithoutActivity.interstitialShowing,
                 [](HostServices& host) { return host.IsInterstitialShowing(); });
}

bool AndroidZandorInteract::isFullScreenSmallReady() {
    return Query("IsInterstitialReady", InTvMode::Skipped, false, kWithoutActivity.interstitialReady,
                 [](HostServices& host) { return host.IsInterstitialReady(); });
}

void AndroidZandorInteract::showFeatureView(FeatureViewPosType type) {
    Request("ShowFeatureView", InTvMode::Skipped,
            [type](HostServices& host) { host.ShowFeatureView(static_cast<int>(type)); });
}

void AndroidZandorInteract::hideFeatureView() {
    Request("HideFeatureView", InTvMode::Asked, [](HostServices& host) { host.HideFeatureView(); });
}

void AndroidZandorInteract::showMoreGames() {
    Request("ShowMoreGames", InTvMode::Asked, [](HostServices& host) { host.ShowMoreGames(); });
}

void AndroidZandorInteract::rating() {
    Request("OpenRatingPage", InTvMode::Asked, [](HostServices& host) { host.OpenRatingPage(); });
}

void AndroidZandorInteract::BuyPlayerSuccess() {
    Request("NotifyPurchaseMade", InTvMode::Asked, [](HostServices& host) { host.NotifyPurchaseMade(); });
}

void AndroidZandorInteract::FlurryTouched(FlurryType flurryType, int para) {
    if (isDebugMode) return;
    // The event is written to the static buffer first, so the lambda needs no captures. For
    // example, goal_easy with para 2 is sent as 8 and 2.
    paraArray = {static_cast<int>(flurryType), para};
    Request("SendAnalyticsEvent", InTvMode::Asked,
            [](HostServices& host) { host.SendAnalyticsEvent(paraArray[0], paraArray[1]); });
}

void AndroidZandorInteract::PlayZandorAds(MoneyType type) {
    zandorAdsType = type;
    // requestedAdvert is set only when the call went through, so a skipped or failed request
    // leaves nothing to pay. A new request replaces one not yet taken, as a single advert is
    // remembered.
    if (Request("ShowRewardedVideo", InTvMode::Skipped, [](HostServices& host) { host.ShowRewardedVideo(); }))
        requestedAdvert = type;
}

bool AndroidZandorInteract::IsZandorAdsReady() {
    return Query("IsRewardedVideoReady", InTvMode::Skipped, false, kWithoutActivity.rewardedVideoReady,
                 [](HostServices& host) { return host.IsRewardedVideoReady(); });
}

bool AndroidZandorInteract::CanShowAdsVersion() {
    return Query("CanOfferRewardedVideos", InTvMode::Skipped, false, kWithoutActivity.rewardedVideosOffered,
                 [](HostServices& host) { return host.CanOfferRewardedVideos(); });
}

int64_t AndroidZandorInteract::GetServeTime() {
    // The type is spelled out because the literal 0 would deduce int and conflict with the 64-bit
    // fallback.
    return Query<int64_t>("ServerTimeSeconds", InTvMode::Asked, 0, kWithoutActivity.serverTimeSeconds,
                          [](HostServices& host) { return host.ServerTimeSeconds(); });
}

std::optional<AndroidZandorInteract::MoneyType> AndroidZandorInteract::TakeRequestedAdvert() {
    // The value is copied before the reset, so a second call in a row returns an empty optional.
    const std::optional<MoneyType> advert = requestedAdvert;
    requestedAdvert.reset();
    return advert;
}

void AndroidZandorInteract::BeginLaunchWait() {
    if (!isWaittingLaunch) return;
    // Time already spent launching is deducted: at a run time of 2 seconds, 3 remain. At 7 seconds
    // the result is -2, and the first step ends the wait.
    launchWaitTime = FAKE_LOADING_TIME - GetCurrentRunTime();
    launchWaitStart = engine::Time::RealTimeSinceStartup();
}

bool AndroidZandorInteract::StepLaunchWait() {
    // Real time is used, so game time scaling does not stretch the wait. Once the wait has ended
    // this returns false on every later call.
    if (!isWaittingLaunch || engine::Time::RealTimeSinceStartup() - launchWaitStart <= launchWaitTime) return false;
    // The interstitial is requested before the loading screen is hidden. On a TV box the first
    // call is skipped, but the second still runs, so the loading screen goes away there too.
    showFullScreenSmall();
    disableFakeLoading();
    isWaittingLaunch = false;
    return true;
}
