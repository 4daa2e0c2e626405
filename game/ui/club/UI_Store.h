#pragma once
// The Store: training cards for coins or points on one tab, coin packs and point packs for real
// money on the two others, each pack tab with a rewarded video when the host has one ready. The
// money display stands over it while it is open; its '+' buttons switch to the coin or the point
// tab. Before opening it the opener records itself (Back returns there) and the tab to show. On
// the first visit with tutorials on, a two-hint tutorial shows the coin tab, the buttons off
// meanwhile.

#include <vector>

#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_Manage_Message.h"
#include "game/ui/screens/TutorialSteps.h"

namespace engine {
class ScreenTexture;
}
class MyButton;
class UI_Store_Gold;
class UI_Store_IJC;
class UI_Store_Points;
class UI_Store_TrainingList;

// The screen that opened the Store.
enum class WhichUIShowStore : int { UI_Transfers = 0, UI_TeamManagement = 1, UI_MainMenu = 2, UI_Tranning = 3, UI_Career = 4 };
// The Store's tab.
enum class StoreShowWhich : int { Training = 0, Gold = 1, Points = 2 };

class UI_Store : public UIScreenPattern<UI_Store> {
public:
    static inline WhichUIShowStore whichCall = WhichUIShowStore::UI_Transfers;
    static inline StoreShowWhich currentWindow = StoreShowWhich::Training;

    // The screen Back shows for the opener.
    static UI_Manage_Message BackShows(WhichUIShowStore opener);

    void Hide() override;
    void EnableButtons() override;
    void DisableButtons() override;
    // Shows the tab, gives the tab buttons their looks and records it.
    void ShowWindow(StoreShowWhich showWhitch);

    // Set on the template.
    MyButton* bt_Back = nullptr;
    MyButton* bt_Training = nullptr;
    MyButton* bt_Gold = nullptr;
    MyButton* bt_Points = nullptr;
    // Entry 0 shows while the tab is selected, entry 1 while it is not.
    std::vector<engine::ScreenTexture*> guiTraining;
    std::vector<engine::ScreenTexture*> guiGold;
    std::vector<engine::ScreenTexture*> guiPoints;
    UI_Store_TrainingList* uiStoreTrainingList = nullptr;
    UI_Store_Gold* uiStoreGold = nullptr;
    UI_Store_Points* uiStorePoints = nullptr;
    UI_Store_IJC* uiStoreIJC = nullptr;

    engine::Camera* renderCamera = nullptr;
    UIBase* uiParent = nullptr;
    TutorialSteps tutorial{TutorialScript{}};

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    void SetMoneyButtons(bool enabled) const;
};
