#pragma once
// One row of the league table, also a row of the career screen's five-row extract: position,
// movement since the table's previous sort, flag, club name, wins, draws, losses, goal difference
// and points. Whether the flag is active tells whether the row's content is shown (the list's
// culling shows and hides it).
//
// The show operation activates the row with all its descendants, then hides the background
// stripe when showBackground holds, shows the highlight exactly for the user's club and the up or
// the down mark by showUpDown. The hide operation deactivates the descendants, keeping the row's
// own object on.

#include "game/ui/framework/TopToDownList.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

enum class ShowRankingUpDown : int { ShowUp = 0, ShowDown = 1, ShowNull = 2 };

class UI_StandingItem : public TopToDownListItem {
public:
    // The club at table position `position` (0 = top), shown in row `row` of its list, the
    // user's club highlighted: flag, position, name, points, movement and stripe. The wins,
    // draws, losses and goal difference are the table's own (SetRecord). Reads the loaded table.
    void SetClub(int club, int position, int row, int userClub);
    void SetRecord(int club);
    void ShowRow() { ShowContent(); }
    void HideRow() { HideContent(); }

    // Set on the template.
    engine::ScreenTexture* guiTeamFlag = nullptr;
    engine::Object* objectBackground = nullptr;
    engine::ScreenTexture* guiBKForInputJoystick = nullptr;
    engine::Object* objectMyTeamBack = nullptr;
    engine::Object* objectGUIDown = nullptr;
    engine::Object* objectGUIUp = nullptr;
    engine::TextLabel* textRanking = nullptr;
    engine::TextLabel* textRankingLittle = nullptr;
    engine::TextLabel* textTeamName = nullptr;
    engine::TextLabel* textW = nullptr;
    engine::TextLabel* textD = nullptr;
    engine::TextLabel* textL = nullptr;
    engine::TextLabel* textGD = nullptr;
    engine::TextLabel* textPoints = nullptr;

    bool showBackground = false;
    bool ShowMyTeamBack = false;
    ShowRankingUpDown showUpDown = ShowRankingUpDown::ShowNull;

protected:
    void ApplyLook() override;
};
