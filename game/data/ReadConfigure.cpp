/*
 * Turns the text configuration into stored JSON records. Each asset goes through the loader, is
 * split into lines and tokens, and is read by a FieldReader that walks a line's tokens from left
 * to right; records that parse are written through GameData under their own ID. A bad record line
 * costs that record alone, while a bad id in the buyable list rejects the whole list.
 * ReadConfigureText has to run before InitPlayerAddData, which takes the number of players from
 * the store.
 */
#include "game/data/ReadConfigure.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextAssets.h"
#include "engine/json/Json.h"
#include "game/data/ConfigureText.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace {

using engine::Log;
using Tokens = std::vector<std::string_view>;

// Squad places that the starters and substitutes fill; a team line lists the further players
// of a larger squad after them.
constexpr int kListedSquadPlaces = CountryTeamProperties::StartingCount + CountryTeamProperties::SubstituteCount;

// Token 0 is the ID. The name runs from token 1 up to the first token, from token 2 on, made
// only of digits; that token is the first field after the name.
std::size_t NameEnd(const Tokens& tokens) {
    // The search starts at token 2 so that token 1 belongs to the name even if it is made of
    // digits. For "7 John Smith 10 ST" it returns 3, the index of "10". Without a digit token it
    // returns the token count, and the next field read then fails as missing.
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (ConfigureText::IsAllNumber(tokens[i])) return i;
    }
    return tokens.size();
}

// Joins tokens 1 to end - 1 with single spaces. When end is 1, as for a line holding just an ID,
// the name is empty.
std::string JoinName(const Tokens& tokens, std::size_t end) {
    std::string name;
    for (std::size_t i = 1; i < end; ++i) {
        if (i > 1) name += ' ';
        name.append(tokens[i]);
    }
    return name;
}

// Reads the fields of a record line in order; a field that is missing or does not parse logs
// its message.
class FieldReader {
public:
    // The reader keeps a reference to the tokens, so the vector must outlive it.
    FieldReader(const Tokens& tokens, std::size_t next) : tokens_(tokens), next_(next) {}

    // Token 0 is the ID; the name follows it (see NameEnd), the next field comes after the name.
    template <class Name>
    bool IdAndName(int& id, Name& name, const char* idMessage) {
        // The reader must still stand at token 0 here. The position is then set from NameEnd
        // rather than advanced by one, because a name may span several tokens.
        if (!Int(id, idMessage)) return false;
        next_ = NameEnd(tokens_);
        name = JoinName(tokens_, next_);
        return true;
    }

    // Moves past the token even when it fails to parse, and leaves the field untouched in that
    // case. Callers stop at the first failure, so one bad line logs one field message.
    bool Int(int& field, const std::string& message) {
        const std::optional<int> value = next_ < tokens_.size() ? ConfigureText::ParseInt(tokens_[next_]) : std::nullopt;
        ++next_;
        if (!value) {
            Log::Error(message);
            return false;
        }
        field = *value;
        return true;
    }

    // Accepts whatever token comes next, so a position code is not compared with the known codes
    // here; the rating handles an unknown one.
    bool Text(std::optional<std::string>& field, const std::string& message) {
        if (next_ >= tokens_.size()) {
            Log::Error(message);
            return false;
        }
        field = std::string(tokens_[next_++]);
        return true;
    }

    // The size of the vector decides how many tokens are read, so the caller must size it first.
    // The index in the message counts from 0, and values read before a failure stay in the vector.
    bool Ints(std::vector<int>& fields, const std::string& message, const char* messageEnd) {
        for (std::size_t j = 0; j < fields.size(); ++j) {
            if (!Int(fields[j], message + std::to_string(j) + messageEnd)) return false;
        }
        return true;
    }

private:
    const Tokens& tokens_;
    std::size_t next_;
};

// Pairs a member pointer with its error message, so that a single loop can read the long run of
// integers. The order of the rows is the file format: moving a row assigns a token to a different
// attribute.
struct PlayerIntField {
    int PlayerProperties::*field;
    const char* message;
};

// The fields after the position code, in line order.
constexpr PlayerIntField kPlayerFieldsAfterStand[] = {
    {&PlayerProperties::speed, "Player speed is invalid!"},
    {&PlayerProperties::speedHighest, "Player speed highest is invalid!"},
    {&PlayerProperties::shoot, "Player shoot is invalid!"},
    {&PlayerProperties::shootHighest, "Player shoot highest is invalid!"},
    {&PlayerProperties::defend, "Player defend is invalid!"},
    {&PlayerProperties::defendHighest, "Player defend highest is invalid!"},
    {&PlayerProperties::pass, "Player pass is invalid!"},
    {&PlayerProperties::passHighest, "Player pass highest is invalid!"},
    {&PlayerProperties::power, "Player power is invalid!"},
    {&PlayerProperties::powerHighest, "Player power highest is invalid!"},
    {&PlayerProperties::GK, "Player GK is invalid!"},
    {&PlayerProperties::GKHighest, "Player GK highest is invalid!"},
    {&PlayerProperties::buyMoney, "Player buyMoney is invalid!"},
    {&PlayerProperties::buyPoint, "Player buyPoint is invalid!"},
    {&PlayerProperties::grade, "Player grade highest is invalid!"},
    {&PlayerProperties::buyType, "Player buyType highest is invalid!"},
};

// Runs parseLine over the record lines and keeps the results that succeed. The count is taken from
// the asset as stated and is not compared with the number of records, so the two differ when lines
// are skipped.
template <class Record>
ParsedConfigure<Record> ParseRecords(std::string_view text, bool (*parseLine)(std::string_view, Record&),
                                     const char* countMessage) {
    const ConfigureAsset asset = ConfigureText::SplitAsset(text);
    ParsedConfigure<Record> parsed;
    if (asset.count) {
        parsed.count = *asset.count;
    } else {
        Log::Error(countMessage);
    }
    // One object is reused for the whole text. A new field must therefore be set by its parser on
    // each successful line, or the value from an earlier line carries over.
    Record record;
    for (std::size_t i = 0; i < asset.recordLines.size(); ++i) {
        const std::string_view line = asset.recordLines[i];
        // Blank lines are passed over without a warning, yet i still counts them, which keeps the
        // line number in the warning below in step with the text.
        if (ConfigureText::SplitTokens(line).empty()) continue;
        if (parseLine(line, record)) {
            parsed.records.push_back(record);
        } else {
            Log::Warning("Configuration record line " + std::to_string(asset.firstRecordLine + i + 1) + " skipped");
        }
    }
    return parsed;
}

}  // namespace

ReadConfigure::ReadConfigure() : ReadConfigure([](const std::string& path) { return engine::TextAssets::Read(path); }) {}

ReadConfigure::ReadConfigure(TextLoader loader) : loader_(std::move(loader)) {}

bool ReadConfigure::isAllNumber(std::string_view str) { return ConfigureText::IsAllNumber(str); }

// Expects the ID, the name, the shirt number, the position code and then the integers of
// kPlayerFieldsAfterStand. Tokens after the last of these are ignored.
bool ReadConfigure::ParsePlayerProperties(std::string_view playerStr, PlayerProperties& tempPlayerProperties) {
    const Tokens tokens = ConfigureText::SplitTokens(playerStr);
    FieldReader fields(tokens, 0);
    if (!fields.IdAndName(tempPlayerProperties.ID, tempPlayerProperties.name, "Player ID is invalid!")) return false;
    if (!fields.Int(tempPlayerProperties.number, "Player number is invalid!")) return false;
    if (!fields.Text(tempPlayerProperties.stand, "Player stand is invalid!")) return false;
    for (const PlayerIntField& field : kPlayerFieldsAfterStand) {
        if (!fields.Int(tempPlayerProperties.*field.field, field.message)) return false;
    }
    return true;
}

bool ReadConfigure::ParseTeamProperties(std::string_view teamStr, CountryTeamProperties& tempCountryTeamProperties) {
    CountryTeamProperties& team = tempCountryTeamProperties;
    const Tokens tokens = ConfigureText::SplitTokens(teamStr);
    FieldReader fields(tokens, 0);
    if (!fields.IdAndName(team.ID, team.name, "Team ID is invalid!")) return false;
    if (!fields.Int(team.teamSquad, "Team squad is invalid!") ||
        !fields.Int(team.teammatesNumber, "Team number is invalid!") ||
        !fields.Int(team.teammatesNumberHighest, "Team NumberHighest is invalid!")) {
        return false;
    }
    // Ints reads as many tokens as the vector has places, so both lists get their full size before
    // it runs. This also clears the ids left by the previous line.
    team.teammatesStarting.assign(CountryTeamProperties::StartingCount, 0);
    team.teammatesSubstitutes.assign(CountryTeamProperties::SubstituteCount, 0);
    if (!fields.Ints(team.teammatesStarting, "Teammate Starting ", " is invalid!") ||
        !fields.Ints(team.teammatesSubstitutes, "Teammate Substitutes", " is invalid!")) {
        return false;
    }
    // The squad size on the line tells how many further ids follow. With 11 starters and 7
    // substitutes, a size of 23 gives 5 more ids, and a size of 18 or less gives none; the upper
    // bound limits both the allocation and the tokens read.
    const int others = std::clamp(team.teammatesNumber - kListedSquadPlaces, 0, CountryTeamProperties::MaxOtherTeammates);
    team.otherTeammatesNumber = others;
    team.otherTeammates = std::vector<int>(static_cast<std::size_t>(others), 0);
    return fields.Ints(*team.otherTeammates, "Teammate otherTeammates", " is invalid!");
}

ParsedConfigure<PlayerProperties> ReadConfigure::ParsePlayers(std::string_view text) {
    return ParseRecords<PlayerProperties>(text, &ParsePlayerProperties, "Player number is invalid!");
}

ParsedConfigure<CountryTeamProperties> ReadConfigure::ParseTeams(std::string_view text) {
    return ParseRecords<CountryTeamProperties>(text, &ParseTeamProperties, "Team SumNumber is invalid!");
}

std::optional<std::vector<int>> ReadConfigure::ParseCanBuyPlayers(std::string_view text) {
    // The count and the ids share one line, the first that is not empty; later lines are not read.
    const std::vector<std::string_view> lines = ConfigureText::SplitLines(text);
    const auto first = std::find_if(lines.begin(), lines.end(), [](std::string_view line) { return !line.empty(); });
    const Tokens tokens = first == lines.end() ? Tokens{} : ConfigureText::SplitTokens(*first);
    const std::optional<int> count = tokens.empty() ? std::nullopt : ConfigureText::ParseInt(tokens[0]);
    if (!count || *count < 0) {
        Log::Error("store player SumNumber is invalid!");
        return std::nullopt;
    }
    // The cap is applied before the vector is allocated, so a huge count cannot cause a huge
    // allocation. A count of 1200 reads the first 1000 ids and leaves the other 200 unread.
    int kept = *count;
    if (kept > MaxCanBuyPlayers) {
        Log::Warning("store player SumNumber " + std::to_string(kept) + " is above " +
                     std::to_string(MaxCanBuyPlayers) + "; only the first are kept");
        kept = MaxCanBuyPlayers;
    }
    std::vector<int> ids(static_cast<std::size_t>(kept), 0);
    // Starts at token 1 because token 0 is the count. A line with fewer ids than its count fails
    // as a whole.
    FieldReader fields(tokens, 1);
    if (!fields.Ints(ids, "store player ID ", " is invalid!")) return std::nullopt;
    return ids;
}

std::optional<std::string> ReadConfigure::Load(const std::string& path) const {
    std::optional<std::string> text = loader_(path);
    if (!text) Log::Error("Configuration asset " + path + " cannot be read");
    return text;
}

bool ReadConfigure::ReadConfigureText() {
    bool loaded = true;
    // An asset that cannot be loaded becomes empty text and clears the flag for good, so the
    // imports after it still run and the final answer is still false.
    const auto text = [&](const std::string& path) {
        std::optional<std::string> asset = Load(path);
        loaded = loaded && asset.has_value();
        return asset.value_or(std::string());
    };

    // The stated count is stored, not the number of parsed records, and the getters of
    // ReadTeamAndPlayerData use it as the upper limit for ids. An ID below it whose line was
    // skipped gets no record from this import.
    const ParsedConfigure<PlayerProperties> players = ParsePlayers(text(playersTextName));
    GameData::SavePlayersSumNumber(players.count);
    for (const PlayerProperties& player : players.records) {
        GameData::SavePlayersInitialData(player.ID, engine::json::Write(player));
    }

    const ParsedConfigure<CountryTeamProperties> countries = ParseTeams(text(teamCountryTextName));
    GameData::SaveTeamsCountrySumNumber(countries.count);
    for (const CountryTeamProperties& team : countries.records) {
        GameData::SaveTeamsCountryInitialData(team.ID, engine::json::Write(team));
    }

    const ParsedConfigure<CountryTeamProperties> clubs = ParseTeams(text(teamClubTextName));
    GameData::SaveTeamsClubSumNumber(clubs.count);
    for (const CountryTeamProperties& team : clubs.records) {
        GameData::SaveTeamsClubInitialData(team.ID, engine::json::Write(team));
    }

    // The copy writes into existing places without growing the container, which therefore needs
    // room for MaxCanBuyPlayers ids. The stored number tells how many of them count. When parsing
    // fails, the list and its number are left as they were.
    if (const std::optional<std::vector<int>> pool = ParseCanBuyPlayers(text(clubCanBuyPlayer))) {
        std::copy(pool->begin(), pool->end(), GameData::Club_Mode_Store_Players_ID.begin());
        GameData::SaveClubModeStorePlayerNumber(static_cast<int>(pool->size()));
        GameData::SaveClubModeStorePlayers();
    }
    return loaded;
}

// Overwrites whatever gains are stored, so a later call would wipe the user's training. It covers
// ids 0 to count - 1, including those whose configuration line was skipped.
void ReadConfigure::InitPlayerAddData() {
    const int count = GameData::ReadPlayersSumNumber();
    for (int id = 0; id < count; ++id) {
        PlayerAddProperties gains;
        gains.ID = id;
        ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
        ReadTeamAndPlayerData::SetWorldCupPlayerAddData(gains);
    }
}
