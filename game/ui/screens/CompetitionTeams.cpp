/*
 * Puts a team's flag and name on a screen, with one number check for clubs and countries alike.
 * ShowClub and ShowCountry differ only in the flag they pass to the local Show.
 */
#include "game/ui/screens/CompetitionTeams.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/TeamPictures.h"

namespace CompetitionTeams {

namespace {

bool Show(bool country, int team, engine::ScreenTexture* flag, engine::TextLabel* name, const char* screen) {
    const bool valid = IsTeam(team, screen);
    // An invalid number still writes, a null texture and an empty text, so a reused row does not
    // keep the team it showed before.
    if (flag != nullptr) flag->SetTexture(valid ? TeamPictures::Flag(country, team) : nullptr);
    SetText(name, valid ? TeamPictures::Name(country, team) : std::string());
    return valid;
}

}  // namespace

bool IsTeam(int team, const char* screen) {
    if (team >= 0 && team < GameData::TeamCount) return true;
    // The 31 is plain text and does not follow TeamCount; change the two together.
    engine::Log::Warning(std::string(screen) + ": team number " + std::to_string(team) +
                         " is outside 0 to 31; its flag and name stay empty");
    return false;
}

bool ShowClub(int club, engine::ScreenTexture* flag, engine::TextLabel* name, const char* screen) {
    return Show(false, club, flag, name, screen);
}

bool ShowCountry(int country, engine::ScreenTexture* flag, engine::TextLabel* name, const char* screen) {
    return Show(true, country, flag, name, screen);
}

void SetText(engine::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace CompetitionTeams
