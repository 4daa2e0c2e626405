#include "game/ui/screens/UI_MySquad_SubstuteList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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

int UI_MySquad_SubstuteList::GetStandIndex(std::string_view code) {
    static constexpr std::array<std::string_view, 6> kAttack = {"CF", "ST", "RF", "LF", "RW", "LW"};
    static constexpr std::array<std::string_view, 7> kDefence = {"RCB", "LCB", "CB", "LB", "RB", "LWB", "RWB"};
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto in = [&upper](const auto& codes) { return std::find(codes.begin(), codes.end(), upper) != codes.end(); };
    if (in(kAttack)) return 0;
    if (in(kDefence)) return 2;
    if (upper == "GK") return 3;
    return 1;
}
