#pragma once
// A host that answers every question from a set of answers and carries out no request. Each
// call, question or request, is passed to Called first with its arguments.

#include <string_view>
#include <vector>

#include "engine/host/HostAnswers.h"
#include "engine/host/HostServices.h"

namespace engine {

class AnsweringHost : public HostServices {
public:
    explicit AnsweringHost(const HostAnswers& answers) : answers_(answers) {}

    bool HasActivity() override;
    void ReconnectActivity() override;
    bool IsTvMode() override;
    float RunTimeSeconds() override;
    void HideLaunchLoading() override;
    bool IsLaunchLoadingShowing() override;
    void DisableFeatureScreen() override;
    void ShowInterstitial() override;
    void HideInterstitial() override;
    void ShowExitInterstitial() override;
    bool IsInterstitialShowing() override;
    bool IsInterstitialReady() override;
    void ShowFeatureView(int position) override;
    void HideFeatureView() override;
    void ShowMoreGames() override;
    void OpenRatingPage() override;
    void NotifyPurchaseMade() override;
    void SendAnalyticsEvent(int kind, int value) override;
    void ShowRewardedVideo() override;
    bool IsRewardedVideoReady() override;
    bool CanOfferRewardedVideos() override;
    int64_t ServerTimeSeconds() override;
    void StartBilling() override;
    void EndBilling() override;
    void Purchase(int productIndex) override;

protected:
    virtual void Called(std::string_view name, std::vector<int> args = {});

    template <class Value>
    Value Answer(std::string_view question, Value answer) {
        Called(question);
        return answer;
    }

    HostAnswers answers_;
};

}  // namespace engine
