#pragma once
// The front of the controlled player's markers on the scene object "PlayingControlObject": the
// steering arrow, the name label and the pass-power bar, with the switches that allow them. For
// now it keeps the calls made to it, in order, and shows nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Player;

class PlayingControlObject : public engine::Component {
public:
    static inline bool canShowArrow = true;
    static inline bool canShowPlayerName = true;
    static inline bool canShowPressButtonProgress = true;

    void MoveTheRock(float angle, bool isMaxSpeed);
    void InVisiableArrow() { calls.emplace_back("InVisiableArrow"); }
    void VisiableArrow() { calls.emplace_back("VisiableArrow"); }
    void ShowPlayerName(Player* currentPlayer);
    void DisableNameAndPass() { calls.emplace_back("DisableNameAndPass"); }

    std::vector<std::string> calls;
    // The player the last ShowPlayerName named.
    Player* namedPlayer = nullptr;
};
