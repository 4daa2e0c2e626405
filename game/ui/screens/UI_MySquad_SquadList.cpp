/*
 * Sets up the formation tiles for the chooser's camera and passes a tapped tile's index on to the
 * chooser window. Show stores the chooser that RowAction later calls, so after a Show without one
 * a tap picks nothing.
 */
#include "game/ui/screens/UI_MySquad_SquadList.h"

#include "engine/core/Object.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"

TopToDownIteamPara UI_MySquad_SquadList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.065f, 0.373f, 0.5305f, 0.48f},
        .ItemNumber = kFormations,
        .XItemNumber = 4,
        .renderCamera = renderCamera,
        .XSpacing = 0.23f,
        .YSpacing = 0.5f,
        .MoveSpeed = 3.0f,
        .MinY = -0.35f,
        .MaxY = 0.0f,
        .MoveMaxYOffset = 0.15f,
        .MoveMinYOffset = -0.15f,
    };
}

void UI_MySquad_SquadList::Show(engine::Camera* renderCamera, UI_MySquad_ChooseSquad* chooser) {
    uiMySquadChooseSquad = chooser;
    TakeLayout(Layout(renderCamera));
    for (TopToDownListItem* tile : items) {
        if (tile == nullptr) continue;
        // The tile and its button hold separate camera pointers; setting just one would let
        // drawing and hit testing disagree.
        tile->renderCamera = renderCamera;
        if (tile->bt_Choose != nullptr) tile->bt_Choose->renderCam = renderCamera;
    }
    GetTransform().SetLocalPosition(engine::Vector3::zero());
}

void UI_MySquad_SquadList::RowAction(int index) {
    if (uiMySquadChooseSquad != nullptr) uiMySquadChooseSquad->Pick(index);
}
