#pragma once
// Reads and writes the stored team, player and training-gain records. Every read parses a fresh
// record that belongs to the caller; a change reaches the store only when written back.
//
// A read gives no record, with an error line, when the id is outside the stored count or the
// stored record is missing, does not parse, or lacks its 11 starters and 7 substitutes. Values
// that index a table (formation, grade, team number) are checked: out of range they are logged
// and read as the default. Attributes, their ceilings and training gains read within 0 to 100,
// prices from 0, with a warning for one outside. A team record's further players are read up to its limit
// (`OtherTeammatesLimit`), and those that name no player are left out, each with a warning.

#include <optional>
#include <string_view>

#include "game/data/CountryTeamProperties.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"

class ReadTeamAndPlayerData {
public:
    ReadTeamAndPlayerData() = delete;

    static std::optional<PlayerProperties> GetPlayerInitialData(int ID);
    static std::optional<PlayerAddProperties> GetClubPlayerAddData(int ID);
    static std::optional<PlayerAddProperties> GetWorldCupPlayerAddData(int ID);
    static void SetClubPlayerAddData(const PlayerAddProperties& playerAdd);
    static void SetWorldCupPlayerAddData(const PlayerAddProperties& playerAdd);

    static std::optional<CountryTeamProperties> GetTeamClubInitialData(int ID);
    static std::optional<CountryTeamProperties> GetTeamCountryInitialData(int ID);
    // The user's current record of the mode; none while nothing is stored for it.
    static std::optional<CountryTeamProperties> GetTeamClubCurrentData();
    static std::optional<CountryTeamProperties> GetTeamCountryCurrentData();
    static std::optional<CountryTeamProperties> GetTeamQuickPlayCurrentData();
    static void SetTeamClubCurrentData(const CountryTeamProperties& temp);
    static void SetTeamCountryCurrentData(const CountryTeamProperties& temp);
    static void SetTeamQuickPlayCurrentData(const CountryTeamProperties& temp);

    // Parse and check one stored record's text. A team record whose ID is not a team number
    // takes fallbackID.
    static std::optional<PlayerProperties> ParsePlayerRecord(std::string_view text);
    static std::optional<PlayerAddProperties> ParsePlayerAddRecord(std::string_view text);
    static std::optional<CountryTeamProperties> ParseTeamRecord(std::string_view text, int fallbackID);
};
