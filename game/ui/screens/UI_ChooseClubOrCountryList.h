#pragma once
// The low club and country chooser's strip: 32 club or country flags one viewport width apart,
// drawn through the owner's camera at (0.358, 0.1, 0.27, 0.8), starting at the class-wide
// CurrentShowNumber (corrected into 0 to 31). The owner's left arrow calls MoveRight and its right
// arrow MoveLeft; the shown team is listItemPara.currentShowNumber.

#include "game/ui/framework/SlidingStripList.h"

class UI_ChooseClubOrCountryList : public SlidingStripList {
public:
    static constexpr float kSpacing = 1.0f;

    static inline int CurrentShowNumber = 0;

    // The owner's record: 32 items one spacing apart, drawn by the camera.
    static LeftToRightIteamPara Layout(ChooseClubOrConutry purpose, engine::Camera* renderCamera);
    void Show(const LeftToRightIteamPara& para);

protected:
    engine::ScreenTexture* SetUpItem(ScrollingListItem& item, int index) override;
};
