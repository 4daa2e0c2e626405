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

// A one-second clip on a source component, in quarter-second frames of the headless loop.
TEST(AudioInTheLoopTest, SourcesPlayOnRealTimeAndStopWithTheirObject) {
    HeadlessBackend backend(0.25f);
    MainLoop loop(backend);
    Object* speaker = Scene::CreateObject("Speaker");
    AudioSource* source = speaker->Add<AudioSource>();
    source->SetClip(std::make_shared<const AudioClip>(AudioClip{"Whistle", 4, {0.1f, 0.2f, 0.3f, 0.4f}}));

    loop.RunFrame();
    source->Play();
    Time::SetScale(0.0f);  // a paused game still hears its sounds to the end
    loop.Run(3);
    EXPECT_TRUE(source->IsPlaying());
    loop.RunFrame();
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    loop.Run(6);
    EXPECT_TRUE(source->IsPlaying());
    Scene::Destroy(speaker);

    const auto& events = backend.RecordedAudio().Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AudioEventKind::Play);
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[1].kind, AudioEventKind::Play);
    EXPECT_EQ(events[1].frame, 5);
    EXPECT_EQ(events[2].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[2].frame, 11);
    EXPECT_EQ(events[2].sourceId, events[0].sourceId);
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
