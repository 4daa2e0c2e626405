#pragma once
// Dresses a footballer's figure for his side and formation slot: face, hair and kit from the
// resource tables, and the back number from the side's digit atlas. What does not load keeps the
// figure's plain colours (the kit falls back to the side's colour).

#include <string_view>

#include "game/team/TeamColor.h"

class Player;

class PlayerDress {
public:
    // Slot 0 is the keeper, who wears the keeper's kit; an empty kit texture keeps the kit
    // material's own. A slot outside 0 to 10 is warned about and left undressed.
    static void Dress(Player& body, team_color color, int slot, std::string_view kitTexture);
    // Number n of the atlas of 5 columns and 6 rows, counted from the top-left cell, where 30 is
    // drawn.
    static void ShowBackNumber(Player& body, team_color color, int n);
};
