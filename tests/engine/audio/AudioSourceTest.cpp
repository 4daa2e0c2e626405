/*
 * Drives sources through play, stop, loop and setting calls and checks two sides of each: what the
 * source says of itself (playing, position, volume) and which events reach the mixer. Playback
 * moves on by the seconds the tests pass to the system, directly or through Frames, so positions
 * can be foretold. The sources are locals of the test bodies and go before the fixture's system
 * and mixer, so the stop event a dying source sends still finds its listener.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/audio/RecordingAudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A one-second clip (four samples at four a second) in a system of its own, heard by a
// recording mixer; frames of a quarter second add up exactly.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        system.SetMixer(&mixer);
        clip = system.Clips().Add({"Whistle", 4, {0.1f, 0.2f, 0.3f, 0.4f}});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) system.Advance(0.25f);
    }

    AudioSystem system;
    RecordingAudioMixer mixer;
    std::shared_ptr<const AudioClip> clip;
};

TEST_F(AudioSourceTest, OneShotPlaysForTheClipsLengthAndStopsByItself) {
    AudioSource source(system);
    source.SetClip(clip);
    source.Play();
    // Three frames reach 0.75 s of a one-second clip; the fourth reaches 1.0 s, which counts as
    // the end and puts the position back to zero.
    Frames(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.75f);
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    // The mixer plays the end out by itself: only the start was reported.
    ASSERT_EQ(mixer.Events().size(), 1u);
    EXPECT_EQ(mixer.Events()[0].kind, AudioEventKind::Play);
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsAgainFromTheBeginning) {
    AudioSource source(system);
    source.SetClip(clip);
    source.Play();
    Frames(3);
    source.Play();
    // Without a restart the six frames would add up to 1.5 s and the one-shot would be over; 0.75
    // s shows that the second Play went back to zero.
    Frames(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.75f);
    EXPECT_EQ(mixer.Count(AudioEventKind::Play, "Whistle"), 2);
}

TEST_F(AudioSourceTest, LoopWrapsAroundUntilStopped) {
    AudioSource source(system);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // Five frames make 1.25 s, so the position wraps once and stands at 0.25 s.
    Frames(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Stopping a source that is already silent must not reach the mixer, so the count below stays
    // at one.
    source.Stop();
    EXPECT_EQ(mixer.Count(AudioEventKind::Stop, "Whistle"), 1);
}

TEST_F(AudioSourceTest, MixerHearsEveryStartStopAndChangeOfAPlayingSound) {
    {
        AudioSource source(system);
        source.SetClip(clip);
        source.SetVolume(0.5f);  // not playing yet: nothing to tell
        source.SetLoop(true);
        source.Play();
        Frames(2);
        source.SetVolume(0.3f);
        source.SetVolume(0.3f);  // unchanged: nothing to tell
        source.SetLoop(false);
        // It is the same clip as before, yet assigning it still ends the sound; this gives the
        // first Stop in the list below.
        source.SetClip(clip);  // a new clip stops the sound
        source.Play();
    }  // a source that goes away stops its sound

    struct Want {
        AudioEventKind kind;
        float volume;
        bool loop;
    };
    // The order follows the calls above. An event carries the settings in force when it is sent,
    // so the volume of 0.3 and the cleared loop flag last through the second Play and the Stop
    // from the destructor.
    const Want want[] = {{AudioEventKind::Play, 0.5f, true},   {AudioEventKind::Change, 0.3f, true},
                         {AudioEventKind::Change, 0.3f, false}, {AudioEventKind::Stop, 0.3f, false},
                         {AudioEventKind::Play, 0.3f, false},  {AudioEventKind::Stop, 0.3f, false}};
    // Fatal on a mismatch, because the loop below indexes the events by the length of the wanted
    // list.
    ASSERT_EQ(mixer.Events().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const AudioEvent& e = mixer.Events()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.kind, want[i].kind);
        EXPECT_EQ(e.ClipName(), "Whistle");
        EXPECT_FLOAT_EQ(e.volume, want[i].volume);
        EXPECT_EQ(e.loop, want[i].loop);
    }
}

TEST_F(AudioSourceTest, SourcesAreToldApart) {
    AudioSource a(system), b(system);
    a.SetClip(clip);
    b.SetClip(clip);
    a.Play();
    b.Play();
    b.Stop();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_NE(a.Id(), b.Id());
    // The events are a's Play, b's Play and b's Stop, so index 2 must carry b's id.
    EXPECT_EQ(mixer.Events()[0].sourceId, a.Id());
    EXPECT_EQ(mixer.Events()[2].sourceId, b.Id());
}

TEST_F(AudioSourceTest, BadRequestsAreRefusedWithAWarning) {
    AudioSource source(system);
    // Captures from before the first bad request, so that the warning count at the end covers the
    // whole test.
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));

    // NaN must not get into the volume, and numbers out of range end at the nearer end of 0 to 1:
    // 1.5 reads back as 1 and -2 as 0.
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-2.0f);
    EXPECT_EQ(source.Volume(), 0.0f);

    source.SetClip(clip);
    source.Play();
    // A negative or NaN step neither moves the position nor ends the sound. The volume is 0 by
    // now, and a silent source still counts as playing.
    system.Advance(-1.0f);
    system.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(mixer.Count(AudioEventKind::Play, "Whistle"), 1);
}

}  // namespace
}  // namespace engine
