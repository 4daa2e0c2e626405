// The replay overlay over a built match: its marker's blink on real time and the skip that waits
// for the replay's first second, also while the match stands still.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/screens/UI_PlayingBack.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

class ReplayOverlayTest : public MatchShellTest {
protected:
    void SetUp() override {
        MatchShellTest::SetUp();
        // A replay under way, as the match starts one.
        MatchState::Current().pitchReplay.isPlayingBack = true;
        MatchState::Current().pitchReplay.shouldGiveUpResumFrameData = false;
        engine::Time::SetScale(0.0f);
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_PlayingBack);
        overlay = UI_PlayingBack::GetInstance();
        ASSERT_NE(overlay, nullptr);
        shownAt = engine::Time::RealTimeSinceStartup();
    }
    // Frames until `seconds` of real time have passed since the overlay was shown.
    void RunUntil(float seconds) {
        while (engine::Time::RealTimeSinceStartup() - shownAt < seconds) RunFrames(1);
    }
    void EndATouch() {
        backend->ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, {400, 240}));
        RunFrames(1);
    }

    UI_PlayingBack* overlay = nullptr;
    float shownAt = 0.0f;
};

TEST_F(ReplayOverlayTest, ATouchEndingInTheFirstSecondDoesNotSkipTheReplay) {
    RunUntil(0.9f);
    EndATouch();
    EXPECT_FALSE(MatchState::Current().pitchReplay.shouldGiveUpResumFrameData);
    RunUntil(1.1f);
    EndATouch();
    EXPECT_TRUE(MatchState::Current().pitchReplay.shouldGiveUpResumFrameData);
}

TEST_F(ReplayOverlayTest, TheMarkerIsShownForEightTenthsAndHiddenForThreeTenths) {
    // Shown as the replay starts and toggled first at 0.5 s: hidden to 0.8 s, shown to 1.6 s,
    // hidden to 1.9 s.
    ASSERT_TRUE(overlay->guiPoint->ActiveSelf());
    for (const auto& [at, shown] : {std::pair{0.45f, true}, {0.55f, false}, {0.75f, false}, {0.85f, true},
                                    {1.55f, true}, {1.65f, false}, {1.85f, false}, {1.95f, true}}) {
        RunUntil(at);
        EXPECT_EQ(overlay->guiPoint->ActiveSelf(), shown) << at;
    }
    EXPECT_FALSE(MatchState::Current().pitchReplay.shouldGiveUpResumFrameData) << "no input, no skip";
}

}  // namespace
