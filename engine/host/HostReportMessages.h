#pragma once
// Delivers the host's reports the way the host addresses the game: as messages by method name to
// the scene object "BillingManager": "onPurcaseSuccess" with the product id as text,
// "ZandorAdsReady", "ZandorPlayerdFinished" and "ShouldUpdateInteractAcitivity". A report that no
// handler takes (no such object, an inactive one, or no handler of that name) is dropped with a
// warning.
//
// Any code can send a message by name, so a receiver that credits a purchase must not take the
// message alone as proof: it credits only while DeliveringHostReport() is true, which holds only
// while the host's own report is being delivered.

#include <string>
#include <string_view>

#include "engine/core/MessageArg.h"
#include "engine/host/HostCallbacks.h"

namespace engine {

class HostReportMessages : public HostCallbacks {
public:
    static constexpr std::string_view kReceiver = "BillingManager";
    static constexpr std::string_view kPurchaseSucceeded = "onPurcaseSuccess";
    static constexpr std::string_view kRewardedVideoReady = "ZandorAdsReady";
    static constexpr std::string_view kRewardedVideoFinished = "ZandorPlayerdFinished";
    static constexpr std::string_view kActivityUpdateRequested = "ShouldUpdateInteractAcitivity";

    static HostReportMessages& Instance();
    static bool DeliveringHostReport();

    void OnPurchaseSucceeded(const std::string& productId) override;
    void OnRewardedVideoReady() override;
    void OnRewardedVideoFinished() override;
    void OnActivityUpdateRequested() override;

private:
    HostReportMessages() = default;
    void Send(std::string_view method, const MessageArg& arg = {});
};

}  // namespace engine
