#pragma once
// The front of the controlled player's markers, on the scene object "PlayingControlObject": the
// steering arrow (ArrowControl) and the name label with the pass-power bar (PlayerInfoControl),
// with the switches that allow them, kept in the match's record (MatchState::playingControl). The
// pitch states set the switches when a restart begins and ends; user control moves the arrow and shows the label and the bar through here.

#include "engine/core/Component.h"

class ArrowControl;
class Player;
class PlayerInfoControl;

class PlayingControlObject : public engine::Component {
public:
    // Shows the arrow of the pace at the stick's angle (degrees from +z toward +x); with the
    // arrow switched off it hides the arrow instead.
    void MoveTheRock(float angle, bool isMaxSpeed);
    void InVisiableArrow();
    void VisiableArrow();
    // These three act only while their switch is on; the Disable calls always act.
    void ShowPlayerName(Player* currentPlayer);
    void ShowPlayerPass(Player* currentPlayer);
    void SetShowPassProgress(float time);
    void DisablePassShow();
    void DisableName();
    void DisableNameAndPass();

    // Set in the scene.
    ArrowControl* arrowControl = nullptr;
    PlayerInfoControl* playerInfoControl = nullptr;
};
