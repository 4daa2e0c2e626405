// The animation controller on a body of the footballers' template: every kind to its clip with
// its fade and speed, the locomotion and head-look choices, and the snapshot get and put.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsModule.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationName.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"
#include "game/player/PlayerTemplates.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/match/pitch/FreshMatchState.h"

namespace {

using engine::animation::ClipPlayer;
using N = AnimationName;
using T = animation_type;

// Every test drives playback through `animation` and reads the effect back through `clips`; both
// are borrowed from one instantiated body, so they look at the same playing state. Templates must
// be registered before Instantiate is asked for the path.
class AnimationControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        PlayerTemplates::Register();
        engine::Object* object = engine::Templates::Instantiate(PlayerTemplates::PlayerPath);
        animation = object->Get<AnimationController>();
        clips = &object->Get<engine::animation::AnimationComponent>()->Clips();
    }

    // Members are constructed before SetUp runs, so the match state and the physics module are
    // already there when the body is instantiated.
    FreshMatchState fresh;
    engine::physics::PhysicsModule physics;
    AnimationController* animation = nullptr;
    ClipPlayer* clips = nullptr;
};

// Each row starts from silence, plays one kind and reads the clip's state back. The fade is not
// read directly but inferred from the weight halfway through it.
TEST_F(AnimationControllerTest, EachKindPlaysItsClipWithItsSpeedLayerAndFade) {
    struct Kind {
        T type;
        const char* clip;
        float speed;
        int layer;
        // 0 plays at once.
        float fade;
    };
    const Kind kinds[] = {
        {T::Run_idle, N::IDLE, 1.0f, 0, 0.2f},
        {T::Run_idleNoWait, N::IDLE, 1.0f, 0, 0.3f},
        {T::Run_qiPao, N::QiPao, 1.0f, 0, 0.1f},
        {T::Steal_slidingBall, N::SlidingBall, AnimationPara::SlidingSpeed, 0, 0.3f},
        {T::Steal_BeStealDropDown, N::Steal_BeStealDropDown, 1.0f, 0, 0.2f},
        {T::StopBall_stopBallChest, N::StopBallChest, AnimationPara::StopBallChestSpeed, 0, 0.3f},
        {T::Dribble_TurnLeft, N::Dribble_TurnLeft, AnimationPara::DribbleTurnLeftPlaySpeed, 0, 0.0f},
        {T::Dribble_TurnBack, N::Dribble_TurnBack, AnimationPara::DribbleTurnBackPlaySpeed, 1, 0.0f},
        {T::Shoot_Running, N::Shoot_Running, AnimationPara::RunningShootPlaySpeed, 0, 0.3f},
        {T::GK_MoveBack, N::GK_MoveBack, 1.0f, 0, 0.1f},
        {T::GK_PushRightUpBall, N::GK_PushRightUpBall, AnimationPara::GK_PushRightUpSpeed, 0, 0.0f},
        {T::GK_GoalBallServeKick, "GoalBallServe", 1.0f, 0, 0.3f},
        {T::Foul_Foul1, N::Foul_Foul1, 1.0f, 0, 0.0f},
    };
    // Both lines of the reset matter, because rows can share a clip: Run_idle and Run_idleNoWait
    // both play IDLE. Without StopAll the second would find IDLE already weighted, and without the
    // Null kind a request could count as a repeat.
    for (const Kind& kind : kinds) {
        clips->StopAll();
        animation->currentAnimTypeLayer0 = T::Null;
        animation->PlayAnimation(kind.type);
        EXPECT_EQ(animation->currentAnimTypeLayer0, kind.type);
        EXPECT_TRUE(clips->IsPlaying(kind.clip)) << kind.clip;
        EXPECT_FLOAT_EQ(clips->Speed(kind.clip), kind.speed) << kind.clip;
        EXPECT_EQ(clips->Layer(kind.clip), kind.layer) << kind.clip;
        if (kind.fade > 0.0f) {
            // The weight rises linearly, so half the fade time gives half the weight: for
            // Run_qiPao, 0.05 s of its 0.1 s fade leaves 0.5.
            clips->Advance(kind.fade / 2.0f);
            EXPECT_NEAR(clips->Weight(kind.clip), 0.5f, 1e-4f) << kind.clip;
        } else {
            // No Advance comes first, so a kind without a fade must have its full weight as soon
            // as PlayAnimation returns.
            EXPECT_FLOAT_EQ(clips->Weight(kind.clip), 1.0f) << kind.clip;
        }
    }
}

// A repeated request normally leaves the running clip alone, while Run_qiPao fades in again each
// time. Weights are set by hand to 0.5 so that a fade started by the second request would show.
TEST_F(AnimationControllerTest, AKindAlreadyPlayingStartsNoNewFadeUnlessItAlwaysDoes) {
    animation->PlayAnimation(T::Run_idle);
    clips->SetWeight(N::IDLE, 0.5f);
    animation->PlayAnimation(T::Run_idle);
    // Half of the 0.2 s idle fade passes, long enough for a restarted fade to move the weight away
    // from 0.5.
    clips->Advance(0.1f);
    EXPECT_FLOAT_EQ(clips->Weight(N::IDLE), 0.5f);

    animation->PlayAnimation(T::Run_qiPao);
    clips->SetWeight(N::QiPao, 0.5f);
    animation->PlayAnimation(T::Run_qiPao);
    // Here the repeat does start a fade, so 0.05 s later the weight has climbed above the value
    // set by hand.
    clips->Advance(0.05f);
    EXPECT_GT(clips->Weight(N::QiPao), 0.5f);

    // The two walks count as one for this check: asking for Run_walk while Run_Walk2 plays changes
    // the recorded kind but does not start the WALK clip.
    animation->PlayAnimation(T::Run_Walk2);
    animation->PlayAnimation(T::Run_walk);
    EXPECT_FALSE(clips->IsPlaying(N::WALK));
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_walk);

    // A number cast straight to the enum is still recorded as the current kind, and the clip that
    // was playing goes on.
    animation->PlayAnimation(static_cast<T>(90));
    EXPECT_EQ(animation->currentAnimTypeLayer0, static_cast<T>(90));
    EXPECT_TRUE(clips->IsPlaying(N::Run_Walk2));
}

// The bands are tested from fast to slow: above 6 is the quick run, 6 itself is still the slow
// run, 2 is a walk and 0.1 is idle. The count of recorded draws shows which of them consume
// randomness, which matters for the order of later draws.
TEST_F(AnimationControllerTest, TheRunClipFollowsTheBodySpeedAndOnlyTheWalkBandDraws) {
    EXPECT_FLOAT_EQ(animation->RunSpeed, 2.5f / clips->Length(N::RUN));
    animation->PlayRun(6.0f);
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_slowRun);
    // The slow run scales the clip by the stride speed, here 2.5 over the clip's length, whereas
    // the quick run below divides by a fixed 5, so 6.01 plays at 1.202.
    EXPECT_FLOAT_EQ(clips->Speed(N::RUN), 6.0f / animation->RunSpeed);
    animation->PlayRun(6.01f);
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_quickRun);
    EXPECT_FLOAT_EQ(clips->Speed(N::QuickRun), 6.01f / 5.0f);
    EXPECT_TRUE(MatchState::Current().range.randomInt.Held().empty());
    animation->PlayRun(2.0f);
    // The walk is drawn, so either variant is right and the clip to check is picked from the
    // recorded kind. Its speed is the body's speed itself, unscaled.
    const T walk = animation->currentAnimTypeLayer0;
    EXPECT_TRUE(walk == T::Run_walk || walk == T::Run_Walk2);
    EXPECT_FLOAT_EQ(clips->Speed(walk == T::Run_walk ? N::WALK : N::Run_Walk2), 2.0f);
    EXPECT_EQ(MatchState::Current().range.randomInt.Length(), 1);
    animation->PlayRun(0.1f);
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_idle);

    animation->RandAnIdleAnimation();
    // The total of two also proves that PlayRun(0.1f) drew nothing: one draw came from the walk
    // and one from this call.
    EXPECT_EQ(MatchState::Current().range.randomInt.Length(), 2);
    const T idle = animation->currentAnimTypeLayer0;
    EXPECT_TRUE(idle == T::Run_idle || idle == T::Run_Idle_TipToe || idle == T::Run_Idle_Backhand ||
                idle == T::Run_Idle_MoveLeftAndRight);
}

TEST_F(AnimationControllerTest, ALookBackTurnsTheUpperBodyAtARunningPaceAndOnlyTheHeadOtherwise) {
    // No look has been played yet, so the layer must have been assigned while the body was set up.
    // Layer 1 lets a look run over the locomotion on layer 0.
    for (const char* look : {N::LookLeftFront, N::LookLeftBack, N::LookRightFront, N::LookRightBack,
                             N::LookLeftBackHead, N::LookRightBackHead}) {
        EXPECT_EQ(clips->Layer(look), 1) << look;
    }
    // With a look back at 2.0 the base is Run_walk without a draw, unlike plain PlayRun(2.0f),
    // which picks between two walks.
    animation->PlayRunWithHeadTurnning(2.0f, T::Mixing_RunLookRightBack);
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_walk);
    EXPECT_EQ(animation->currentAnimTypeLayer1, T::Mixing_RunLookRightBack);
    EXPECT_TRUE(clips->IsPlaying(N::LookRightBack));
    EXPECT_FLOAT_EQ(clips->Speed(N::LookRightBack), 2.0f / animation->RunSpeed);
    EXPECT_TRUE(MatchState::Current().range.randomInt.Held().empty());

    // Below the running pace the requested kind is replaced by its Head variant, so the recorded
    // layer 1 kind differs from the argument.
    animation->PlayRunWithHeadTurnning(1.5f, T::Mixing_RunLookRightBack);
    EXPECT_EQ(animation->currentAnimTypeLayer1, T::Mixing_RunLookRightBackHead);
    EXPECT_TRUE(clips->IsPlaying(N::LookRightBackHead));
    EXPECT_TRUE(clips->IsPlaying(animation->currentAnimTypeLayer0 == T::Run_walk ? N::WALK : N::IDLE));

    animation->StopMixingAnimation();
    EXPECT_EQ(animation->currentAnimTypeLayer1, T::Null);
    EXPECT_FALSE(clips->IsPlaying(N::LookRightBackHead));
    // Stopping again with nothing mixed must be harmless and leave the kind at Null.
    animation->StopMixingAnimation();
    EXPECT_EQ(animation->currentAnimTypeLayer1, T::Null);
}

// Both layers are read out, everything is stopped under a different kind, and the saved values are
// put back. Playing Shoot_Idle in between ensures that the restored kind comes from the arguments
// and not from what the controller still remembers.
TEST_F(AnimationControllerTest, ASnapshotOfTheClipsIsPutBackAtItsTimes) {
    animation->PlayAnimation(T::Run_Walk2);
    animation->PlayMixingAnimation(T::Mixing_RunLookLeftFront);
    clips->Advance(0.5f);
    T type = T::Null;
    std::string name;
    float time = -1.0f;
    animation->GetCurrentAnimationNameAndTime(type, name, time);
    T mixType = T::Null;
    float mixTime = -1.0f;
    animation->GetCurrentMixAnimationInfo(mixType, mixTime);
    EXPECT_EQ(type, T::Run_Walk2);
    EXPECT_EQ(name, N::Run_Walk2);
    EXPECT_FLOAT_EQ(time, 0.5f);
    EXPECT_EQ(mixType, T::Mixing_RunLookLeftFront);
    EXPECT_FLOAT_EQ(mixTime, 0.5f);

    animation->PlayAnimation(T::Shoot_Idle);
    animation->TopAllAnimation();
    EXPECT_FALSE(clips->IsPlaying());
    // The time comes before the name here, while PlayAnimationWithNameWithStop takes the name
    // before the time.
    animation->PlayAnimationWithName(type, time, name);
    animation->ResumeMixAnimation(mixType, mixTime);
    EXPECT_TRUE(clips->IsPlaying(N::Run_Walk2));
    EXPECT_FLOAT_EQ(clips->Time(N::Run_Walk2), 0.5f);
    EXPECT_TRUE(clips->IsPlaying(N::LookLeftFront));
    EXPECT_FLOAT_EQ(clips->Time(N::LookLeftFront), 0.5f);
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Run_Walk2);
    EXPECT_EQ(animation->currentAnimTypeLayer1, T::Mixing_RunLookLeftFront);
}

// A frozen pose holds the body at a clip time without playing, so the snapshot getter clears the
// kind to Null and leaves name and time untouched. Callers must check the kind before using the
// other two.
TEST_F(AnimationControllerTest, AFrozenPoseReportsNoKindAndTheNextRequestStartsItsClip) {
    animation->PlayAnimation(T::Run_idle);
    animation->PlayAnimationWithNameWithStop(T::Run_idle, N::IDLE, 0.7f);
    EXPECT_FALSE(clips->IsPlaying());
    T type = T::Shoot_Idle;
    std::string name = "kept";
    float time = -1.0f;
    animation->GetCurrentAnimationNameAndTime(type, name, time);
    EXPECT_EQ(type, T::Null);
    EXPECT_EQ(name, "kept");
    EXPECT_FLOAT_EQ(time, -1.0f);
    // The same kind was requested before the freeze, yet it is not treated as a repeat because its
    // clip no longer plays.
    animation->PlayAnimation(T::Run_idle);
    EXPECT_TRUE(clips->IsPlaying(N::IDLE));

    engine::LogCapture log;
    // A missing clip is only logged at Info level, and IDLE, which was playing, is stopped all the
    // same.
    animation->PlayAnimationWithNameWithStop(T::Run_idle, "NoSuchClip", 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "not exist name:NoSuchClip"));
    EXPECT_FALSE(clips->IsPlaying());
    // The kind is recorded even though no clip of that name exists, so a current kind does not
    // prove that something plays.
    animation->PlayAnimationWithName(T::Shoot_Idle, 0.2f, "NoSuchClip");
    EXPECT_EQ(animation->currentAnimTypeLayer0, T::Shoot_Idle);
    EXPECT_FALSE(clips->IsPlaying());
}

// The check happens while the component is added, so the capture has to exist before Add is
// called.
TEST_F(AnimationControllerTest, AControllerWithoutABodyIsReported) {
    engine::LogCapture log;
    engine::Object* stray = engine::Scene::CreateObject("Stray");
    stray->Add<AnimationController>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stray hasn't been added Player to."));
}

}  // namespace
