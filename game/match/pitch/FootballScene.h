#pragma once
// The match scene "football": the ground and its markings, the two goals, the ball "Soccer", the
// presentation objects (the camera "MainCamera" and "PlayingControlObject" among them), the user's
// keeper's penalty marker, and the object of the match controller last, so that the match is
// built when everything else exists.
// Registering the scene also registers the templates the match is built from.

namespace engine {
class Object;
}

class FootballScene {
public:
    static constexpr const char* SceneName = "football";
    static constexpr float BallMass = 0.43f;
    static constexpr float BallRadius = 0.1f;

    static void Register();
    static void Build();
    // The ball "Soccer" on the kick-off spot: a sphere body of BallMass and BallRadius that keeps
    // the ground's bounce and slides on it without friction.
    static engine::Object* BuildBall();
};
