/*
 * Looks up each requested kind in AnimationKindTable and passes its clip, play speed and fade to
 * the character's clip player. A locomotion request first picks a kind from the body speed and may
 * set that clip's play speed, then goes through PlayAnimation; head looks go through
 * PlayMixingAnimation. The two current kinds record the last request on each layer and let a
 * repeated one be skipped, and they are updated even when there is no character. OnCreated has to
 * run before any run request, because RunSpeed is zero until then and serves as a divisor.
 */
#include "game/player/AnimationController.h"

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/match/framework/MyRange.h"
#include "game/player/AnimationKindTable.h"
#include "game/player/AnimationName.h"
#include "game/player/Player.h"

namespace {

using engine::animation::ClipPlayer;
using engine::animation::PlayMode;
using engine::animation::WrapMode;
using N = AnimationName;
using T = animation_type;

// The body speed of "run" at play speed 1 is this distance over the clip's length.
constexpr float kRunStride = 2.5f;
constexpr float kHeadLookFade = 0.3f;
constexpr int kHeadLayer = 1;

bool IsDribbleTurn(T type) {
    return type == T::Dribble_TurnLeft || type == T::Dribble_TurnRight || type == T::Dribble_TurnBack;
}

// Both walks count as one state, so a fresh draw between them does not interrupt the walk under
// way.
bool IsWalk(T type) { return type == T::Run_walk || type == T::Run_Walk2; }

}  // namespace

void AnimationController::OnCreated() {
    player = Owner().Get<Player>();
    if (player == nullptr) engine::Log::Error(Owner().Name() + " hasn't been added Player to.");
    quickSpeed = 5.0f;
    walkSpeed = 1.0f;
    // A fallback that equals the pace of a one-second clip. It keeps the divisor above zero when
    // the character or its "run" clip is missing.
    RunSpeed = kRunStride;
    ClipPlayer* clips = Clips();
    if (clips == nullptr) {
        engine::Log::Warning(Owner().Name() + ": no character to animate; its clips play nothing");
        return;
    }
    const float runLength = clips->HasClip(N::RUN) ? clips->Length(N::RUN) : 0.0f;
    if (runLength > 0.0f) {
        // A run clip of 0.5 s gives 2.5 / 0.5 = 5 m/s, the body speed at which its feet match the
        // ground unscaled.
        RunSpeed = kRunStride / runLength;
    } else {
        engine::Log::Warning(Owner().Name() + ": no \"run\" clip; the run plays at its own pace");
    }
    // SetUpHeadLooks reads the head and upper body through player, so it must not run without one.
    if (player != nullptr) SetUpHeadLooks(*clips);
}

// Null without a character. Callers test the result, so requests are still recorded on a body that
// has no model.
ClipPlayer* AnimationController::Clips() const { return charactorHolder ? &charactorHolder->Clips() : nullptr; }

// Puts the looks on layer 1 and limits each to one part of the body: front looks to the head, back
// looks to the upper body. The back looks are also needed for the head alone, so each gets a copy
// under its own name with its own mixing node.
void AnimationController::SetUpHeadLooks(ClipPlayer& clips) const {
    if (player->headTransform == nullptr || player->upBodyTransform == nullptr) {
        engine::Log::Warning(Owner().Name() + ": no head or upper body; the head looks turn nothing");
        return;
    }
    const std::string& head = player->headTransform->Name();
    const std::string& upBody = player->upBodyTransform->Name();
    for (const char* look : {N::LookLeftFront, N::LookLeftBack, N::LookRightFront, N::LookRightBack}) {
        clips.SetLayer(look, kHeadLayer);
    }
    clips.AddMixingNode(N::LookLeftFront, head);
    clips.AddMixingNode(N::LookRightFront, head);
    clips.AddMixingNode(N::LookLeftBack, upBody);
    clips.AddMixingNode(N::LookRightBack, upBody);
    const std::pair<const char*, const char*> headCopies[] = {{N::LookRightBack, N::LookRightBackHead},
                                                              {N::LookLeftBack, N::LookLeftBackHead}};
    for (const auto& [source, copy] : headCopies) {
        // Without the copy there is nothing to configure, so the loop goes on to the other side.
        if (!clips.AddClipCopy(source, copy)) continue;
        clips.SetWrap(copy, WrapMode::Loop);
        clips.SetLayer(copy, kHeadLayer);
        clips.AddMixingNode(copy, head);
    }
}

// Decides from the row's start rule whether to touch the clip player, then records the kind in
// either case. A skipped request leaves the running clip alone, so callers may repeat a locomotion
// request at each step without restarting it.
void AnimationController::PlayAnimation(animation_type animationType) {
    const AnimationKind& kind = AnimationKindTable::Of(animationType);
    ClipPlayer* clips = Clips();
    bool skip = clips == nullptr;
    switch (kind.start) {
        case ClipStart::None:
        case ClipStart::HeadLook:
            skip = true;
            break;
        case ClipStart::CrossFadeUnlessCurrent:
            skip = skip || currentAnimTypeLayer0 == animationType;
            break;
        case ClipStart::CrossFadeUnlessWalking:
            skip = skip || IsWalk(currentAnimTypeLayer0);
            break;
        case ClipStart::CrossFade:
        case ClipStart::PlayAtOnce:
            break;
    }
    if (!skip) {
        // Every dribble turn first moves the turn back onto the head-look layer.
        if (IsDribbleTurn(animationType)) clips->SetLayer(N::Dribble_TurnBack, kHeadLayer);
        // The speed is read through the row's pointer at each start, so the clip begins at the
        // value held at that moment.
        if (kind.speed != nullptr) clips->SetSpeed(kind.clip, *kind.speed);
        if (kind.start == ClipStart::PlayAtOnce) {
            clips->Play(kind.clip);
        } else {
            clips->CrossFade(kind.clip, kind.fade);
        }
    }
    currentAnimTypeLayer0 = animationType;
}

// Sets the ratio of body speed to the clip's own pace: a quick run at 7 m/s with a pace of 5 plays
// at 1.4. It acts on the clip by name, so a clip that is already playing follows the body although
// PlayAnimation then skips it.
void AnimationController::ScaleClipSpeed(const char* clip, float speed, float paceSpeed) const {
    if (ClipPlayer* clips = Clips()) clips->SetSpeed(clip, speed / paceSpeed);
}

// Tests the edges from fastest to slowest, each strictly. With the default edges 6.5 gives the
// quick run, 6 the run, 2 a walk and 0.1 idle.
animation_type AnimationController::LocomotionFor(float speed, bool drawWalk) {
    if (speed > quickSpeedEdge) {
        ScaleClipSpeed(N::QuickRun, speed, quickSpeed);
        return T::Run_quickRun;
    }
    if (speed > slowRunEdge) {
        if (speed > RunSpeed) ScaleClipSpeed(N::RUN, speed, RunSpeed);
        return T::Run_slowRun;
    }
    if (speed > WalkEdge) {
        // The && keeps MyRange from being asked at all when drawWalk is false.
        const bool second = drawWalk && MyRange::GetRandomInt(MyRange::TickSeed(), 0, 1) == 1;
        if (speed > walkSpeed) ScaleClipSpeed(second ? N::Run_Walk2 : N::WALK, speed, walkSpeed);
        return second ? T::Run_Walk2 : T::Run_walk;
    }
    return T::Run_idle;
}

void AnimationController::PlayRun(float speed) { PlayAnimation(LocomotionFor(speed, true)); }

// Starts the body clip first, then the look. At 4 m/s a look back to the right plays LookRightBack
// over the upper body at speed 4 / RunSpeed; at 7 m/s it is swapped for LookRightBackHead, which
// leaves the upper body to the quick run. Front looks pass through unchanged.
void AnimationController::PlayRunWithHeadTurnning(float speed, animation_type animationType) {
    PlayAnimation(LocomotionFor(speed, false));
    const bool runningPace = slowRunEdge <= speed && speed <= quickSpeedEdge;
    animation_type look = animationType;
    if (animationType == T::Mixing_RunLookRightBack || animationType == T::Mixing_RunLookLeftBack) {
        const bool right = animationType == T::Mixing_RunLookRightBack;
        if (runningPace) {
            ScaleClipSpeed(right ? N::LookRightBack : N::LookLeftBack, speed, RunSpeed);
        } else {
            look = right ? T::Mixing_RunLookRightBackHead : T::Mixing_RunLookLeftBackHead;
        }
    }
    PlayMixingAnimation(look);
}

// Uses kHeadLookFade rather than the row's fade. A kind that is no head look starts nothing but
// still becomes the current one.
void AnimationController::PlayMixingAnimation(animation_type animationType) {
    ClipPlayer* clips = Clips();
    if (clips != nullptr && AnimationKindTable::IsHeadLook(animationType) && currentAnimTypeLayer1 != animationType) {
        clips->CrossFade(AnimationKindTable::Of(animationType).clip, kHeadLookFade);
    }
    currentAnimTypeLayer1 = animationType;
}

void AnimationController::StopMixingAnimation() {
    ClipPlayer* clips = Clips();
    if (clips != nullptr && AnimationKindTable::IsHeadLook(currentAnimTypeLayer1)) {
        clips->Stop(AnimationKindTable::Of(currentAnimTypeLayer1).clip);
    }
    // Clearing the record lets the same look start again on the next request instead of being
    // skipped as current.
    currentAnimTypeLayer1 = T::Null;
}

void AnimationController::RandAnIdleAnimation() {
    switch (MyRange::GetRandomInt(MyRange::TickSeed(), 0, 4)) {
        case 1:
            PlayAnimation(T::Run_Idle_TipToe);
            break;
        case 2:
            PlayAnimation(T::Run_Idle_Backhand);
            break;
        case 3:
            PlayAnimation(T::Run_Idle_MoveLeftAndRight);
            break;
        // Draws other than 1, 2 and 3 end here with the plain idle.
        default:
            PlayAnimation(T::Run_idle);
            break;
    }
}

void AnimationController::GetCurrentAnimationNameAndTime(animation_type& aniType, std::string& name,
                                                         float& time) const {
    aniType = currentAnimTypeLayer0;
    const AnimationKind& kind = AnimationKindTable::Of(currentAnimTypeLayer0);
    // These kinds have no layer-0 clip to report, so the caller's name and time keep their earlier
    // values.
    if (kind.start == ClipStart::None || kind.start == ClipStart::HeadLook) return;
    name = kind.clip;
    const ClipPlayer* clips = Clips();
    time = clips != nullptr ? clips->Time(kind.clip) : 0.0f;
}

void AnimationController::GetCurrentMixAnimationInfo(animation_type& mixType, float& mixTime) const {
    mixType = currentAnimTypeLayer1;
    const ClipPlayer* clips = Clips();
    const bool looking = clips != nullptr && AnimationKindTable::IsHeadLook(currentAnimTypeLayer1);
    mixTime = looking ? clips->Time(AnimationKindTable::Of(currentAnimTypeLayer1).clip) : 0.0f;
}

// Stops the clips but keeps both recorded kinds; PlayAnimationWithName and ResumeMixAnimation
// overwrite them when a snapshot is put back.
void AnimationController::TopAllAnimation() {
    if (ClipPlayer* clips = Clips()) clips->StopAll();
}

void AnimationController::PlayAnimationWithName(animation_type aniType, float time, const std::string& name) {
    currentAnimTypeLayer0 = aniType;
    ClipPlayer* clips = Clips();
    if (clips == nullptr || !clips->HasClip(name)) return;
    clips->SetTime(name, time);
    // StopAll clears the other clips, which is why the head look is resumed after this call and
    // not before it.
    clips->Play(name, PlayMode::StopAll);
}

void AnimationController::ResumeMixAnimation(animation_type mixType, float mixTime) {
    ClipPlayer* clips = Clips();
    if (clips != nullptr && AnimationKindTable::IsHeadLook(mixType)) {
        const char* clip = AnimationKindTable::Of(mixType).clip;
        clips->Play(clip);
        clips->SetTime(clip, mixTime);
    }
    currentAnimTypeLayer1 = mixType;
}

void AnimationController::PlayAnimationWithNameWithStop(animation_type, const std::string& name, float time) {
    // The kind passed in is ignored. With Null recorded, no start rule can treat the next request
    // as already current, so it replaces the frozen pose.
    currentAnimTypeLayer0 = T::Null;
    ClipPlayer* clips = Clips();
    if (clips != nullptr && clips->HasClip(name)) {
        clips->FreezeAt(name, time);
        return;
    }
    engine::Log::Info("not exist name:" + name);
    if (clips != nullptr) clips->StopAll();
}
