#pragma once
// The match scene's presentation objects: the camera "MainCamera" with its walk-in clip, the
// fade overlay, the controlled player's markers on "PlayingControlObject" (arrows, name label,
// pass bar), the offside line and the match sounds; and the template of the mini-map, which the
// HUD creator makes it from when the HUD first shows it. The clips come from the set
// "Animations/MatchPresentation"; the pictures are those of PresentationArtPaths.

namespace engine {
class Object;
}

class PresentationScene {
public:
    static constexpr const char* ClipSet = "Animations/MatchPresentation";

    // Registers the mini-map's template.
    static void Register();
    // Builds the objects around the scene's ball.
    static void Build(engine::Object& ball);
};
