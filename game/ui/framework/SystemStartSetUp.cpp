/*
 * Maps the screen height to one of five constant rows of settings and copies that row into static
 * members of the engine and game classes. Nothing is kept in the component itself, and the height
 * is read when it is created.
 */
#include "game/ui/framework/SystemStartSetUp.h"

#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/MatchResult.h"

namespace {

// The rows below fill these fields by position. Several neighbours are bools, so swapping or
// inserting one can shift values without a compile error. The frame rate is in frames per second,
// the physics step in seconds.
struct QualityTier {
    int skinWeights;
    int targetFrameRate;
    float physicsStep;
    float lodBias;
    bool enablePlayingBack;
    int maxFrameSkip;
    bool showBackNumber;
    bool useRigidbody;
    bool showShadow;
    bool usingSingerSurface;
    float followBallFieldOfView;
    UsingUILevel uiLevel;
};

constexpr QualityTier kBelow300{1, 25, 0.03f, 0.02f, false, 1, false, false, false, true, 34.0f, UsingUILevel::Low};
constexpr QualityTier kBelow400{1, 25, 0.03f, 0.05f, false, 1, false, false, true, true, 34.0f, UsingUILevel::Low};
constexpr QualityTier kBelow610{1, 30, 0.02f, 0.08f, false, 1, true, true, true, false, 36.0f, UsingUILevel::High};
constexpr QualityTier kUpTo1000{2, 30, 0.02f, 0.1f, true, 2, true, true, true, false, 38.0f, UsingUILevel::High};
constexpr QualityTier kAbove1000{2, 40, 0.02f, 0.2f, true, 3, true, true, true, false, 38.0f, UsingUILevel::High};

// The limits are not symmetric: 300, 400 and 610 belong to the tier above them, while 1000 still
// belongs to the tier below. So 720 gives kUpTo1000 and 1080 gives kAbove1000.
const QualityTier& TierFor(int screenHeight) {
    if (screenHeight < 300) return kBelow300;
    if (screenHeight < 400) return kBelow400;
    if (screenHeight < 610) return kBelow610;
    if (screenHeight > 1000) return kAbove1000;
    return kUpTo1000;
}

}  // namespace

// Writes every field of the tier, so a second call with another height leaves nothing of the
// first. A field added to QualityTier needs its own line here to take effect.
void SystemStartSetUp::SetQualityTier(int screenHeight) {
    const QualityTier& tier = TierFor(screenHeight);
    engine::Quality::skinWeights = tier.skinWeights;
    engine::Quality::lodBias = tier.lodBias;
    engine::Time::SetTargetFrameRate(tier.targetFrameRate);
    engine::Time::SetFixedStep(tier.physicsStep);
    SoccerPitch::enablePlayingBack = tier.enablePlayingBack;
    SoccerPitchData::Max_Frame_Skip = tier.maxFrameSkip;
    SoccerPitch::ShowBackNumber = tier.showBackNumber;
    SoccerPitch::UseRigidbody = tier.useRigidbody;
    SoccerPitch::ShowShadow = tier.showShadow;
    SoccerPitch::usingSingerSurface = tier.usingSingerSurface;
    SoccerPitch::FollowBallCameraFieldOfView = tier.followBallFieldOfView;
    UI_Manage::uiUsingUILevel = tier.uiLevel;
}

void SystemStartSetUp::OnCreated() {
    SetQualityTier(engine::Screen::height);
    // A season or cup reward that an earlier run fixed but ended before crediting.
    MatchResult::CreditPendingReward();
}

void SystemStartSetUp::OnFirstFrame() { engine::Screen::sleepTimeout = engine::Screen::kNeverSleep; }
