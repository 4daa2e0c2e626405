#pragma once
// The Store's two pack tabs, coin packs and point packs: six packs each, cheapest first, whose
// buttons start the host's purchase of the pack (coin pack i is billing pack i, point pack i is
// billing pack i + 6; only the host's report of success credits it), and a rewarded video paying
// in the tab's currency. The video button is read again every second of real time: on while the
// host has a video ready, off with its second look while not, and the whole video area hidden for
// good while the tab is open when the host may not offer videos (always in TV mode).

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/match/framework/FlexibleRealTimeController.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine
class MyButton;

class UI_Store_Packs : public engine::Component {
public:
    static constexpr int kPacks = 6;
    static constexpr float kMovieRefreshSeconds = 1.0f;

    void Show();
    void Hide();
    void EnableButtons();
    void DisableButtons();
    void SetMovieState();

    bool bt_Enable = true;
    // Set on the template.
    std::vector<MyButton*> bt_Button;
    std::vector<engine::TextLabel*> AddCoin;
    std::vector<engine::ScreenTexture*> guiForIJC;
    std::vector<engine::Object*> AddFree;
    MyButton* btMovie = nullptr;
    engine::Object* objectMovies = nullptr;
    engine::ScreenTexture* MovieBack = nullptr;
    engine::ScreenTexture* MovieGold = nullptr;
    std::vector<engine::TexturePtr> MovieBackTextures;
    std::vector<engine::TexturePtr> MovieGoldTextures;

protected:
    explicit UI_Store_Packs(AndroidZandorInteract::MoneyType currency) : currency_(currency) {}
    void OnFrame() override;

private:
    // The billing pack of the tab's pack i.
    int BillingId(int pack) const;
    void ShowMovieLook(size_t entry) const;

    AndroidZandorInteract::MoneyType currency_;
    FlexibleRealTimeController m_TimeRegulator;
};

class UI_Store_Gold : public UI_Store_Packs {
public:
    UI_Store_Gold() : UI_Store_Packs(AndroidZandorInteract::MoneyType::Golds) {}
};

class UI_Store_Points : public UI_Store_Packs {
public:
    UI_Store_Points() : UI_Store_Packs(AndroidZandorInteract::MoneyType::Points) {}
};
