#pragma once
// The object templates of the bodies: "Prefab/Player" for the footballers and "Prefab/referee" for
// the referees. Each instance is a Player with its figure (PlayerModel), the character's clip
// player holding the clip set shared by every body, and the AnimationController over it.

class PlayerTemplates {
public:
    static constexpr const char* PlayerPath = "Prefab/Player";
    static constexpr const char* RefereePath = "Prefab/referee";
    // The clip sets: every footballer's clips, and the referees' signals on top of them.
    static constexpr const char* PlayerClips = "Animations/Player";
    static constexpr const char* RefereeClips = "Animations/Referee";

    static void Register();
};
