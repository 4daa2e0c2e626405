#pragma once
// A club or country squad: its formation, the player id of each line-up slot, the seven
// substitutes and the further squad players. Stored as JSON (initial records per team number,
// and the user's current record per mode).

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

struct CountryTeamProperties {
    static constexpr int StartingCount = 11;
    static constexpr int SubstituteCount = 7;
    static constexpr int MaxOtherTeammates = 10000;
    static constexpr int DefaultTeammatesNumberHighest = 30;

    CountryTeamProperties() = default;
    // Copies the scalars and the ids; the further players are copied up to their count, which
    // is kept within 0 to 10000 and never beyond the ids actually held.
    CountryTeamProperties(const CountryTeamProperties& copy);
    CountryTeamProperties& operator=(const CountryTeamProperties& copy);
    CountryTeamProperties(CountryTeamProperties&&) = default;
    CountryTeamProperties& operator=(CountryTeamProperties&&) = default;

    // Market stage 1 to 4 from the stored grade points of the acquired players.
    int GetTeamCurrentStage() const;
    // Draws up to maxNumber offered player ids into playerID (room for maxNumber entries) and
    // sets PlayerNumber to their count; the offers come sorted by grade, highest first. Neither an
    // acquired player nor a player of this record is offered.
    void GetTeamCurrentShowingPlayer(int* playerID, int& PlayerNumber, int maxNumber) const;

    // Whether the player is in the line-up, on the bench or among the further players.
    bool Holds(int playerID) const;
    // The most further players the record holds: `teammatesNumberHighest`, or 30 when that is not
    // a count from 0 to 10000 (a damaged record).
    int OtherTeammatesLimit() const;
    // How many more further players the record has room for.
    int OtherTeammatesRoom() const;
    // Appends the player to the further players (their count first trimmed to the ids held),
    // unless the record holds him already. Whether the record holds him afterwards: false, with
    // nothing changed, when it had no room for him.
    bool AddOtherTeammate(int playerID);

    int ID = 0;
    std::string name;
    // Formation index 0 to 11 (`team_formation`).
    int teamSquad = 0;
    int teammatesNumber = 0;
    int teammatesNumberHighest = DefaultTeammatesNumberHighest;
    std::vector<int> teammatesStarting = std::vector<int>(StartingCount, 0);
    std::vector<int> teammatesSubstitutes = std::vector<int>(SubstituteCount, 0);
    int otherTeammatesNumber = 0;
    std::optional<std::vector<int>> otherTeammates;

    FOOTBALL_JSON_RECORD(CountryTeamProperties, ID, name, teamSquad, teammatesNumber, teammatesNumberHighest,
                         teammatesStarting, teammatesSubstitutes, otherTeammatesNumber, otherTeammates)
};
