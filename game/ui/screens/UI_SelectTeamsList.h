#pragma once
// One of the quick-play selection's two strips (the user's club on the left, the opponent on the
// right): 32 club flags 0.76 apart, drawn through the list's own camera (which draws only this
// list's layer), starting at UI_SelectTeams' left or right index. The owner's left arrow calls
// MoveRight and its right arrow MoveLeft; the shown club is listItemPara.currentShowNumber.

#include "game/ui/framework/SlidingStripList.h"

namespace engine {
class Camera;
}

class UI_SelectTeamsList : public SlidingStripList {
public:
    static constexpr float kSpacing = 0.76f;

    // Reseeds the platform's random generator from the clock, then builds from the side's index.
    void Show(bool isShowingLeft);

    // Set on the template.
    engine::Camera* renderCamera = nullptr;
    int CurrentLayer = 0;

protected:
    engine::ScreenTexture* SetUpItem(ScrollingListItem& item, int index) override;
};
