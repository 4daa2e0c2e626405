#pragma once
// A carousel strip: 32 team items one spacing apart along x on the list's object, one of them
// shown at x = 0 (ShowXPos) and the others switched off outside the list camera's view. A step
// slides the whole strip until the chosen item stands at x = 0, cross-fading the flags; items
// that drift beyond one end are moved to the other, so the ring stays within one spacing of its
// ends however many steps go one way.
//
// - MoveRight shows the previous team, MoveLeft the next, wrapping round. A step the opposite way
//   during a slide takes effect at once and turns the slide round; one the same way is ignored
//   until the slide ends.
// - The name label changes when a slide ends.
// - A start index outside 0 to 31 is taken as the nearest end.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/framework/LeftToRightIteamPara.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine
class GUITextureGradualChange;
class ScrollingListItem;

class SlidingStripList : public engine::Component {
public:
    static constexpr int kTeams = 32;
    static constexpr float kMoveSpeed = 3.0f;

    // Shows the previous team.
    void MoveRight();
    // Shows the next team.
    void MoveLeft();
    // The strip takes no input of its own.
    void EnableButtons() {}
    void DisableButtons() {}

    LeftToRightIteamPara listItemPara;
    std::vector<ScrollingListItem*> uiChooseClubOrCountryItemList;
    // Set on the template.
    GUITextureGradualChange* guiTextureGradualChange = nullptr;
    engine::TextLabel* textCountryOrClubName = nullptr;

protected:
    void OnFrame() override;
    // The start of the strip for the start index (clamped into range, which is returned).
    int Prepare(int startIndex);
    // Makes the items from the template around the shown one and shows its flag alone.
    void CreateItems(std::string_view itemTemplate);
    void ShowName();
    // Sets item i up and returns its flag, entry i of the cross-fade.
    virtual engine::ScreenTexture* SetUpItem(ScrollingListItem& item, int index) = 0;

private:
    ScrollingListItem* ShownItem() const;
    float ShownX() const;
    void EndSlide();
    void Recycle();
};
