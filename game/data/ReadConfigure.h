#pragma once
// The first-start import of the text configuration: the players, the 32 country teams, the 32
// club teams and the pool of players that can be acquired in club mode become stored records
// and the stored pool list; then every player gets zero training gains in both modes.
//
// Parsing is pure (text in, records out) so it can be checked on any input; the import writes
// what parsed and logs every line it skips.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CountryTeamProperties.h"
#include "game/data/PlayerProperties.h"

template <class Record>
struct ParsedConfigure {
    // 0 when the count line is missing or does not parse.
    int count = 0;
    // The records that parsed, in line order (a later record with the same ID replaces an
    // earlier one when stored).
    std::vector<Record> records;
};

class ReadConfigure {
public:
    static constexpr int MaxCanBuyPlayers = 1000;

    // Loads a text asset by resource path; empty when it cannot be read.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // Reads the assets through the engine's text assets.
    ReadConfigure();
    explicit ReadConfigure(TextLoader loader);

    // Imports the players, the country teams, the club teams and the buyable list, in that
    // order. False when an asset could not be loaded at all (the others are still imported).
    bool ReadConfigureText();
    // An all-zero training-gain record for every stored player, in the league and the World Cup.
    void InitPlayerAddData();

    // Fill the record from one line and answer whether every field parsed; a line that fails
    // leaves the record partly overwritten.
    static bool ParsePlayerProperties(std::string_view playerStr, PlayerProperties& tempPlayerProperties);
    static bool ParseTeamProperties(std::string_view teamStr, CountryTeamProperties& tempCountryTeamProperties);
    static bool isAllNumber(std::string_view str);

    static ParsedConfigure<PlayerProperties> ParsePlayers(std::string_view text);
    static ParsedConfigure<CountryTeamProperties> ParseTeams(std::string_view text);
    // The ids of the buyable list; empty when the count or any id fails.
    static std::optional<std::vector<int>> ParseCanBuyPlayers(std::string_view text);

    std::string teamCountryTextName = "Configure/teamCountry";
    std::string teamClubTextName = "Configure/teamClub";
    std::string playersTextName = "Configure/players";
    std::string clubCanBuyPlayer = "Configure/CanBuyPlayers";

private:
    std::optional<std::string> Load(const std::string& path) const;

    TextLoader loader_;
};
