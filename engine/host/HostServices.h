#pragma once
// The services of the host the game runs in: the TV flag, adverts (interstitials with an exit
// variant, the feature view, rewarded videos), billing, analytics, the store's rating page, a
// page of more games, the host's launch loading screen and its clock. The calls block until the
// host answers. What the host reports back later arrives at the HostCallbacks receiver; only a
// host itself delivers those reports.

#include <cstdint>
#include <string>

#include "engine/host/HostCallbacks.h"

namespace engine {

class HostServices {
public:
    virtual ~HostServices() = default;

    // Whether a host activity stands behind the services. A host without one still answers
    // every call, with the answers of HostAnswers::WithoutActivity.
    virtual bool HasActivity() = 0;
    virtual void ReconnectActivity() = 0;
    virtual bool IsTvMode() = 0;
    // Seconds since the host launched the game.
    virtual float RunTimeSeconds() = 0;

    virtual void HideLaunchLoading() = 0;
    virtual bool IsLaunchLoadingShowing() = 0;
    virtual void DisableFeatureScreen() = 0;

    virtual void ShowInterstitial() = 0;
    virtual void HideInterstitial() = 0;
    virtual void ShowExitInterstitial() = 0;
    virtual bool IsInterstitialShowing() = 0;
    virtual bool IsInterstitialReady() = 0;

    // `position` is the game's own code for where the panel stands.
    virtual void ShowFeatureView(int position) = 0;
    virtual void HideFeatureView() = 0;

    virtual void ShowMoreGames() = 0;
    virtual void OpenRatingPage() = 0;
    // Tells the host that something was bought with the game's own currency.
    virtual void NotifyPurchaseMade() = 0;
    virtual void SendAnalyticsEvent(int kind, int value) = 0;

    // The reward, if watched to the end, arrives as OnRewardedVideoFinished.
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Whether this build may offer rewarded videos at all.
    virtual bool CanOfferRewardedVideos() = 0;

    // The host's clock in seconds since 1970-01-01 UTC.
    virtual int64_t ServerTimeSeconds() = 0;

    virtual void StartBilling() = 0;
    virtual void EndBilling() = 0;
    // Starts buying the product at that index of the game's product table; a success arrives as
    // OnPurchaseSucceeded with the product's id.
    virtual void Purchase(int productIndex) = 0;

    // The receiver of the host's reports; not owned.
    void SetCallbacks(HostCallbacks* callbacks) { callbacks_ = callbacks; }

protected:
    // A report that finds no receiver is dropped with a warning.
    void DeliverPurchaseSucceeded(const std::string& productId);
    void DeliverRewardedVideoReady();
    void DeliverRewardedVideoFinished();
    void DeliverActivityUpdateRequested();

private:
    bool HasReceiver(const std::string& report) const;

    HostCallbacks* callbacks_ = nullptr;
};

}  // namespace engine
