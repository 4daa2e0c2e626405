#pragma once
// What the host reports back to the game, some time after the game asked for it: a purchase
// went through, a rewarded video is ready or was watched to its end, or the host asks the game
// to reconnect to its activity.

#include <string>

namespace engine {

class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;
    virtual void OnPurchaseSucceeded(const std::string& productId) = 0;
    virtual void OnRewardedVideoReady() = 0;
    virtual void OnRewardedVideoFinished() = 0;
    virtual void OnActivityUpdateRequested() = 0;
};

}  // namespace engine
