#pragma once
// The table of the user's World Cup group: the group's letter and its four countries ranked as
// the competition rules rank them (more points first; on equal points the user's country, then
// the earlier slot), with rank, flag, name and points, the user's row highlighted. Back or the
// back key leads to the main menu, Next to the kit selection and so to the next match.

#include <vector>

#include "game/ui/screens/CompetitionScreen.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine
class UI_GroupStage_IJC;

class UI_GroupStage : public CompetitionScreen<UI_GroupStage> {
public:
    static constexpr int kRows = 4;

    // Set on the template.
    UI_GroupStage_IJC* uiGroupStage = nullptr;
    std::vector<engine::ScreenTexture*> groupA_H;
    engine::ScreenTexture* guiGroup = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Next = nullptr;
    std::vector<engine::Object*> ItemBackGround;
    std::vector<engine::TextLabel*> ItemRankingText;
    std::vector<engine::ScreenTexture*> ItemCountryFlag;
    std::vector<engine::TextLabel*> ItemCountryName;
    std::vector<engine::TextLabel*> ItemCountryCoins;

protected:
    void OnCreated() override;
    std::vector<MyButton*> Buttons() const override { return {bt_Back, bt_Next}; }
    InputJoystickController* Controller() const override;
    void Fill(const UIShowArguments& arguments) override;

private:
    void ShowRow(int row, int slot, bool isUser);
};
