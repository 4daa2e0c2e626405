#pragma once
// Plays an object's animation clips: play or cross-fade by name, stop, per-clip speed, time,
// layer and weight, mixing over chosen nodes, and a sampled pose of node offsets and screen
// element properties. Clips advance by the frame time given to Advance.
//
// Playing a clip does not rewind it: it continues from its current time, which is 0 unless the
// clip was set to a time while stopped. Stopping a clip (or a once clip reaching its end)
// rewinds it. Operations naming a clip the player lacks write a warning and do nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/NodeHierarchy.h"
#include "engine/animation/Pose.h"

namespace engine::animation {

// Which other clips a play or cross-fade stops (or fades out).
enum class PlayMode { StopSameLayer, StopAll };

class ClipPlayer {
public:
    explicit ClipPlayer(NodeHierarchy nodes = {});

    const NodeHierarchy& Nodes() const { return *nodes_; }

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

    // Moves every playing clip on by `dt` seconds of frame time, samples the pose, then stops
    // the clips that finished (a once clip at its end shows its end pose).
    void Advance(float dt);
    // Samples the playing clips at their current times into the pose.
    void Sample();

    const Pose& CurrentPose() const { return pose_; }
    // The sampled offset of a node from its rest place (zero for an unknown node).
    Vector3 NodeOffset(std::string_view node) const;

private:
    ClipState* FindOrWarn(std::string_view name);
    // Stops (fadeLength <= 0) or fades out the clips `mode` says give way to `chosen`.
    void SettleOthers(const ClipState& chosen, PlayMode mode, float fadeLength);
    void GatherPlaying();

    std::unique_ptr<NodeHierarchy> nodes_;  // on the heap so clip states keep a stable reference
    Pose pose_;
    std::vector<std::unique_ptr<ClipState>> states_;  // in the order added
    std::map<std::string, ClipState*, std::less<>> byName_;
    // Scratch lists reused by every Advance, so a frame does not allocate.
    std::vector<const ClipState*> playing_;
    std::vector<ClipState*> finished_;
};

}  // namespace engine::animation
