#pragma once
// One training card of the Store: its attribute's name and background, its gain ("+1", "+3",
// "+5"), its price with the currency's icon, and its Buy button (the row's button, bt_Choose, set
// by the template's "bt_Buy").

#include "game/ui/framework/TopToDownList.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_Store_TrainingItem : public TopToDownListItem {
public:
    // Set on the template.
    engine::TextLabel* guiTextCapacityName = nullptr;
    engine::TextLabel* guiTextCapacityADD = nullptr;
    engine::TextLabel* guiTextCost = nullptr;
    engine::ScreenTexture* capacityBackground = nullptr;
    engine::ScreenTexture* capacityType = nullptr;
    engine::ScreenTexture* guiBackForIJC = nullptr;
};
