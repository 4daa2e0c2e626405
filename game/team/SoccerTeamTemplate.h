#pragma once
// The object template "Prefab/SoccerTeam": an object carrying a SoccerTeam.

class SoccerTeamTemplate {
public:
    static void Register();
};
