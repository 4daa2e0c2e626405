#pragma once
// The animation of a footballer or referee body: the component beside its Player that turns an
// animation_type into a clip of the character's clip player. Full-body clips play on layer 0,
// head looks on layer 1 mixed over the head or the upper body. Every request comes from a logic
// step; the two random choices (the walk clip, an idle) draw through MyRange so that a replay
// makes them again. The clips advance on frame time; nothing here runs per frame.

#include <string>

#include "engine/core/Component.h"
#include "game/player/AnimationType.h"

class Player;

namespace engine::animation {
class AnimationComponent;
class ClipPlayer;
}  // namespace engine::animation

class AnimationController : public engine::Component {
public:
    explicit AnimationController(engine::animation::AnimationComponent* character = nullptr)
        : charactorHolder(character) {}

    // Starts the kind's clip on layer 0 by its rule (speed, cross-fade or play at once, skipped
    // while already current) and records the kind, whatever it is.
    void PlayAnimation(animation_type animationType);
    // The locomotion clip for a body speed in m/s: quick run, run, one of the walks, or idle.
    void PlayRun(float speed);
    // The locomotion clip for the speed (without the second walk) and a head look (54 to 57); a
    // look back turns the upper body at a normal running pace, else only the head.
    void PlayRunWithHeadTurnning(float speed, animation_type animationType);
    // Cross-fades a head look (54 to 59) on layer 1 unless it is already current.
    void PlayMixingAnimation(animation_type animationType);
    void StopMixingAnimation();
    // One of the idles, drawn through MyRange.
    void RandAnIdleAnimation();

    // The current layer-0 kind, and for a kind that plays a clip its name and time (left
    // unwritten for Null and the head looks).
    void GetCurrentAnimationNameAndTime(animation_type& aniType, std::string& name, float& time) const;
    // The current head look and its time (0 without one).
    void GetCurrentMixAnimationInfo(animation_type& mixType, float& mixTime) const;
    // Puts a snapshot's clips back: stop everything, the layer-0 clip at its time, the head look.
    void TopAllAnimation();
    void PlayAnimationWithName(animation_type aniType, float time, const std::string& name);
    void ResumeMixAnimation(animation_type mixType, float mixTime);
    // Freezes the body in the pose of the clip at that time; the next request starts its clip
    // whatever it is.
    void PlayAnimationWithNameWithStop(animation_type aniType, const std::string& name, float time);

    // The body on the same object.
    Player* player = nullptr;
    // The character model whose clip player holds all clips; set in the template.
    engine::animation::AnimationComponent* charactorHolder = nullptr;
    animation_type currentAnimTypeLayer0 = animation_type::Null;
    animation_type currentAnimTypeLayer1 = animation_type::Null;
    // Body speeds in m/s at which "run", "QuickRun" and the walks play at speed 1.
    float RunSpeed = 0.0f;
    float quickSpeed = 5.0f;
    float walkSpeed = 1.0f;
    // Above these speeds the quick run, the run and a walk are chosen.
    float quickSpeedEdge = 6.0f;
    float slowRunEdge = 2.0f;
    float WalkEdge = 0.1f;

protected:
    // Finds the body, works out RunSpeed and sets the head looks up.
    void OnCreated() override;

private:
    engine::animation::ClipPlayer* Clips() const;
    void SetUpHeadLooks(engine::animation::ClipPlayer& clips) const;
    // The locomotion kind for a speed, with its clip's play speed set; with drawWalk the walk clip
    // is drawn, else it is "walk".
    animation_type LocomotionFor(float speed, bool drawWalk);
    void ScaleClipSpeed(const char* clip, float speed, float paceSpeed) const;
};
