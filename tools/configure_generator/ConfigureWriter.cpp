// The text form of the generated configuration: a count line, a heading line, then one record
// per line with its fields separated by a comma and a space.
#include <string>

#include "tools/configure_generator/ConfigureGenerator.h"

namespace tools {

namespace {

using ::CountryTeamProperties;
using ::PlayerProperties;

constexpr const char* kPlayersHeading =
    "ID, Name, Number, Stand, Speed, SpeedHighest, Shoot, ShootHighest, Defend, DefendHighest, Pass, PassHighest, "
    "Power, PowerHighest, GK, GKHighest, BuyMoney, BuyPoint, Grade, BuyType";
constexpr const char* kTeamsHeading =
    "ID, Name, Squad, TeammatesNumber, TeammatesNumberHighest, Starting 0-10, Substitutes 0-6, OtherTeammates";

// Collects one record. Fields are neither quoted nor escaped, so a comma inside a name would read
// as a further field.
class Line {
public:
    Line& operator<<(const std::string& field) {
        // The separator depends on text already present, so the first field must not be empty; an
        // id or a count always comes first here. Later empty fields keep their place.
        if (!text_.empty()) text_ += ", ";
        text_ += field;
        return *this;
    }
    Line& operator<<(int field) { return *this << std::to_string(field); }
    Line& operator<<(const std::vector<int>& fields) {
        // Each element becomes a field of its own, and an empty list adds nothing.
        for (int field : fields) *this << field;
        return *this;
    }
    std::string End() const { return text_ + "\n"; }

private:
    std::string text_;
};

std::string Header(std::size_t count, const char* heading) { return std::to_string(count) + "\n" + heading + "\n"; }

std::string PlayerLine(const PlayerProperties& p) {
    Line line;
    // The order has to match kPlayersHeading column by column. A missing name or position is
    // written as an empty field, so the columns after it do not shift.
    line << p.ID << p.name.value_or("") << p.number << p.stand.value_or("") << p.speed << p.speedHighest << p.shoot
         << p.shootHighest << p.defend << p.defendHighest << p.pass << p.passHighest << p.power << p.powerHighest
         << p.GK << p.GKHighest << p.buyMoney << p.buyPoint << p.grade << p.buyType;
    return line.End();
}

std::string TeamLine(const CountryTeamProperties& t) {
    Line line;
    // The list of varying length comes last, so the fields before it keep fixed positions.
    line << t.ID << t.name << t.teamSquad << t.teammatesNumber << t.teammatesNumberHighest << t.teammatesStarting
         << t.teammatesSubstitutes << t.otherTeammates.value_or(std::vector<int>());
    return line.End();
}

std::string TeamsText(const std::vector<GeneratedTeam>& teams) {
    std::string text = Header(teams.size(), kTeamsHeading);
    // Only the record is written; the team's strength stays out of the text.
    for (const GeneratedTeam& team : teams) text += TeamLine(team.record);
    return text;
}

}  // namespace

ConfigureTexts WriteConfigureTexts(const GeneratedConfigure& configure) {
    ConfigureTexts texts;
    texts.players = Header(configure.players.size(), kPlayersHeading);
    for (const PlayerProperties& player : configure.players) texts.players += PlayerLine(player);
    texts.teamCountry = TeamsText(configure.countries);
    texts.teamClub = TeamsText(configure.clubs);
    Line pool;
    // The pool has no heading and fits on one line, its count first: ids 7, 8 and 9 give "3, 7, 8,
    // 9".
    pool << static_cast<int>(configure.canBuyPlayers.size()) << configure.canBuyPlayers;
    texts.canBuyPlayers = pool.End();
    return texts;
}

}  // namespace tools
