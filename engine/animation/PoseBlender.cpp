#include "engine/animation/PoseBlender.h"

#include <algorithm>
#include <cstddef>

namespace engine::animation {

namespace {

// Weighted value of one target over the layers; false when no clip with weight covers it.
template <class Value, class Covers, class SampleAt>
bool BlendTarget(std::span<const PlayingClip> playing, Covers covers, SampleAt sampleAt, Value& out) {
    Value sum{};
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
                sum = sum + sampleAt(playing[i]) * contribution;
                total += contribution;
            }
            remaining -= remaining * std::min(layerWeight, 1.0f);
        }
        first = end;
    }
    if (total <= 0.0f) return false;
    out = sum / total;
    return true;
}

}  // namespace

void PoseBlender::Blend(std::span<const PlayingClip> playing, std::span<const int> nodes, Pose& pose) {
    for (const int node : nodes) {
        Vector3 offset;
        if (BlendTarget(
                playing, [node](const ClipState& s) { return s.Covers(node); },
                [node](const PlayingClip& p) { return p.state->NodeOffsetAt(node, p.time); }, offset))
            pose.SetNodeOffset(node, offset);
    }
    for (int slot = 0; slot < pose.PropertyCount(); ++slot) {
        PropertyValue value;
        if (BlendTarget(
                playing, [slot](const ClipState& s) { return s.AnimatesProperty(slot); },
                [slot](const PlayingClip& p) { return p.state->PropertyAt(slot, p.time); }, value))
            pose.SetProperty(slot, value);
    }
}

}  // namespace engine::animation
