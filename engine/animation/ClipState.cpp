/*
 * Holds one clip's time, fade and bindings, and works out what the clip contributes at a given
 * time. Tracks are resolved once to node and slot indices, so sampling needs no name lookups. Step
 * moves the time and the fade on and reports the end of the clip, but leaves it playing; the
 * caller samples that last moment and then calls Halt.
 */
#include "engine/animation/ClipState.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine::animation {

// The clip must not be null, and the hierarchy must outlive the state, which keeps a reference to
// it.
ClipState::ClipState(std::shared_ptr<const Clip> clip, std::string name, const NodeHierarchy& nodes, Pose& pose)
    : clip_(std::move(clip)),
      name_(std::move(name)),
      nodes_(nodes),
      wrap_(clip_->wrap) {
    BindNodes();
    for (int t = 0; t < static_cast<int>(clip_->propertyTracks.size()); ++t) {
        const int slot = pose.AddPropertySlot(clip_->propertyTracks[t].target);
        // Slots of other clips in between get -1: a table of size 2 given slot 4 grows to 5, with
        // 2 and 3 unused.
        if (slot >= static_cast<int>(trackOfSlot_.size())) trackOfSlot_.resize(slot + 1, -1);
        trackOfSlot_[slot] = t;
    }
}

// A weight of 0 set here does not stop the clip, unlike a fade that reaches 0.
void ClipState::SetWeight(float weight) {
    weight_ = weight;
    fading_ = false;
}

bool ClipState::AddMixingNode(std::string_view node, bool includeChildren) {
    MixingNode mixing{std::string(node), includeChildren};
    // An unknown node is not stored, since a single entry ends the clip's covering of all nodes.
    if (!Cover(mixing)) return false;
    mixingNodes_.push_back(std::move(mixing));
    return true;
}

void ClipState::BindNodes() {
    trackOfNode_.assign(nodes_.Count(), -1);
    for (int t = 0; t < static_cast<int>(clip_->nodeTracks.size()); ++t)
        if (const int node = nodes_.Find(clip_->nodeTracks[t].target); node != NodeHierarchy::kNone)
            trackOfNode_[node] = t;
    coveredNodes_.assign(nodes_.Count(), false);
    // A mixing node that is gone stays listed, so the clip does not fall back to covering
    // everything, and it is covered again if a later binding finds it.
    for (const MixingNode& mixing : mixingNodes_) Cover(mixing);
}

bool ClipState::Cover(const MixingNode& mixing) {
    const int top = nodes_.Find(mixing.node);
    if (top == NodeHierarchy::kNone) {
        Log::Warning("animation: clip \"" + name_ + "\" cannot be mixed over unknown node \"" + mixing.node + "\"");
        return false;
    }
    for (int n = 0; n < nodes_.Count(); ++n)
        if (n == top || (mixing.includeChildren && nodes_.IsSameOrBelow(n, top))) coveredNodes_[n] = true;
    return true;
}

Vector3 ClipState::NodeOffsetAt(int node, float sampleTime) const {
    const int track = trackOfNode_[node];
    return track < 0 ? Vector3::zero() : clip_->nodeTracks[track].Sample(sampleTime);
}

bool ClipState::AnimatesProperty(int slot) const {
    // Clips bound later can add slots beyond the end of this table.
    return slot < static_cast<int>(trackOfSlot_.size()) && trackOfSlot_[slot] >= 0;
}

// Call only for a slot that AnimatesProperty accepts; otherwise the index would be -1 or out of
// range.
PropertyValue ClipState::PropertyAt(int slot, float sampleTime) const {
    return clip_->propertyTracks[trackOfSlot_[slot]].Sample(sampleTime);
}

void ClipState::Start() {
    playing_ = true;
    weight_ = 1.0f;
    fading_ = false;
}

void ClipState::FadeIn(float duration) {
    // A stopped clip rises from 0; one already playing goes on from its present weight, so it does
    // not jump.
    if (!playing_) {
        playing_ = true;
        weight_ = 0.0f;
    }
    FadeTo(1.0f, duration);
}

void ClipState::FadeTo(float target, float duration) {
    fading_ = true;
    fadeTarget_ = target;
    fadeRate_ = std::fabs(target - weight_) / duration;
}

void ClipState::Halt() {
    playing_ = false;
    fading_ = false;
    time_ = 0.0f;
    weight_ = 0.0f;
}

bool ClipState::Step(float dt) {
    bool finished = false;
    // Speed scales the clip's time only; the fade below runs on plain frame time.
    time_ += dt * speed_;
    if (fading_) {
        weight_ = Mathf::MoveTowards(weight_, fadeTarget_, fadeRate_ * dt);
        if (weight_ == fadeTarget_) {
            fading_ = false;
            finished = fadeTarget_ == 0.0f;
        }
    }
    const float length = Length();
    switch (wrap_) {
        case WrapMode::Loop: time_ = Mathf::Repeat(time_, length); break;
        case WrapMode::Clamp: time_ = Mathf::Clamp(time_, 0.0f, length); break;
        case WrapMode::Once:
            // Running backwards ends the clip below 0, and the clamp leaves it at 0 for its last
            // sample.
            if (time_ >= length || time_ < 0.0f) {
                time_ = Mathf::Clamp(time_, 0.0f, length);
                finished = true;
            }
            break;
    }
    return finished;
}

// SetTime and SetWrap leave the time unwrapped, so it is brought into range here: 5 in a clip of
// length 2 samples at 1 when looping and at 2 otherwise.
float ClipState::SampleTime() const {
    return wrap_ == WrapMode::Loop ? Mathf::Repeat(time_, Length()) : Mathf::Clamp(time_, 0.0f, Length());
}

}  // namespace engine::animation
