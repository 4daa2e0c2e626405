#pragma once
// The career screen's five-row extract of the league table around the user's club (entry 0 of the
// fixture order): positions 1 to 5 while the club is 1st or 2nd, 28 to 32 while it is 31st or
// 32nd, else its own position in the middle. Each row shows the club's flag, position, name,
// points and movement, the user's row highlighted; the wins, draws, losses and goal difference
// are left as the template has them. Reads the loaded table.

#include <array>
#include <vector>

#include "engine/core/Component.h"

class UI_StandingItem;

class UI_CareerStandingList : public engine::Component {
public:
    static constexpr int kRows = 5;

    // The first table position shown when the user's club is at position p (0 = top).
    static int FirstShown(int p);
    void Show();

    // Set on the template.
    std::vector<UI_StandingItem*> uiStandingItems;
};
