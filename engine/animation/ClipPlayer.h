#pragma once
// Plays an object's animation clips: play or cross-fade by name, stop, per-clip speed, time,
// layer and weight, mixing over chosen nodes, and a sampled pose of node offsets and screen
// element properties. Clips advance by the frame time given to Advance.
//
// The pose is sampled when it is read (CurrentPose, NodeOffset), or before anything changes what
// it is sampled from; a pose that nobody reads between two advances is not sampled, unless a clip
// fading out leaves targets that the next one does not write. A sample is blended into the pose
// only when the pose is read or a later sample leaves some target to it, so one that the next
// sample overwrites everywhere is never blended. Either way the pose reads as if sampled and
// blended at every advance.
//
// Playing a clip does not rewind it: it continues from its current time, which is 0 unless the
// clip was set to a time while stopped. Stopping a clip (or a once clip reaching its end)
// rewinds it. Operations naming a clip the player lacks write a warning and do nothing; reading
// a value of such a clip gives 0 (layer 0).

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/NodeHierarchy.h"
#include "engine/animation/Pose.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/StringMap.h"

namespace engine::animation {

// Which other clips a play or cross-fade stops (or fades out).
enum class PlayMode { StopSameLayer, StopAll };

// Gives a player the nodes it animates, when it needs them.
using NodeSource = std::function<NodeHierarchy()>;

class ClipPlayer {
public:
    explicit ClipPlayer(NodeHierarchy nodes = {});

    // Takes the nodes from `source` from now on. The source is asked when the nodes are next
    // needed (sampling, mixing a clip) and again after each RefreshNodes, so that nodes can be
    // found once whatever holds them is complete. Clips keep their playback state: their tracks
    // and mixing nodes are bound again by node name, and a node that stays keeps its offset.
    void SetNodeSource(NodeSource source);
    void RefreshNodes();
    const NodeHierarchy& Nodes() const { return *nodes_; }
    // Whether any clip of the player has a track for the node.
    bool AnimatesNode(int node) const { return animatedNodes_[node]; }
    // How many nodes a clip has a track for; it only grows until the nodes are found again.
    int AnimatedNodeCount() const { return static_cast<int>(animatedNodeList_.size()); }

    // Adds a clip under its own name or under `name`; a null clip, a clip with a problem or a
    // name already taken is refused with a warning.
    bool AddClip(std::shared_ptr<const Clip> clip);
    bool AddClip(std::shared_ptr<const Clip> clip, std::string name);
    // Adds the clip `source` again under `name`, with playback state of its own (speed 1,
    // layer 0, the clip's own wrap mode, no mixing nodes).
    bool AddClipCopy(std::string_view source, std::string name);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    // A clip's playback state, for speed, time, layer, weight, wrap and mixing; null when the
    // player has no clip of that name.
    ClipState* Find(std::string_view name);
    const ClipState* Find(std::string_view name) const;

    // A clip's playback values by name (see ClipState); a setter returns false for a missing clip.
    float Speed(std::string_view clip) const;
    bool SetSpeed(std::string_view clip, float speed);
    float Time(std::string_view clip) const;
    bool SetTime(std::string_view clip, float time);
    float NormalizedTime(std::string_view clip) const;
    bool SetNormalizedTime(std::string_view clip, float fraction);
    float Length(std::string_view clip) const;
    float Weight(std::string_view clip) const;
    bool SetWeight(std::string_view clip, float weight);
    int Layer(std::string_view clip) const;
    bool SetLayer(std::string_view clip, int layer);
    bool SetWrap(std::string_view clip, WrapMode wrap);
    // Restricts the clip to `node` and, with `includeChildren`, every node below it; further
    // calls add more nodes. A clip without mixing nodes covers every node. An unknown node is
    // refused with a warning.
    bool AddMixingNode(std::string_view clip, std::string_view node, bool includeChildren = true);

    // Plays the clip at full weight at once, stopping the others of its layer (or all).
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Plays the first clip added.
    bool PlayDefault();
    // Ramps the clip's weight up to 1 over `fadeLength` seconds while the other clips of its
    // layer (or all) ramp down to 0 and stop there. A fade length of 0 or less plays at once.
    bool CrossFade(std::string_view name, float fadeLength, PlayMode mode = PlayMode::StopSameLayer);
    bool Stop(std::string_view name);
    void StopAll();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    // Poses the object as the clip stands at `time` and stops every clip, so the pose stays.
    // A missing clip stops every clip all the same and returns false.
    bool FreezeAt(std::string_view name, float time);

    // Moves every playing clip on by `dt` seconds of frame time and samples the pose (when it is
    // next read), then stops the clips that finished (a once clip at its end shows its end pose).
    void Advance(float dt);
    // Samples the playing clips at their current times; the pose read next shows the sample.
    void Sample();

    const Pose& CurrentPose();
    // The sampled offset of a node from its rest place (zero for an unknown node).
    Vector3 NodeOffset(std::string_view node);

private:
    ClipState* FindOrWarn(std::string_view name);
    const ClipState* FindOrWarn(std::string_view name) const;
    template <class Value>
    Value Read(std::string_view clip, Value (ClipState::*get)() const) const;
    template <class Value>
    bool Change(std::string_view clip, void (ClipState::*set)(Value), Value value);
    // Samples the pose due from the last advance, before what it is sampled from changes.
    void Settle();
    // Settles and blends the held sample into the pose: before the pose is read, and before the
    // nodes, the targets or what covers them change.
    void BringPoseUpToDate();
    void BlendHeldSample();
    // Stops (fadeLength <= 0) or fades out the clips `mode` says give way to `chosen`.
    void SettleOthers(const ClipState& chosen, PlayMode mode, float fadeLength);
    // Every playing clip, and perhaps some stopped since, in the order they were added.
    const std::vector<ClipState*>& Active();
    // Puts a clip about to start among the active ones.
    void Activate(ClipState& state);
    void GatherPlaying();
    // Asks the node source for the nodes when they are due.
    void EnsureNodes();
    void BindNodes(NodeHierarchy nodes);
    void NoteAnimatedNodes(const ClipState& state);

    std::unique_ptr<NodeHierarchy> nodes_;  // on the heap so clip states keep a stable reference
    NodeSource nodeSource_;
    bool nodesDue_ = false;
    std::vector<bool> animatedNodes_;
    std::vector<int> animatedNodeList_;  // the nodes marked in animatedNodes_
    Pose pose_;
    bool sampleDue_ = false;  // the pose of the last advance is still to be sampled
    // The last sample taken, while it is not yet blended into the pose.
    std::vector<PlayingClip> heldSample_;
    bool heldSampleDue_ = false;
    std::vector<std::unique_ptr<ClipState>> states_;  // in the order added
    StringMap<ClipState*> byName_;
    mutable std::array<ClipState*, 4> recentlyFound_{};
    mutable std::size_t nextRecent_ = 0;
    // A clip joins as it starts; the stopped ones are left out again after a clip started.
    std::vector<ClipState*> active_;
    bool activeDue_ = false;
    // Scratch lists reused by every Advance, so a frame does not allocate.
    std::vector<PlayingClip> playing_;
    std::vector<ClipState*> finished_;
};

}  // namespace engine::animation
