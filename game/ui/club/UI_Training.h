#pragma once
// The Training screen: the owned training cards on the left, the squad sorted by rating on the
// right and the chosen player's panel between. A card raises one attribute of the player shown by
// 1, 3 or 5, never past his ceiling, and is used up; the gains are stored for the screen's mode.
// Opened from Team Management it trains the club squad in club mode whatever the stored mode;
// opened from My Squad, the squad of the stored mode (a quick-play squad is never trained). Store
// opens the Store's card tab, whose Back returns here; Back returns to the opener. On the first
// visit with tutorials on, a three-hint tutorial runs, the buttons off meanwhile.

#include "game/data/GameMode.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/TutorialSteps.h"

class MyButton;
class UI_Training_IJC;
class UI_Training_PlayerInfo;
class UI_Traning_PlayerList;
class UI_Traning_PlayerTrainingList;

enum class WhichCallTrainning : int { UI_TeamManage = 0, UI_MySquad = 1 };

class UI_Training : public UIScreenPattern<UI_Training> {
public:
    static inline WhichCallTrainning whitchCallTrainning = WhichCallTrainning::UI_TeamManage;

    // The mode whose squad and gains the screen shows for its opener.
    static GameMode ModeForCaller();

    void EnableButtons() override;
    void DisableButtons() override;
    void ShowCurrentPlayerInfo(int ID);
    void ClickedAddCapcaity(int index);

    // Set on the template.
    UI_Traning_PlayerList* uiTraningPlayerList = nullptr;
    UI_Traning_PlayerTrainingList* uiTraningPlayerTrainingList = nullptr;
    UI_Training_PlayerInfo* uiTrainingPlayerInfo = nullptr;
    UI_Training_IJC* uiTrainingIJC = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_Store = nullptr;

    int CurrentShowID = -1;
    GameMode currentGameMode = GM_Club;
    TutorialSteps tutorial{TutorialScript{}};
    bool TouchBeginInArea = false;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;
};
