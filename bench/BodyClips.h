#pragma once
// The clips the frame benchmarks give a body: a run on layer 0 and a head look mixed over the
// head on layer 1, both playing, and copies of the run up to the number of clips a body carries.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"

namespace bench_clips {

using namespace engine::animation;

// A looping clip that swings each node through four keys.
inline std::shared_ptr<const Clip> Swing(std::string name, float amplitude, std::initializer_list<const char*> nodes) {
    Clip clip{std::move(name), 0.8f, WrapMode::Loop, {}, {}};
    for (const char* node : nodes)
        clip.nodeTracks.push_back({node, {{0.0f, {}}, {0.2f, {amplitude, 0, 0}}, {0.6f, {-amplitude, 0.1f, 0}}, {0.8f, {}}}});
    return std::make_shared<const Clip>(std::move(clip));
}

struct RunAndLook {
    std::shared_ptr<const Clip> run;
    std::shared_ptr<const Clip> look;  // named "LookLeftFront"
};

inline RunAndLook SwingClips(std::initializer_list<const char*> nodes) {
    return {Swing("run", 0.2f, nodes), Swing("LookLeftFront", 0.05f, nodes)};
}

inline void AddPlayingClips(engine::Object& body, const RunAndLook& clips, int clipCount, const char* head) {
    ClipPlayer& player = body.Add<AnimationComponent>()->Clips();
    player.AddClip(clips.run);
    player.AddClip(clips.look);
    for (int c = 2; c < clipCount; ++c) player.AddClipCopy("run", "clip" + std::to_string(c));
    player.SetLayer("LookLeftFront", 1);
    player.AddMixingNode("LookLeftFront", head);
    player.Play("run");
    player.Play("LookLeftFront");
}

}  // namespace bench_clips
