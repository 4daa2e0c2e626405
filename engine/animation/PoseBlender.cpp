#include "engine/animation/PoseBlender.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::animation {

namespace {

// Hands `take` each clip that counts for a target (those `covers` gives) with its share, layer
// by layer from the highest, and returns the sum of the shares.
template <class Covers, class Take>
float ShareOut(std::span<const PlayingClip> playing, Covers covers, Take take) {
    float total = 0.0f;
    float remaining = 1.0f;
    for (std::size_t first = 0; first < playing.size() && remaining > 0.0f;) {
        const int layer = playing[first].state->Layer();
        std::size_t end = first;
        float layerWeight = 0.0f;
        for (; end < playing.size() && playing[end].state->Layer() == layer; ++end)
            if (covers(*playing[end].state)) layerWeight += playing[end].state->Weight();
        if (layerWeight > 0.0f) {
            const float share = remaining / std::max(layerWeight, 1.0f);
            for (std::size_t i = first; i < end; ++i) {
                if (!covers(*playing[i].state)) continue;
                const float contribution = playing[i].state->Weight() * share;
                take(i, contribution);
                total += contribution;
            }
            remaining -= remaining * std::min(layerWeight, 1.0f);
        }
        first = end;
    }
    return total;
}

// Weighted value of one target over the layers; false when no clip with weight covers it.
template <class Value, class Covers, class SampleAt>
bool BlendTarget(std::span<const PlayingClip> playing, Covers covers, SampleAt sampleAt, Value& out) {
    Value sum{};
    const float total = ShareOut(playing, covers, [&](std::size_t i, float contribution) {
        sum = sum + sampleAt(playing[i]) * contribution;
    });
    if (total <= 0.0f) return false;
    out = sum / total;
    return true;
}

// The shares of the playing clips when every one covers every node: then they are the same for
// all nodes and are worked out once.
struct CommonShares {
    static constexpr std::size_t kMost = 8;
    std::array<std::size_t, kMost> clip{};
    std::array<float, kMost> share{};
    std::size_t count = 0;
    float total = 0.0f;
};

bool ShareOutOnce(std::span<const PlayingClip> playing, CommonShares& shares) {
    if (playing.size() > CommonShares::kMost) return false;
    if (!std::all_of(playing.begin(), playing.end(), [](const PlayingClip& p) { return p.state->CoversAll(); }))
        return false;
    shares.total = ShareOut(
        playing, [](const ClipState&) { return true; },
        [&](std::size_t i, float contribution) {
            shares.clip[shares.count] = i;
            shares.share[shares.count] = contribution;
            ++shares.count;
        });
    return true;
}

void BlendNodes(std::span<const PlayingClip> playing, std::span<const int> nodes, Pose& pose) {
    for (const int node : nodes) {
        Vector3 offset;
        if (BlendTarget(
                playing, [node](const ClipState& s) { return s.Covers(node); },
                [node](const PlayingClip& p) { return p.state->NodeOffsetAt(node, p.time); }, offset))
            pose.SetNodeOffset(node, offset);
    }
}

// The same sums as BlendNodes, with the shares worked out once.
void BlendNodes(const CommonShares& common, std::span<const PlayingClip> playing, std::span<const int> nodes,
                Pose& pose) {
    if (common.total <= 0.0f) return;
    for (const int node : nodes) {
        Vector3 sum{};
        for (std::size_t k = 0; k < common.count; ++k) {
            const PlayingClip& p = playing[common.clip[k]];
            sum = sum + p.state->NodeOffsetAt(node, p.time) * common.share[k];
        }
        pose.SetNodeOffset(node, sum / common.total);
    }
}

}  // namespace

void PoseBlender::Blend(std::span<const PlayingClip> playing, std::span<const int> nodes, Pose& pose) {
    CommonShares common;
    if (ShareOutOnce(playing, common))
        BlendNodes(common, playing, nodes, pose);
    else
        BlendNodes(playing, nodes, pose);
    for (int slot = 0; slot < pose.PropertyCount(); ++slot) {
        PropertyValue value;
        if (BlendTarget(
                playing, [slot](const ClipState& s) { return s.AnimatesProperty(slot); },
                [slot](const PlayingClip& p) { return p.state->PropertyAt(slot, p.time); }, value))
            pose.SetProperty(slot, value);
    }
}

}  // namespace engine::animation
