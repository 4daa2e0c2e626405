/*
 * Implements the host interface without a real host behind it. Questions go through Answer, which
 * reports the question's name to Called and then returns the stored value; requests only reach
 * Called, with their integer arguments in parameter order. A derived host can therefore watch all
 * calls handled here by overriding Called alone, and change a reply by altering answers_.
 */
#include "engine/host/AnsweringHost.h"

namespace engine {

// The stored value is copied as the argument before Called runs, so an override of Called that
// alters answers_ affects the next question, not this one.
bool AnsweringHost::HasActivity() { return Answer("HasActivity", answers_.hasActivity); }
void AnsweringHost::ReconnectActivity() { Called("ReconnectActivity"); }
bool AnsweringHost::IsTvMode() { return Answer("IsTvMode", answers_.tvMode); }
float AnsweringHost::RunTimeSeconds() { return Answer("RunTimeSeconds", answers_.runTimeSeconds); }
void AnsweringHost::HideLaunchLoading() { Called("HideLaunchLoading"); }
bool AnsweringHost::IsLaunchLoadingShowing() { return Answer("IsLaunchLoadingShowing", answers_.launchLoadingShowing); }
void AnsweringHost::DisableFeatureScreen() { Called("DisableFeatureScreen"); }
void AnsweringHost::ShowInterstitial() { Called("ShowInterstitial"); }
void AnsweringHost::HideInterstitial() { Called("HideInterstitial"); }
void AnsweringHost::ShowExitInterstitial() { Called("ShowExitInterstitial"); }
bool AnsweringHost::IsInterstitialShowing() { return Answer("IsInterstitialShowing", answers_.interstitialShowing); }
bool AnsweringHost::IsInterstitialReady() { return Answer("IsInterstitialReady", answers_.interstitialReady); }
void AnsweringHost::ShowFeatureView(int position) { Called("ShowFeatureView", {position}); }
void AnsweringHost::HideFeatureView() { Called("HideFeatureView"); }
void AnsweringHost::ShowMoreGames() { Called("ShowMoreGames"); }
void AnsweringHost::OpenRatingPage() { Called("OpenRatingPage"); }
void AnsweringHost::NotifyPurchaseMade() { Called("NotifyPurchaseMade"); }
void AnsweringHost::SendAnalyticsEvent(int kind, int value) { Called("SendAnalyticsEvent", {kind, value}); }
void AnsweringHost::ShowRewardedVideo() { Called("ShowRewardedVideo"); }
bool AnsweringHost::IsRewardedVideoReady() { return Answer("IsRewardedVideoReady", answers_.rewardedVideoReady); }
bool AnsweringHost::CanOfferRewardedVideos() { return Answer("CanOfferRewardedVideos", answers_.rewardedVideosOffered); }
// An override that does not go through Answer, such as DesktopHost's, is not reported to Called.
int64_t AnsweringHost::ServerTimeSeconds() { return Answer("ServerTimeSeconds", answers_.serverTimeSeconds); }
void AnsweringHost::StartBilling() { Called("StartBilling"); }
void AnsweringHost::EndBilling() { Called("EndBilling"); }
void AnsweringHost::Purchase(int productIndex) { Called("Purchase", {productIndex}); }

// Does nothing by default, so requests vanish without a trace unless a derived class records them.
void AnsweringHost::Called(std::string_view, std::vector<int>) {}

}  // namespace engine
