#include "game/ui/screens/UI_MySquad_SubstuteList.h"

TopToDownIteamPara UI_MySquad_SubstuteList::Layout(engine::Camera* renderCamera) {
    return {
        .camNormalizedViewPortRect = {0.6688f, 0.2f, 0.271f, 0.48f},
        .ItemNumber = kSubstitutes,
        .renderCamera = renderCamera,
        .YSpacing = -0.176f,
        .StartPostion = {0.0f, 0.814f},
        .MoveSpeed = 4.0f,
        .MaxY = 0.176f * 6 - 0.818f,
    };
}

void UI_MySquad_SubstuteList::Show(engine::Camera* renderCamera) {
    TakeLayout(Layout(renderCamera));
    CreateItems(kItemTemplate, kSubstitutes);
    PlaceInColumn();
}
