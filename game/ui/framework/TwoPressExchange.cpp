/*
 * Turns successive presses into a pick, a moved pick or an exchange of two rows. Press sets
 * currentChoosedHowMuchButton and firstPressedButton together when a row is picked, and Reset
 * clears both, so the enum decides the branch and the pointer says which node to restore.
 */
#include "game/ui/framework/TwoPressExchange.h"

#include "game/ui/framework/InputJoystickButtonNode.h"

void TwoPressExchange::Press(InputJoystickButtonNode* node) {
    if (node == nullptr) return;
    // With rowKinds at 2, types 0 and 1 are rows, while -1 or 2 is an ordinary node that can never
    // become the pick.
    const bool row = node->buttonType >= 0 && node->buttonType < rowKinds;
    if (currentChoosedHowMuchButton == ChoosedHowMuchButton::Zero) {
        if (row) {
            firstPressedButton = node;
            firstButtonType = node->buttonType;
            currentChoosedHowMuchButton = ChoosedHowMuchButton::One;
        }
        node->SetCurrentButtonState(InputJoystickButtonState::PressState);
        return;
    }
    if (node == firstPressedButton) {
        Reset();
        return;
    }
    if (!row) {
        node->SetCurrentButtonState(InputJoystickButtonState::PressState);
        return;
    }
    if (exchanges && exchanges(firstButtonType, node->buttonType)) {
        // Reset nulls firstPressedButton, so the node is kept here for indexOf; firstButtonType
        // survives Reset.
        InputJoystickButtonNode* first = firstPressedButton;
        Reset();
        secondButtonType = node->buttonType;
        if (exchange && indexOf) exchange(firstButtonType, indexOf(*first), secondButtonType, indexOf(*node));
        return;
    }
    if (firstPressedButton != nullptr) firstPressedButton->RecoverPress();
    firstPressedButton = node;
    firstButtonType = node->buttonType;
    node->SetCurrentButtonState(InputJoystickButtonState::PressState);
}

void TwoPressExchange::Reset() {
    if (firstPressedButton != nullptr) firstPressedButton->RecoverPress();
    firstPressedButton = nullptr;
    currentChoosedHowMuchButton = ChoosedHowMuchButton::Zero;
}
