/*
 * Sends play, stop and change events to a VoiceMixer and compares the samples it mixes with values
 * worked out by hand. Clips have a rate of 100 by default and most mixers here run at 100 too, so
 * one clip sample makes one output sample. Each call of Mix takes up where the one before it
 * ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = 100) {
    return std::make_shared<const AudioClip>(AudioClip{"clip", rate, std::move(samples)});
}

AudioEvent Event(AudioEventKind kind, int source, std::shared_ptr<const AudioClip> clip = nullptr, float volume = 1.0f,
                 bool loop = false) {
    return {kind, source, std::move(clip), volume, loop, 0};
}

std::vector<float> Mix(VoiceMixer& mixer, size_t count) {
    // The buffer starts at 99, so silence has to be written as zeros; a sample left untouched
    // would show.
    std::vector<float> out(count, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(VoiceMixerTest, ASoundPlaysFromItsStartAtItsVolumeAndEndsWithItsClip) {
    VoiceMixer mixer(100);
    mixer.Handle(Event(AudioEventKind::Play, 1, Clip({0.2f, 0.4f, 0.6f}), 0.5f));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.1f, 0.2f}));
    // The third sample gives 0.6 × 0.5 = 0.3, then the clip is over and the rest is silent.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(VoiceMixerTest, PlayingAgainStartsOverAndStopSilences) {
    VoiceMixer mixer(100);
    const auto clip = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    mixer.Handle(Event(AudioEventKind::Play, 1, clip));
    Mix(mixer, 3);
    mixer.Handle(Event(AudioEventKind::Play, 1, clip));
    // Three of the four samples were used up. Carrying on would give 0.4 and a second voice beside
    // the first 0.1 + 0.4 = 0.5, so 0.1 proves a restart of the same source.
    EXPECT_EQ(Mix(mixer, 1), std::vector<float>{0.1f});
    mixer.Handle(Event(AudioEventKind::Stop, 1));
    EXPECT_EQ(Mix(mixer, 1), std::vector<float>{0.0f});
}

TEST(VoiceMixerTest, ALoopGoesRoundAndItsVolumeAndLoopCanChangeWhileItPlays) {
    VoiceMixer mixer(100);
    mixer.Handle(Event(AudioEventKind::Play, 1, Clip({0.5f, -0.5f}), 1.0f, true));
    EXPECT_EQ(Mix(mixer, 5), (std::vector<float>{0.5f, -0.5f, 0.5f, -0.5f, 0.5f}));
    // The event brings no clip, and the one already playing stays. Five samples in, the next is
    // -0.5, halved to -0.25; with looping off, the sound then ends.
    mixer.Handle(Event(AudioEventKind::Change, 1, nullptr, 0.5f, false));
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{-0.25f, 0.0f, 0.0f}));
}

TEST(VoiceMixerTest, SoundsAddUpAndTheSumIsClipped) {
    VoiceMixer mixer(100);
    mixer.Handle(Event(AudioEventKind::Play, 1, Clip({0.5f, 0.9f, -0.9f})));
    mixer.Handle(Event(AudioEventKind::Play, 2, Clip({0.25f, 0.9f, -0.9f})));
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.75f, 1.0f, -1.0f}));
}

TEST(VoiceMixerTest, AClipAtHalfTheOutputRateIsStretchedSmoothly) {
    VoiceMixer mixer(200);
    mixer.Handle(Event(AudioEventKind::Play, 1, Clip({0.0f, 0.4f, 0.8f})));
    const std::vector<float> out = Mix(mixer, 7);
    // Each output step is half a clip sample, so 0.2 lies midway between 0 and 0.4. After the last
    // sample the sound slides towards silence: 0.8, 0.4, 0.
    const std::vector<float> expected{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f, 0.0f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

TEST(VoiceMixerTest, AClipWithoutSamplesIsRefusedWithAWarning) {
    VoiceMixer mixer(100);
    LogCapture log;
    mixer.Handle(Event(AudioEventKind::Play, 1, Clip({})));
    mixer.Handle(Event(AudioEventKind::Play, 2, nullptr));
    // An empty clip and a null one give one warning each and start no voice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
