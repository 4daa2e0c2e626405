#include "game/match/presentation/PlayingControlObject.h"

#include "game/match/presentation/ArrowControl.h"
#include "game/match/presentation/PlayerInfoControl.h"

void PlayingControlObject::MoveTheRock(float angle, bool isMaxSpeed) {
    if (!canShowArrow) {
        InVisiableArrow();
        return;
    }
    if (arrowControl == nullptr) return;
    arrowControl->angle = angle;
    arrowControl->SetCurrentState(isMaxSpeed ? ArrowShowState::ShowQuick : ArrowShowState::ShowSlow);
}

void PlayingControlObject::InVisiableArrow() {
    if (arrowControl) arrowControl->SetCurrentState(ArrowShowState::ShowNull);
}

void PlayingControlObject::VisiableArrow() {
    if (arrowControl) arrowControl->SetCurrentState(ArrowShowState::ShowSlow);
}

void PlayingControlObject::ShowPlayerName(Player* currentPlayer) {
    if (canShowPlayerName && playerInfoControl) playerInfoControl->ShowPlayerName(currentPlayer);
}

void PlayingControlObject::ShowPlayerPass(Player* currentPlayer) {
    if (canShowPressButtonProgress && playerInfoControl) playerInfoControl->ShowPlayerPass(currentPlayer);
}

void PlayingControlObject::SetShowPassProgress(float time) {
    if (canShowPressButtonProgress && playerInfoControl) playerInfoControl->SetShowPassProgress(time);
}

void PlayingControlObject::DisablePassShow() {
    if (playerInfoControl) playerInfoControl->DisablePassShow();
}

void PlayingControlObject::DisableName() {
    if (playerInfoControl) playerInfoControl->DisableName();
}

void PlayingControlObject::DisableNameAndPass() {
    if (playerInfoControl) playerInfoControl->DisableNameAndPass();
}
