#pragma once
// The object templates of the bodies: "Prefab/Player" for footballers and "Prefab/referee" for the
// referees. For now a body is a plain figure with its ball, back number and shadow (and a referee's
// cards) as parts.

class PlayerTemplates {
public:
    static constexpr const char* PlayerPath = "Prefab/Player";
    static constexpr const char* RefereePath = "Prefab/referee";

    static void Register();
};
