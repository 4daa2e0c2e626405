#pragma once
// The playback state of one clip in one clip player: time, speed, weight, layer, wrap mode and
// the nodes it is mixed over. Starting, stopping, fading and mixing are the player's
// (ClipPlayer), so that playing a clip always settles the other clips of its layer and mixing
// nodes are looked up among the player's current nodes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/NodeHierarchy.h"
#include "engine/animation/Pose.h"
#include "engine/core/Mathf.h"

namespace engine::animation {

class ClipState {
public:
    // Binds the clip's tracks to the player's nodes and property slots (adding slots to `pose`
    // for properties no earlier clip animated). Tracks for nodes the player lacks are unused.
    ClipState(std::shared_ptr<const Clip> clip, std::string name, const NodeHierarchy& nodes, Pose& pose);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Clip>& Definition() const { return clip_; }
    float Length() const { return clip_->length; }

    // Seconds into the clip. A looping clip's time stays within [0, length) as it plays; a
    // clamped or once clip's within [0, length]. A stopped clip is rewound to 0.
    float Time() const { return time_; }
    void SetTime(float time) { time_ = time; }
    float NormalizedTime() const { return time_ / Length(); }
    void SetNormalizedTime(float fraction) { time_ = fraction * Length(); }

    // Play rate: 1 is the authored pace, 2 twice as fast, a negative rate plays backwards.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Blend weight: 1 while playing alone, ramping during a cross-fade, 0 when stopped.
    // Setting it ends a fade in progress.
    float Weight() const { return weight_; }
    void SetWeight(float weight);

    // Clips on a higher layer are blended over those below it.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }

    bool IsPlaying() const { return playing_; }
    // Whether a fade brings its weight to 0 in the next `dt` seconds (it then stops).
    bool FadesOutWithin(float dt) const {
        return fading_ && fadeTarget_ == 0.0f && Mathf::MoveTowards(weight_, 0.0f, fadeRate_ * dt) == 0.0f;
    }

    // Sampling, for blending: the time into the clip its tracks are sampled at now, wrapped
    // into the clip as its wrap mode says.
    float SampleTime() const;
    bool Covers(int node) const { return CoversAll() || coveredNodes_[node]; }
    bool CoversAll() const { return mixingNodes_.empty(); }
    // Whether the clip has a track for the node.
    bool Tracks(int node) const { return trackOfNode_[node] >= 0; }
    // The node's offset from its rest place at a sample time; a node without a track in this
    // clip stays at rest.
    Vector3 NodeOffsetAt(int node, float sampleTime) const;
    bool AnimatesProperty(int slot) const;
    PropertyValue PropertyAt(int slot, float sampleTime) const;

private:
    friend class ClipPlayer;

    // A node the clip is mixed over, kept by name so that it survives a change of the nodes.
    struct MixingNode {
        std::string node;
        bool includeChildren;
    };

    // Restricts the clip to `node` and, with `includeChildren`, every node below it; further
    // calls add more nodes. A clip without mixing nodes covers every node. An unknown node is
    // refused with a warning.
    bool AddMixingNode(std::string_view node, bool includeChildren);
    // Binds the node tracks and mixing nodes to the player's nodes by name, after they changed.
    // A mixing node that is gone is warned about and covers nothing.
    void BindNodes();
    bool Cover(const MixingNode& mixing);

    void Start();
    void FadeIn(float duration);
    void FadeTo(float target, float duration);
    void Halt();
    // Moves time and fade on by `dt` seconds; true when the clip has finished (a once clip at
    // its end, or a fade to weight 0 complete).
    bool Step(float dt);

    std::shared_ptr<const Clip> clip_;
    std::string name_;
    std::size_t order_ = 0;  // how many clips the player had before this one
    const NodeHierarchy& nodes_;
    std::vector<int> trackOfNode_;  // per node: index into the clip's node tracks, or -1
    std::vector<int> trackOfSlot_;  // per property slot known when bound: property track, or -1
    std::vector<MixingNode> mixingNodes_;
    std::vector<bool> coveredNodes_;  // per node, from the mixing nodes

    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    int layer_ = 0;
    WrapMode wrap_;
    bool playing_ = false;

    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second
};

}  // namespace engine::animation
