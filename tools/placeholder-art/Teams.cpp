/*
 * Builds the list of teams from the game's name tables and derives each team's index and resource
 * paths from its kind, number and picture name. TeamIndex relies on the order in which MakeTeams
 * fills the list: clubs first, then countries.
 */
#include "tools/placeholder-art/Teams.h"

#include <cctype>
#include <sstream>

#include "game/data/ResourcesName.h"

namespace placeholder_art {

namespace {

// The first letters of the first and the last word ("Buenos Aires Candy" gives "BC"), or the
// first two letters of a one-word name ("Provence" gives "PR"), in capitals.
std::string Initials(const std::string& name) {
    std::istringstream words(name);
    std::string first, word, last;
    words >> first;
    while (words >> word) last = word;
    // With one word the loop never runs and last stays empty; with several, each word overwrites
    // the one before, so only the final one counts.
    std::string initials = last.empty() ? first.substr(0, 2) : std::string{first[0], last[0]};
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : initials) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return initials;
}

std::vector<Team> MakeTeams() {
    std::vector<Team> teams;
    for (int n = 0; n < ResourcesName::ClubFlagCount; ++n) {
        const std::string& name = ResourcesName::ClubFlagString[static_cast<size_t>(n)];
        teams.push_back({TeamKind::Club, n, name, Initials(name)});
    }
    for (int n = 0; n < ResourcesName::CountryFlagCount; ++n)
        teams.push_back({TeamKind::Country, n, ResourcesName::ForResourceCountryFlagString[static_cast<size_t>(n)],
                         ResourcesName::CountryNameShortening[static_cast<size_t>(n)]});
    return teams;
}

}  // namespace

const std::vector<Team>& AllTeams() {
    // Made on the first call and kept until the program ends, so catalogue entries can hold
    // references to its teams.
    static const std::vector<Team> teams = MakeTeams();
    return teams;
}

int TeamIndex(const Team& team) {
    // Countries follow the clubs: with 32 clubs, country 5 has index 37.
    return team.kind == TeamKind::Club ? team.number : ResourcesName::ClubFlagCount + team.number;
}

std::string FlagPath(const Team& team) {
    return (team.kind == TeamKind::Club ? ResourcesName::ClubFlagDir : ResourcesName::CountryFlagDir) +
           team.pictureName;
}

std::string KitPicturePath(const Team& team, int kit) {
    return (team.kind == TeamKind::Club ? "UI/Clothes/Club/" : "UI/Clothes/Country/") + team.pictureName +
           std::to_string(kit);
}

std::string KitTexturePath(const Team& team, int kit) {
    return (team.kind == TeamKind::Club ? ResourcesName::ClubTextureDir : ResourcesName::CountryTextureDir) +
           team.pictureName + std::to_string(kit);
}

}  // namespace placeholder_art
