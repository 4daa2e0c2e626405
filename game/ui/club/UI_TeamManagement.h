#pragma once
// The club's squad hub: the starting eleven, the substitutes and the remaining players side by
// side. A row held 0.25 s (moving less than 5 % of the screen) is dragged onto a row of another
// list to exchange the two players; a tap (under 1 s) on a remaining row expands it, and a tap on
// the expanded row's release button asks for the release. Every change is stored at once in the
// club's current record, whatever the mode. Next and Back return to the career screen; Training,
// the Store and Transfers open with this screen as their caller. The badge on Transfers shows
// while a free refresh of the market is due. On the first visit with tutorials on, four hints run
// first, the buttons off meanwhile.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Texture.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"
#include "game/ui/screens/TutorialSteps.h"
#include "game/ui/screens/UI_MySquad.h"

class MyButton;
class TeamManagementFixedList;
class UI_TeamManagementRemainList;
class UI_TeamManagementStarting11Item;
class UI_TeamManagementStarting11List;
class UI_TeamManagementSubstitutesList;
class UI_TeamManagement_IJC;
namespace engine {
class Camera;
class Object;
}  // namespace engine

class UI_TeamManagement : public UIScreenPattern<UI_TeamManagement, UI_TeamManagementBase>, public SquadDrag {
public:
    // A tap on a remaining row shorter than this expands it or asks for its release.
    static constexpr float kTapTime = 1.0f;

    void ChangePlayer(int beginType, int beginIndex, int endType, int endIndex);
    void RecoverPlayerInfo();
    void DeleteCurrentPlayer() override;
    void DealWithTutorial() { tutorial.DealWithTutorial(); }
    void EnableButtons() override;
    void DisableButtons() override;
    // The row of a list, or null.
    UI_TeamManagementStarting11Item* RowOf(ChooseWhitchButton type, int index) const;

    // Set on the template.
    UI_TeamManagementStarting11List* uiTeamManagementStarting11List = nullptr;
    UI_TeamManagementSubstitutesList* uiTeamManagementSubstitutesList = nullptr;
    UI_TeamManagementRemainList* uiTeamManagementRemainList = nullptr;
    UI_TeamManagementStarting11Item* objectStartingItem = nullptr;
    UI_TeamManagementStarting11Item* objectSubStuteItem = nullptr;
    UI_TeamManagementStarting11Item* objectRemainItem = nullptr;
    UI_TeamManagement_IJC* uiTeamManagementIJC = nullptr;
    MyButton* bt_Next = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Trainning = nullptr;
    MyButton* bt_Store = nullptr;
    MyButton* bt_Transfer = nullptr;
    std::vector<engine::TexturePtr> playerTag;
    engine::Object* guiTextureGanTan = nullptr;

    float touchTime = 0.0f;

    TutorialSteps tutorial{TutorialScript{}};

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    void AskRelease();
    void TouchBegan(engine::Vector2 at);
    void TouchHeld(engine::Vector2 at);
    void TouchEnded(engine::Vector2 at, bool lifted);
    void StartDrag();
    void Drag();
    int RowUnder(ChooseWhitchButton type, engine::Vector2 at) const;
    int RowCount(ChooseWhitchButton type) const;
    UI_TeamManagementStarting11Item* CopyOf(ChooseWhitchButton type) const;
    // A row back in its own look; the expanded remaining row keeps its chosen look.
    void Rest(ChooseWhitchButton type, int index);
    std::vector<MyButton*> Buttons() const { return {bt_Next, bt_Back, bt_Trainning, bt_Store, bt_Transfer}; }

    engine::Camera* renderCamera = nullptr;
};
