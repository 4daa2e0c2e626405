#pragma once
// The line-up screen through which every match starts and on which the user's team changes
// during a pause: the flag and name of the user's team of the current mode, the formation's
// eleven slots with each player's rating for his slot, the bench best first, the formation
// chooser and Training. A player is dragged onto another (held 0.25 s first) to exchange them;
// every change is stored at once in the mode's current record.
//
// Opened by the kit screen (whichCallMe UI_ChooseKits): Back returns there, Next loads the match.
// Opened by the pause screen (UI_GamePase): no formation chooser and no Training; Back and Next
// bring the stored line-up into the running match on the blue side and show the pause screen
// again without the curtain. A player sent off in that match never returns to a starting slot.
// In quick play Training is hidden. On the first visit with tutorials on, three hints run first,
// the buttons off meanwhile.

#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"
#include "game/data/CountryTeamProperties.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/WhichCallMe.h"
#include "game/ui/screens/SquadDrag.h"
#include "game/ui/screens/TutorialSteps.h"

class MyButton;
class UI_MySquad_ChooseSquad;
class UI_MySquad_IJC;
class UI_MySquad_ShowPlayerVS;
class UI_MySquad_StartingItem;
class UI_MySquad_StartingList;
class UI_MySquad_SubstuteList;
class UI_Mysquad_SubstuteItem;
namespace engine {
class Camera;
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_MySquad : public UIScreenPattern<UI_MySquad>, public SquadDrag {
public:
    static inline float ChooseButtonTime = 0.25f;
    static inline WhichCallMe whichCallMe = WhichCallMe::UI_NULL;

    // Splits a team name into the two lines and the middle line.
    struct NameLines {
        std::string line1, line2, middle;
    };
    static NameLines SplitName(const std::string& name);

    void ShowSquad();
    void ChangePlayer(ChooseWhitchButton beginType, int beginIndex, ChooseWhitchButton endType, int endIndex);
    void RecoverPlayerInfo();
    void DealWithTutorial() { tutorial.DealWithTutorial(); }
    void EnableButtons() override;
    void DisableButtons() override;

    // Set on the template.
    UI_MySquad_IJC* uiMySquadIJC = nullptr;
    UI_Mysquad_SubstuteItem* objectSubStuteItem = nullptr;
    UI_MySquad_StartingItem* objectStartingItem = nullptr;
    UI_MySquad_ShowPlayerVS* uiMySquadShowPlayerVS = nullptr;
    UI_MySquad_ChooseSquad* uiMySquadChooseSquad = nullptr;
    UI_MySquad_StartingList* uiMySquadStartingList = nullptr;
    UI_MySquad_SubstuteList* uiMySquadSubstuteList = nullptr;
    engine::Camera* renderCamera = nullptr;
    engine::Rect renderCameraLayer2Rect{0.6688f, 0.2f, 0.271f, 0.48f};
    engine::Object* ChooseSquad = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Next = nullptr;
    MyButton* bt_ChooseSquad = nullptr;
    engine::Object* btChooseSquadBack = nullptr;
    engine::Object* btChooseSquadFront = nullptr;
    engine::ScreenTexture* guiTeamFlag = nullptr;
    engine::TextLabel* textTeamName1 = nullptr;
    engine::TextLabel* textTeamName2 = nullptr;
    engine::TextLabel* textTeamNameMiddle = nullptr;
    MyButton* bt_Tranning = nullptr;
    engine::Object* objectTranning = nullptr;

    bool inputEnable = true;
    float startTime = 0.0f;

    TutorialSteps tutorial{TutorialScript{}};

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    void ReturnToTheMatch();
    void TouchBegan(engine::Vector2 at);
    void TouchHeld(engine::Vector2 at);
    void TouchEnded(bool lifted);
    void StartDrag();
    void Drag();
    void FindTarget(engine::Vector2 at);
    bool TargetStillUnder(engine::Vector2 at) const;
    void SetItemLook(ChooseWhitchButton type, int index, bool picked);
    void ShowPanel();
    // Whether the exchange would put a player sent off in the running match into a slot.
    bool BringsBackSentOff(const CountryTeamProperties& record, ChooseWhitchButton beginType, int beginIndex,
                           ChooseWhitchButton endType, int endIndex) const;

    UI_MySquad_StartingItem* Slot(int index) const;
    UI_Mysquad_SubstuteItem* BenchRow(int position) const;
};
