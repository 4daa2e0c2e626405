#pragma once
// The club league's transfer market: up to 8 offered players beside the chosen one's panel, Buy
// Now, Refresh (free once every four league matches, else 5 points) and Back to the opener. The
// money display stands over it; its '+' buttons and any shortfall open the Store, whose Back
// returns here. Every leave, purchase and refresh stores the offer as shown. A bought player
// joins the club's other players and the acquired list once; a club record that cannot be read,
// or a squad with no room for him, buys nothing and takes nothing. On the first visit with tutorials
// on, a three-hint tutorial runs, the buttons off meanwhile.

#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/TutorialSteps.h"

namespace engine {
class Object;
class TextLabel;
}  // namespace engine
class MyButton;
class UI_Transfer_IJC;
class UI_Transfers_PlayersItem;
class UI_Transfers_PlayersList;

enum class WhichCallTransfer : int { TeamManager = 0, Career = 1 };

class UI_Transfers : public UIScreenPattern<UI_Transfers> {
public:
    static inline WhichCallTransfer whitchCallMe = WhichCallTransfer::TeamManager;
    static constexpr int refreshCost = 5;
    static constexpr int kFreeRefreshMatches = 4;

    void Hide() override;
    void EnableButtons() override;
    void DisableButtons() override;
    void ClickedBuy();
    void ClickedRefreshPlayer();

    // Set on the template.
    UI_Transfers_PlayersList* uiTransfersPlayersList = nullptr;
    UI_Transfer_IJC* uiTransferIJC = nullptr;
    MyButton* bt_Back = nullptr;
    MyButton* bt_BuyNow = nullptr;
    MyButton* bt_Refresh = nullptr;
    engine::TextLabel* textNextRefreshNumber = nullptr;
    engine::TextLabel* textRefreshCost = nullptr;
    engine::Object* objectCostFree = nullptr;
    engine::Object* objectCostNotFree = nullptr;

    engine::Camera* renderCam = nullptr;
    TutorialSteps tutorial{TutorialScript{}};

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    // Opens the Store on the tab, its Back returning here.
    static void OpenStore(bool pointsTab);
    void ShowRefreshCost(bool free) const;
    // Pays the row's price if a balance suffices; false when neither does.
    static bool Pay(int buyType, int coinPrice, int pointPrice);
    // The chosen row's player for its price, into the club record; nothing is paid when the record
    // cannot be read or has no room for him.
    void Buy(UI_Transfers_PlayersList& list, const UI_Transfers_PlayersItem& row);
    void Leave();
};
