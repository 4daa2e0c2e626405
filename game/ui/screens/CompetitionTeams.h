#pragma once
// A league club or a World Cup country as the career and cup screens show it: its flag on a
// texture, its name on a label. A team number outside 0 to 31 (a damaged store) logs a warning
// and leaves the flag empty and the name blank.

#include <string>

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

namespace CompetitionTeams {

bool IsTeam(int team, const char* screen);
// Both answer whether the number is a team's.
bool ShowClub(int club, engine::ScreenTexture* flag, engine::TextLabel* name, const char* screen);
bool ShowCountry(int country, engine::ScreenTexture* flag, engine::TextLabel* name, const char* screen);
// Puts the text on the label; nothing without one.
void SetText(engine::TextLabel* label, const std::string& text);

}  // namespace CompetitionTeams
