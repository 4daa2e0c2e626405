/*
 * Runs the frame counter on a headless main loop with a fixed 1/60 s frame and checks the rate it
 * works out and the label it draws.
 */
#include "game/match/presentation/CalculateFrameRadio.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/FrameDrawing.h"

namespace {

TEST(FrameRateTest, HalfASecondOfFramesShowsTheRateAndAtTimeScaleZeroTheValueStays) {
    engine::HeadlessBackend backend(1.0f / 60.0f);
    engine::MainLoop loop(backend);
    engine::FrameDrawing::Instance();
    CalculateFrameRadio& counter = *engine::Scene::CreateObject("FrameRate")->Add<CalculateFrameRadio>();
    // 29 frames fall just short of half a second, so no rate exists yet. The 30th completes it,
    // and 30 frames / 0.5 s gives 60.
    loop.Run(29);
    EXPECT_EQ(counter.frames, 0.0f);
    loop.Run(1);
    EXPECT_EQ(counter.frames, 60.0f);
    const auto& labels = engine::FrameDrawing::Instance().Current().immediateLabels;
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "60");
    EXPECT_EQ(labels[0].screenRect, (engine::Rect{0.0f, 380.0f, 100.0f, 100.0f}));

    engine::Time::SetScale(0.0f);
    loop.Run(60);
    EXPECT_EQ(counter.frames, 60.0f);
    // Frames are still counted while the scaled time stands still, but the half second never
    // completes, so the shown rate is kept.
    EXPECT_EQ(counter.tempFrames, 60);
    engine::Time::SetScale(1.0f);
}

}  // namespace
