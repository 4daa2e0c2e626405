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
        const int layer = playing[first].layer;
        std::size_t end = first;
        float layerWeight = 0.0f;
        for (; end < playing.size() && playing[end].layer == layer; ++end)
            if (covers(*playing[end].state)) layerWeight += playing[end].weight;
        if (layerWeight > 0.0f) {
            const float share = remaining / std::max(layerWeight, 1.0f);
            for (std::size_t i = first; i < end; ++i) {
                if (!covers(*playing[i].state)) continue;
                const float contribution = playing[i].weight * share;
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

// Whether a target (those `covers` gives) gets a value: BlendTarget's test without the sampling.
template <class Covers>
bool Written(std::span<const PlayingClip> playing, Covers covers) {
    return ShareOut(playing, covers, [](std::size_t, float) {}) > 0.0f;
}

bool EveryClipCoversAll(std::span<const PlayingClip> playing) {
    return std::all_of(playing.begin(), playing.end(), [](const PlayingClip& p) { return p.state->CoversAll(); });
}

// With every weight 0 or between kLeastWeight and 1 (as plays and fades leave them), a target gets
// a value exactly when a clip of weight above 0 covers it: the first layer with such a clip for
// it still has all of the weight to share, and hands that clip a share too large to round to 0.
constexpr float kLeastWeight = 1e-30f;
constexpr std::size_t kMostClipsForPlainWeights = 1000;

bool PlainWeights(std::span<const PlayingClip> playing) {
    return playing.size() <= kMostClipsForPlainWeights &&
           std::all_of(playing.begin(), playing.end(), [](const PlayingClip& p) {
               return p.weight == 0.0f || (p.weight >= kLeastWeight && p.weight <= 1.0f);
           });
}

// The same test as Written, for plain weights.
template <class Covers>
bool CoveredWithWeight(std::span<const PlayingClip> playing, Covers covers) {
    return std::any_of(playing.begin(), playing.end(),
                       [&](const PlayingClip& p) { return p.weight > 0.0f && covers(*p.state); });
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
    if (!EveryClipCoversAll(playing)) return false;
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

bool PoseBlender::WritesEveryTarget(std::span<const PlayingClip> playing, std::span<const int> nodes,
                                    const Pose& pose) {
    const bool plain = PlainWeights(playing);
    const auto written = [&](auto covers) {
        return plain ? CoveredWithWeight(playing, covers) : Written(playing, covers);
    };
    const auto nodeWritten = [&](int node) { return written([node](const ClipState& s) { return s.Covers(node); }); };
    if (!nodes.empty()) {
        // A clip of weight covering every node gives them all a value; where every clip covers
        // every node, the nodes share one sum.
        const bool allAtOnce = plain ? CoveredWithWeight(playing, [](const ClipState& s) { return s.CoversAll(); })
                                     : EveryClipCoversAll(playing) && nodeWritten(nodes.front());
        if (!allAtOnce && !std::all_of(nodes.begin(), nodes.end(), nodeWritten)) return false;
    }
    for (int slot = 0; slot < pose.PropertyCount(); ++slot)
        if (!written([slot](const ClipState& s) { return s.AnimatesProperty(slot); })) return false;
    return true;
}

}  // namespace engine::animation
