#pragma once
// The high-level chooser's carousel: five slots (slot 2 the centre) over a ring of 32 team
// pictures. The template places and shades slots 1 to 3; slots 0 and 4 rest one step further out
// on each side, so the rest places form a V with the centre lowest. A move slides every slot one
// place on game time (leftXMoveSpeed per second for the slots left of the centre, the others
// timed to match), shading them by position (SlideShading: the outer slots come out transparent
// when the sides have half the centre's alpha), then the pictures move one place in the ring and
// the slots jump back to rest. A slide that cannot run (a leg or the speed not above 0) ends at
// once, with a warning.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "game/ui/framework/SlideTypes.h"

namespace engine {
class ScreenTexture;
}

class ChangeThreeGUITexture : public engine::Component {
public:
    static constexpr int kSlots = 5;
    static constexpr int kCentreSlot = 2;
    static constexpr int kRing = 32;

    void Show(int index);
    // Start a slide (unless one runs that way) and return the index of the picture it brings to
    // the centre; during such a slide they return their argument.
    int MoveLeft(int currentIndexTemp);
    int MoveRight(int currentIndexTemp);
    void SetItemsTexture(int Index);
    void SetItemsTextureScale();
    int CurrentIndex() const { return currentIndex; }
    MoveState CurrentMoveState() const { return currentMoveState; }

    // Set on the templates.
    std::vector<engine::ScreenTexture*> guiTextures;
    std::vector<engine::TexturePtr> textures;
    float leftXMoveSpeed = 0.01f;

protected:
    void OnFrame() override;

private:
    engine::ScreenTexture* Slot(int slot) const;
    float LeftLeg() const { return initPosition[kCentreSlot].x - initPosition[1].x; }
    float RightLeg() const { return initPosition[3].x - initPosition[kCentreSlot].x; }
    bool CanSlide() const;
    bool SlideEnded() const;
    void EndSlide();

    std::array<engine::Vector3, kSlots> initPosition{};
    engine::Color srcColor;
    engine::Color desColor;
    engine::Rect srcRect;
    engine::Rect desRect;
    MoveState currentMoveState = MoveState::Move_Stop;
    float rightXMoveSpeed = 0.0f;
    float leftYMoveSpeed = 0.0f;
    float rightYMoveSpeed = 0.0f;
    int currentIndex = 0;
};
