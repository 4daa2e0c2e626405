/*
 * Switches a squad row on and repaints it as chosen or plain, keeping the choice in choosed so
 * that ApplyLook can repeat it.
 */
#include "game/ui/club/UI_Training_PlayerItem.h"

#include "engine/core/Object.h"
#include "game/ui/framework/UIScreen.h"

void UI_Training_PlayerItem::ShowItem(bool chosen) {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    choosed = chosen;
    if (objectButtonChoosed != nullptr) ScreenPattern::SetActiveWithChildren(*objectButtonChoosed, chosen);
    for (const TwoLookLabel* label : {&textPlayerStand, &textPlayerName, &textPlayerScore, &textPlayerMoney})
        label->ShowChosen(chosen);
    // Activating the row above reaches its children too, so the band is switched off afterwards.
    if (!showBackground && objectBackground != nullptr) ScreenPattern::SetActiveWithChildren(*objectBackground, false);
}
