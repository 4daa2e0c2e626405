#pragma once
// The World Cup's knockout bracket from the round of 16 to the final, shown by the stored stage:
// each round reached shows its countries' flags, and each match of the round before shows one
// line, on the side of the country that went through; at the final the top shows both
// finalists' flags and three-letter codes with the versus mark. Before the round of 16 every
// round is hidden; past the final (or out) the template is left as it is. Back returns to the
// group table during the group stage, else to the main menu; Next leads to the kit selection.

#include <vector>

#include "game/ui/screens/CompetitionScreen.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine
class UI_GroupStageAll_IJC;

class UI_GroupStageAll : public CompetitionScreen<UI_GroupStageAll> {
public:
    using Textures = std::vector<engine::ScreenTexture*>;

    void ShowStage16();
    void ShowStage8();
    void ShowStage4();
    void ShowStage2();
    void HideStage16();
    void HideStage8();
    void HideStage4();
    void HideStage2();

    // Set on the template.
    UI_GroupStageAll_IJC* uiGroupStageAllIJC = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Next = nullptr;
    Textures groupstage16Flag;
    Textures groupstage16BordLine;
    Textures groupstage8Flag;
    Textures groupstage8BordLine;
    Textures groupstage4Flag;
    Textures groupstage4BordLine;
    Textures groupstage2Flag;
    engine::ScreenTexture* UpLeftTeamFlag = nullptr;
    engine::ScreenTexture* UpRightTeamFlag = nullptr;
    engine::TextLabel* UpLeftTeamName = nullptr;
    engine::TextLabel* UpRightTeamName = nullptr;
    engine::ScreenTexture* guiVS = nullptr;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override { return {bt_Back, bt_Next}; }
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;
};
