/*
 * Checks which sounds the match audio starts, restarts, ignores and stops. Each test asks the
 * audio control for sounds by type, then counts the play and stop events in the recording mixer or
 * asks a source whether it is still playing. Frames are run where a sound has to reach its end.
 */
#include "game/match/presentation/FootballAudioControl.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/data/GameData.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

using Kind = engine::AudioEventKind;

class MatchAudioTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        audio = FootballAudioControl::GetInstance();
        ASSERT_NE(audio, nullptr);
        // Drops whatever loading the match recorded, so that the counts start from zero.
        Mixer().Clear();
    }
    engine::RecordingAudioMixer& Mixer() { return backend->RecordedAudio(); }
    int Plays(const char* clip) { return Mixer().Count(Kind::Play, clip); }

    FootballAudioControl* audio = nullptr;
};

TEST_F(MatchAudioTest, AShortWhistleStartsAgainAndAnotherSoundStillPlayingIsLeftAlone) {
    audio->PlaySound(AudioType::Whistle_Shoot);
    audio->PlaySound(AudioType::Whistle_Shoot);
    EXPECT_EQ(Plays("Whistle_Shoot"), 2);
    audio->PlaySound(AudioType::Ball_Touch);
    audio->PlaySound(AudioType::Ball_Touch);
    EXPECT_EQ(Plays("Ball_Touch"), 1);
    // Ten frames, a sixth of a second, outlast the touch sound, so the next request starts it
    // again.
    RunFrames(10);
    EXPECT_FALSE(audio->Ball_Touch->IsPlaying());
    audio->PlaySound(AudioType::Ball_Touch);
    EXPECT_EQ(Plays("Ball_Touch"), 2);
}

TEST_F(MatchAudioTest, EachMatchSoundHasItsOwnSourceAndTheOthersDoNothing) {
    for (int kind = 1; kind <= 10; ++kind) {
        const auto type = static_cast<AudioType>(kind);
        ASSERT_NE(audio->SourceOf(type), nullptr) << kind;
        audio->PlaySound(type);
        EXPECT_TRUE(audio->SourceOf(type)->IsPlaying()) << kind;
    }
    EXPECT_EQ(static_cast<int>(Mixer().Events().size()), 10);
    // Values on both sides of the range 1 to 10 must pass without an event.
    for (const int kind : {0, 11, 12, 40}) audio->PlaySound(static_cast<AudioType>(kind));
    EXPECT_EQ(static_cast<int>(Mixer().Events().size()), 10);
}

// The audience loops until the walk-on stops it; stopping leaves every other sound alone.
TEST_F(MatchAudioTest, TheAudienceLoopsUntilStopAllSoundsStopsIt) {
    audio->PlaySound(AudioType::Acclaim_Audience);
    audio->PlaySound(AudioType::Whistle_Long);
    EXPECT_TRUE(audio->Acclaim_Audience->Loop());
    // Seven seconds of frames, after which a sound that did not loop could have ended.
    RunFrames(7 * 60);
    EXPECT_TRUE(audio->Acclaim_Audience->IsPlaying());
    // Started again just before the stop, so that another sound is surely playing beside the
    // audience.
    audio->PlaySound(AudioType::Whistle_Long);
    audio->StopAllSounds();
    EXPECT_FALSE(audio->Acclaim_Audience->IsPlaying());
    EXPECT_TRUE(audio->Whistle_Long->IsPlaying());
}

TEST_F(MatchAudioTest, WithSoundEffectsOffNothingPlaysButALoopStillStops) {
    audio->PlaySound(AudioType::Acclaim_Audience);
    GameData::SaveSettingSFX(false);
    Mixer().Clear();
    for (int kind = 0; kind <= 12; ++kind) audio->PlaySound(static_cast<AudioType>(kind));
    EXPECT_EQ(Mixer().Count(Kind::Play, "Whistle_Shoot") + Mixer().Count(Kind::Play, "Acclaim_GetGoal"), 0);
    EXPECT_TRUE(Mixer().Events().empty());
    // The switch blocks starting, not stopping: the loop begun before it went off still gets its
    // stop event.
    audio->StopAllSounds();
    EXPECT_EQ(Mixer().Count(Kind::Stop, "Acclaim_Audience"), 1);
}

}  // namespace
