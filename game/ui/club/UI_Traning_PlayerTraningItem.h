#pragma once
// One owned kind of training card on the Training screen: its attribute's name and background,
// its gain ("+1", "+3", "+5") and, from two cards on, a badge with the count.

#include "game/ui/framework/TopToDownList.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_Traning_PlayerTraningItem : public TopToDownListItem {
public:
    // Shows the count: the badge and its number from two cards on, neither for one.
    void ShowRemain(int count);

    int capacityRemainNumber = 0;
    int capacityIndex = 0;

    // Set on the template.
    engine::ScreenTexture* backgroundForIJC = nullptr;
    engine::TextLabel* capacityName = nullptr;
    engine::TextLabel* capacityAddStr = nullptr;
    engine::TextLabel* capacityRemainStr = nullptr;
    engine::Object* capacityRemainBack = nullptr;
    engine::ScreenTexture* capacityBackGround = nullptr;

protected:
    void ApplyLook() override { ShowRemain(capacityRemainNumber); }
};
