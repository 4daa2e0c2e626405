#include "game/match/presentation/PlayingControlObject.h"

void PlayingControlObject::MoveTheRock(float angle, bool isMaxSpeed) {
    calls.push_back("MoveTheRock " + std::to_string(angle) + (isMaxSpeed ? " sprint" : ""));
}

void PlayingControlObject::ShowPlayerName(Player* currentPlayer) {
    calls.emplace_back("ShowPlayerName");
    namedPlayer = currentPlayer;
}
