#pragma once
// Swaps two kit pictures between the front place in the middle (MiddleXPos) and a back place at
// their side (the left kit's at MinXPos, the right kit's at MaxXPos). The template lays the left
// kit out at its front size and the right one at its back size. Both pictures slide together,
// each leg in the same number of rendered frames (the left one MoveSpeed per frame), times the
// time scale, so the slide stands still while the game is paused; a click during a slide turns
// them back from where they are. On the way they are shaded by position (SlideShading); the depth
// changes on arrival only. A slide that cannot run (a leg not above 0, MoveSpeed not above 0)
// puts the pictures at their ends at once, with a warning.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "game/ui/framework/SlideTypes.h"

namespace engine {
class ScreenTexture;
}

class ChangeTextureGraduateDisapear : public engine::Component {
public:
    void Show(ShowWhichSide whichSide);
    // Bring the left or right kit to the front; return the side in front afterwards.
    ShowWhichSide ClickedLeftButton();
    ShowWhichSide ClickedRightButton();
    ShowWhichSide ExchangeClothes();

    // Set on the templates.
    engine::ScreenTexture* LeftClothes = nullptr;
    engine::ScreenTexture* RightClothes = nullptr;
    engine::Rect desRect;
    engine::Color srcColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color desColor{0.5f, 0.5f, 0.5f, 0.25f};
    float MinXPos = 0.0f;
    float MaxXPos = 0.0f;
    float MiddleXPos = 0.0f;
    float MinX_YPos = 0.0f;
    float MaxX_YPos = 0.0f;
    float MiddleX_YPos = 0.0f;
    float MoveSpeed = 0.0f;
    int ZLayerMax = 0;
    int ZLayerMin = 0;
    ShowWhichSide currentShowWhichSide = ShowWhichSide::Left;

protected:
    void OnFrame() override;

private:
    // One picture's slide: how it moves per frame, where it ends and with which look.
    struct Leg {
        engine::Vector2 step;
        float endX;
        bool endsInFront;
    };

    bool CanSlide() const;
    void StartSlide(MoveState direction);
    Leg LegOf(bool leftPicture, MoveState direction) const;
    void Step(engine::ScreenTexture& picture, bool leftPicture, MoveState& state);
    void PlaceInFront(engine::ScreenTexture& picture) const;
    void PlaceAtBack(engine::ScreenTexture& picture, bool leftPicture) const;

    engine::Rect srcRect;
    float XLeftSideMoveSpeed = 0.0f;
    float XRightSideMoveSpeed = 0.0f;
    float YLeftSideMoveSpeed = 0.0f;
    float YRightSideMoveSpeed = 0.0f;
    MoveState currentLeftClothesMoveState = MoveState::Move_Stop;
    MoveState currentRightClothesMoveState = MoveState::Move_Stop;
    float XleftLengh = 0.0f;
    float XrightLength = 0.0f;
};
