/*
 * Passes a host's reports on to the registered receiver, with one shared check for there being
 * one. Nothing is queued, so a report made before SetCallbacks is lost.
 */
#include "engine/host/HostServices.h"

#include "engine/core/Log.h"

namespace engine {

bool HostServices::HasReceiver(const std::string& report) const {
    if (callbacks_) return true;
    Log::Warning("host: " + report + " has no receiver and is dropped");
    return false;
}

void HostServices::DeliverPurchaseSucceeded(const std::string& productId) {
    // The description serves only the warning; the receiver gets the bare id.
    if (HasReceiver("the purchase of \"" + productId + "\"")) callbacks_->OnPurchaseSucceeded(productId);
}

void HostServices::DeliverRewardedVideoReady() {
    if (HasReceiver("a rewarded video ready")) callbacks_->OnRewardedVideoReady();
}

void HostServices::DeliverRewardedVideoFinished() {
    if (HasReceiver("a rewarded video finished")) callbacks_->OnRewardedVideoFinished();
}

void HostServices::DeliverActivityUpdateRequested() {
    if (HasReceiver("an activity update request")) callbacks_->OnActivityUpdateRequested();
}

}  // namespace engine
