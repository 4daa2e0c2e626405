#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A one-second clip on a source component, in quarter-second frames of the headless loop: the
// headless mixer keeps the latest frame's events and counts them all.
TEST(AudioInTheLoopTest, SourcesPlayOnRealTimeAndStopWithTheirObject) {
    HeadlessBackend backend(0.25f);
    MainLoop loop(backend);
    Object* speaker = Scene::CreateObject("Speaker");
    AudioSource* source = speaker->Add<AudioSource>();
    source->SetClip(std::make_shared<const AudioClip>(AudioClip{"Whistle", 4, {0.1f, 0.2f, 0.3f, 0.4f}}));

    const std::vector<AudioEvent>& heard = backend.RecordedAudio().Events();
    loop.RunFrame();
    source->Play();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, AudioEventKind::Play);
    EXPECT_EQ(heard[0].frame, 1);
    const int sourceId = heard[0].sourceId;
    Time::SetScale(0.0f);  // a paused game still hears its sounds to the end
    loop.Run(3);
    EXPECT_TRUE(source->IsPlaying());
    loop.RunFrame();
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    ASSERT_EQ(heard.size(), 1u) << "only the latest frame's events are kept";
    EXPECT_EQ(heard[0].frame, 5);
    loop.Run(6);
    EXPECT_TRUE(source->IsPlaying());
    Scene::Destroy(speaker);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, AudioEventKind::Stop);
    EXPECT_EQ(heard[0].frame, 11);
    EXPECT_EQ(heard[0].sourceId, sourceId);
    EXPECT_EQ(backend.RecordedAudio().Count(AudioEventKind::Play, "Whistle"), 2);
    EXPECT_EQ(backend.RecordedAudio().Count(AudioEventKind::Stop, "Whistle"), 1);
}

TEST(AudioInTheLoopTest, TheHeadlessMixerHearsTheApplicationOnlyWhileTheBackendLives) {
    {
        HeadlessBackend backend;
        EXPECT_EQ(AudioSystem::Main().Mixer(), &backend.RecordedAudio());
    }
    EXPECT_EQ(AudioSystem::Main().Mixer(), nullptr);
}

}  // namespace
}  // namespace engine
