/*
 * Switches a whole row on, then takes away what its state does not call for. buyType picks one or
 * two of the four price groups, and the chosen flag sets the look of the labels and the chosen
 * mark.
 */
#include "game/ui/club/UI_Transfers_PlayersItem.h"

#include "engine/core/Object.h"
#include "game/ui/framework/UIScreen.h"

namespace {

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

}  // namespace

void UI_Transfers_PlayersItem::ShowItem(bool chosen) {
    // Everything below the row is activated first, so the later steps need only turn parts off;
    // the grey back stays on because nothing hides it when showBackground is true.
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    choosed = chosen;
    const PriceGroup* shown[2] = {nullptr, nullptr};
    switch (buyType) {
        case 0:
            shown[0] = &objectMiddleMoney;
            break;
        case 1:
            shown[0] = &objectMiddlePoint;
            break;
        case 2:
            shown[0] = &objectLeftMoney;
            shown[1] = &objectRightPoint;
            break;
        default:
            break;
    }
    if (shown[0] != nullptr) {
        for (const PriceGroup* group : {&objectLeftMoney, &objectRightPoint, &objectMiddleMoney, &objectMiddlePoint}) {
            // For buyType 0 the second entry stays null and matches no group, so one group is
            // left; for buyType 2 both entries match.
            const bool show = group == shown[0] || group == shown[1];
            SetActive(group->object, show);
            if (show) group->ShowChosen(chosen);
        }
    }
    SetActive(objectButtonChoosed, chosen);
    for (const TwoLookLabel* label : {&textPlayerStand, &textPlayerName, &textPlayerScore}) label->ShowChosen(chosen);
    if (!showBackground) SetActive(guiPLayerGrayBack, false);
}
