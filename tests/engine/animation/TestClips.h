#pragma once
// A small made-up body and clips for the clip player tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/NodeHierarchy.h"

namespace engine::animation::test_clips {

// Pelvis -> Spine -> (Head, RightHand); Pelvis -> RightFoot.
inline NodeHierarchy Body() {
    NodeHierarchy nodes;
    const int pelvis = nodes.Add("Pelvis");
    const int spine = nodes.Add("Spine", pelvis);
    nodes.Add("Head", spine);
    nodes.Add("RightHand", spine);
    nodes.Add("RightFoot", pelvis);
    return nodes;
}

// A clip whose node tracks move each named node from `from` at time 0 to `to` at the end.
inline std::shared_ptr<const Clip> Ramp(std::string name, float length, WrapMode wrap,
                                        const std::vector<std::string>& nodes, Vector3 from, Vector3 to) {
    Clip clip{std::move(name), length, wrap, {}, {}};
    for (const std::string& node : nodes) clip.nodeTracks.push_back({node, {{0.0f, from}, {length, to}}});
    return std::make_shared<const Clip>(std::move(clip));
}

// A clip that holds each named node at `offset`.
inline std::shared_ptr<const Clip> Hold(std::string name, const std::vector<std::string>& nodes, Vector3 offset,
                                        WrapMode wrap = WrapMode::Loop) {
    return Ramp(std::move(name), 1.0f, wrap, nodes, offset, offset);
}

inline constexpr float kTolerance = 1e-4f;

inline void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

inline const std::vector<std::string> kAllNodes = {"Pelvis", "Spine", "Head", "RightHand", "RightFoot"};

}  // namespace engine::animation::test_clips
