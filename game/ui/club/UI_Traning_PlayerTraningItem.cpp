/*
 * Shows how many cards of one kind remain, keeping the number so that ApplyLook can draw it again.
 */
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/UIScreen.h"

void UI_Traning_PlayerTraningItem::ShowRemain(int count) {
    capacityRemainNumber = count;
    const bool badge = count > 1;
    // A count of 1 or less clears the text as well as hiding it.
    ScreenPattern::Write(capacityRemainStr, badge ? std::to_string(count) : "");
    if (capacityRemainBack != nullptr) ScreenPattern::SetActiveWithChildren(*capacityRemainBack, badge);
    if (capacityRemainStr != nullptr) capacityRemainStr->Owner().SetActive(badge);
}
