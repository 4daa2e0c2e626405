#pragma once
// What a host answers to the game's questions.

#include <cstdint>

namespace engine {

struct HostAnswers {
    bool hasActivity = true;
    bool tvMode = false;
    float runTimeSeconds = 0.0f;
    bool launchLoadingShowing = false;
    bool interstitialShowing = false;
    bool interstitialReady = false;
    bool rewardedVideoReady = false;
    bool rewardedVideosOffered = false;
    int64_t serverTimeSeconds = 0;

    // The answers of a device without a host activity: no TV, 100 s of run time, a launch loading
    // screen that counts as showing, no adverts, server time -2.
    static constexpr HostAnswers WithoutActivity() {
        HostAnswers a;
        a.hasActivity = false;
        a.runTimeSeconds = 100.0f;
        a.launchLoadingShowing = true;
        a.serverTimeSeconds = -2;
        return a;
    }
};

}  // namespace engine
