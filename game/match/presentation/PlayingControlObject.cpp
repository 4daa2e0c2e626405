/*
 * Passes marker requests on to the arrow or to the name and pass display. MoveTheRock and the
 * three Show calls for the name and the pass first look at the match record's switches, read
 * afresh each time, so a changed switch counts from the next request on. Switching off hides
 * nothing by itself: the arrow goes at the next MoveTheRock, while the label and the bar wait for
 * a Disable call.
 */
#include "game/match/presentation/PlayingControlObject.h"

#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/ArrowControl.h"
#include "game/match/presentation/PlayerInfoControl.h"

namespace {

const MatchState::PlayingControlPart& Switches() { return MatchState::Current().playingControl; }

}  // namespace

void PlayingControlObject::MoveTheRock(float angle, bool isMaxSpeed) {
    if (!Switches().canShowArrow) {
        // Hiding here, and not merely returning, takes away an arrow left over from before the
        // switch went off.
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

// Does not ask canShowArrow; with the switch off, the next MoveTheRock hides the arrow again.
void PlayingControlObject::VisiableArrow() {
    if (arrowControl) arrowControl->SetCurrentState(ArrowShowState::ShowSlow);
}

void PlayingControlObject::ShowPlayerName(Player* currentPlayer) {
    if (Switches().canShowPlayerName && playerInfoControl) playerInfoControl->ShowPlayerName(currentPlayer);
}

void PlayingControlObject::ShowPlayerPass(Player* currentPlayer) {
    if (Switches().canShowPressButtonProgress && playerInfoControl) playerInfoControl->ShowPlayerPass(currentPlayer);
}

void PlayingControlObject::SetShowPassProgress(float time) {
    if (Switches().canShowPressButtonProgress && playerInfoControl) playerInfoControl->SetShowPassProgress(time);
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
