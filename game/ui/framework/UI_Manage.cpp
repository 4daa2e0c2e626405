/*
 * Turns pairs of hide and show messages into calls on screens. A table ties a creator's two
 * messages to the function that finds it and to how the two passes act on it; switches handle the
 * manager's own objects before the table is searched. HandleMessage carries out a one-sided
 * request at once and gives a two-sided one to StartChange, which leaves the rest to the curtain:
 * HideAndLoadUI at its midpoint, EnableShowUI at its end. Those steps take no arguments and work
 * from CurrentHideMsg, CurrentShowMsg and CurrentShowContent, so whatever writes these fields
 * decides how a running change ends.
 */
#include "game/ui/framework/UI_Manage.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/match/framework/EntityManager.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"

namespace {

using M = UI_Manage_Message;
using Kind = ChooseClubOrConutry;

// How a screen's show message acts in its two passes.
enum class ShowPasses {
    Standard,     // showing: Show, then DisableButtons; switching on: EnableButtons
    ShowOnly,     // showing: Show; switching on: nothing
    NoDisabling,  // showing: Show; switching on: EnableButtons
};
// How a screen's hide message acts in its two passes.
enum class HidePasses {
    Standard,  // hiding: Hide; switching off: DisableButtons
    Both,      // Hide in both passes
};

using CreatorOf = UI_ScreenCreator* (*)();

// Gives the creators' GetInstance functions one common return type, so a table can hold pointers
// to them; the instance is looked up at each call and may be null.
template <class Creator>
UI_ScreenCreator* Instance() {
    return Creator::GetInstance();
}

// The low or the high version of the club and country chooser, by the screen level.
UI_ScreenCreator* Chooser() {
    // The table holds this function and not its result, so the level is read again at every
    // message, and the club and the country rows both follow it.
    return UI_Manage::uiUsingUILevel == UsingUILevel::High ? Instance<UI_ChooseClubOrCountry_HighLevel_Creator>()
                                                          : Instance<UI_ChooseClubOrCountry_Creator>();
}

struct CreatorMessages {
    M show;
    M hide;
    CreatorOf creator;
    ShowPasses showPasses = ShowPasses::Standard;
    HidePasses hidePasses = HidePasses::Standard;
    // What a chooser or the all-teams grid is shown to choose.
    bool choosing = false;
    // Read only when choosing is true; otherwise the value has no effect.
    Kind kind = Kind::ChooseClubOrCountry_ChooseClub;
};

constexpr CreatorMessages Choosing(M show, M hide, CreatorOf creator, Kind kind) {
    return {show, hide, creator, ShowPasses::Standard, HidePasses::Standard, true, kind};
}

// Several rows may share one creator: the four all-teams rows reach the same grid and differ only
// in their messages and in the kind they pass. In a change from the left-team to the right-team
// grid, the one screen is therefore hidden and destroyed at the midpoint and then made again with
// SelectTeam_SelectRight.
constexpr CreatorMessages kCreatorMessages[] = {
    {M::UMM_Show_UIMainMenu, M::UMM_Hide_UIMainMenu, &Instance<UI_MainMenu_Creator>},
    {M::UMM_Show_UIDoubleTouch, M::UMM_Hide_UIDoubleTouch, &Instance<UI_DoubleTouch_Creator>},
    {M::UMM_Show_UIPlaying, M::UMM_Hide_UIPlaying, &Instance<UI_PlayingUI_Creator>},
    {M::UMM_Show_GamePause, M::UMM_Hide_GamePause, &Instance<UI_GamePause_Creator>},
    {M::UMM_Show_UICareer, M::UMM_Hide_UICareer, &Instance<UI_Career_Creator>},
    Choosing(M::UMM_Show_UIChooseClub, M::UMM_Hide_UIChooseClub, &Chooser, Kind::ChooseClubOrCountry_ChooseClub),
    Choosing(M::UMM_Show_UIChooseCountry, M::UMM_Hide_UIChooseCountry, &Chooser, Kind::ChooseClubOrCountry_ChooseCountry),
    Choosing(M::UMM_Show_UIChooseClubAll, M::UMM_Hide_UIChooseClubAll, &Instance<UI_ChooseClubOrCountryAll_Creator>,
             Kind::ChooseClubOrCountry_ChooseClub),
    Choosing(M::UMM_Show_UIChooseCountryAll, M::UMM_Hide_UIChooseCountryAll, &Instance<UI_ChooseClubOrCountryAll_Creator>,
             Kind::ChooseClubOrCountry_ChooseCountry),
    Choosing(M::UMM_Show_UIChooseSelectLeftTeamAll, M::UMM_Hide_UIChooseSelectLeftTeamAll,
             &Instance<UI_ChooseClubOrCountryAll_Creator>, Kind::SelectTeam_SelectLeft),
    Choosing(M::UMM_Show_UIChooseSelectRightTeamAll, M::UMM_Hide_UIChooseSelectRightTeamAll,
             &Instance<UI_ChooseClubOrCountryAll_Creator>, Kind::SelectTeam_SelectRight),
    {M::UMM_Show_UITeamManagement, M::UMM_Hide_UITeamManagement, &Instance<UI_TeamManagement_Creator>},
    {M::UMM_Show_UIStanding, M::UMM_Hide_UIStanding, &Instance<UI_Standing_Creator>},
    {M::UMM_Show_UIChooseKits, M::UMM_Hide_UIChooseKits, &Instance<UI_ChooseKits_Creator>},
    {M::UMM_Show_MySquad, M::UMM_Hide_MySquad, &Instance<UI_MySquad_Creator>},
    {M::UMM_Show_GroupStage, M::UMM_Hide_GroupStage, &Instance<UI_GroupStage_Creator>},
    {M::UMM_Show_GroupStageAll, M::UMM_Hide_GroupStageAll, &Instance<UI_GroupStageAll_Creator>},
    {M::UMM_Show_SelectTeams, M::UMM_Hide_SelectTeams, &Instance<UI_SelectTeams_Creator>},
    {M::UMM_Show_Options, M::UMM_Hide_Options, &Instance<UI_Options_Creator>},
    {M::UMM_Show_Transfers, M::UMM_Hide_Transfers, &Instance<UI_Transfers_Creator>},
    {M::UMM_Show_Store, M::UMM_Hide_Store, &Instance<UI_Store_Creator>},
    {M::UMM_Show_Training, M::UMM_Hide_Training, &Instance<UI_Training_Creator>},
    {M::UMM_Show_GameStart, M::UMM_Hide_GameStart, &Instance<UI_GameStart_Creator>},
    {M::UMM_Show_GameOver, M::UMM_Hide_GameOver, &Instance<UI_GameOver_Creator>},
    {M::UMM_Show_GameCoins, M::UMM_Hide_GameCoins, &Instance<UI_GameOver_ShowCoins_Creator>, ShowPasses::ShowOnly},
    {M::UMM_Show_Fixtures, M::UMM_Hide_Fixtures, &Instance<UI_Fixture_Creator>},
    {M::UMM_Show_PlayingBack, M::UMM_Hide_PlayingBack, &Instance<UI_PlayingBack_Creator>},
    {M::UMM_Show_Tutorial, M::UMM_Hide_Tutorial, &Instance<UI_Tutorial_Creator>},
    {M::UMM_Show_Help, M::UMM_Hide_Help, &Instance<UI_Help_Creator>},
    {M::UMM_Show_LimitedTimeBuy, M::UMM_Hide_LimitedTimeBuy, &Instance<UI_LimitedTimeBuy_Creator>,
     ShowPasses::NoDisabling, HidePasses::Both},
    {M::UMM_Show_LoginAward, M::UMM_Hide_LoginAward, &Instance<UI_LoginAward_Creator>, ShowPasses::NoDisabling,
     HidePasses::Both},
    {M::UMM_Show_Club_HintsShouldTraning, M::UMM_Hide_Club_HintsShouldTraning,
     &Instance<UI_Club_HintsShouldTraning_Creator>, ShowPasses::NoDisabling, HidePasses::Both},
};

// Every creator once, in the order of the screen manager's creator fields.
constexpr CreatorOf kCreators[] = {
    &Instance<UI_DoubleTouch_Creator>,
    &Instance<UI_PlayingUI_Creator>,
    &Instance<UI_GamePause_Creator>,
    &Instance<UI_MainMenu_Creator>,
    &Instance<UI_ChooseClubOrCountry_HighLevel_Creator>,
    &Instance<UI_ChooseClubOrCountry_Creator>,
    &Instance<UI_ChooseClubOrCountryAll_Creator>,
    &Instance<UI_Career_Creator>,
    &Instance<UI_TeamManagement_Creator>,
    &Instance<UI_Standing_Creator>,
    &Instance<UI_ChooseKits_Creator>,
    &Instance<UI_MySquad_Creator>,
    &Instance<UI_GroupStage_Creator>,
    &Instance<UI_GroupStageAll_Creator>,
    &Instance<UI_SelectTeams_Creator>,
    &Instance<UI_Options_Creator>,
    &Instance<UI_Transfers_Creator>,
    &Instance<UI_Training_Creator>,
    &Instance<UI_Store_Creator>,
    &Instance<UI_GameStart_Creator>,
    &Instance<UI_GameOver_Creator>,
    &Instance<UI_GameOver_ShowCoins_Creator>,
    &Instance<UI_Fixture_Creator>,
    &Instance<UI_PlayingBack_Creator>,
    &Instance<UI_Tutorial_Creator>,
    &Instance<UI_Help_Creator>,
    &Instance<UI_LimitedTimeBuy_Creator>,
    &Instance<UI_LoginAward_Creator>,
    &Instance<UI_Club_HintsShouldTraning_Creator>,
};

// Finds the row by its show message; null means that no creator answers to it, as for UMM_NULL,
// and the caller then does nothing.
const CreatorMessages* ShownBy(M show) {
    for (const CreatorMessages& row : kCreatorMessages)
        if (row.show == show) return &row;
    return nullptr;
}

const CreatorMessages* HiddenBy(M hide) {
    for (const CreatorMessages& row : kCreatorMessages)
        if (row.hide == hide) return &row;
    return nullptr;
}

// The dialogs and the money display are shown and hidden as screens once they are screens;
// until then their objects are only activated and deactivated.
void ShowObject(engine::Object* object, bool isShowing, const ScreenMessageContent& content) {
    if (object == nullptr) return;
    UIScreen* screen = object->Get<UIScreen>();
    if (screen == nullptr) {
        if (isShowing) ScreenPattern::SetActiveWithChildren(*object, true);
    } else if (isShowing) {
        UIShowArguments arguments;
        arguments.content = content;
        screen->Show(arguments);
        screen->DisableButtons();
    } else {
        screen->EnableButtons();
    }
}

// Has no pass argument: DisableOrHideUI calls it in both passes, so in a two-sided change the
// object goes at the start and not at the curtain's midpoint.
void HideObject(engine::Object* object) {
    if (object == nullptr) return;
    if (UIScreen* screen = object->Get<UIScreen>())
        screen->Hide();
    else
        ScreenPattern::SetActiveWithChildren(*object, false);
}

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

}  // namespace

void UI_Manage::OnCreated() {
    if (instance != nullptr) {
        engine::Scene::Destroy(this);
        return;
    }
    instance = this;
    engine::SceneManager::MarkSurvivesSceneLoads(&Owner());
}

void UI_Manage::OnFirstFrame() {
    if (!engine::SceneManager::LoadScene(kLoadingScene))
        engine::Log::Error("UI_Manage: the scene \"" + std::string(kLoadingScene) + "\" cannot be loaded");
}

void UI_Manage::OnDestroyed() {
    // A duplicate that removed itself may also come through here; without the comparison it would
    // unregister the manager still in use.
    if (instance == this) instance = nullptr;
}

// Records the request first, even one that then waits, and sorts it: two messages make a change,
// one is carried out now, and two UMM_NULL only clear the current pair.
void UI_Manage::HandleMessage(UI_Manage_Message HideUI, UI_Manage_Message ShowUI,
                              const ScreenMessageContent& content) {
    requests.emplace_back(HideUI, ShowUI);
    const bool change = HideUI != M::UMM_NULL && ShowUI != M::UMM_NULL;
    // changeFrame is set only when a change starts behind the curtain. With a change (A, B)
    // started in frame 100, a (C, D) from the same frame is queued, while one from frame 101 goes
    // to StartChange and replaces the pair.
    if (change && changeFrame == engine::Time::FrameCount()) {
        engine::Log::Info("UI_Manage: the change (" + std::to_string(static_cast<int>(HideUI)) + ", " +
                          std::to_string(static_cast<int>(ShowUI)) +
                          ") waits for the change started in this frame to end");
        waitingChanges.push_back({HideUI, ShowUI, content});
        return;
    }
    if (change) {
        StartChange(HideUI, ShowUI, content);
        return;
    }
    // A one-sided request writes the same fields the curtain's steps read, so a change still under
    // way goes on with this pair.
    CurrentHideMsg = HideUI;
    CurrentShowMsg = ShowUI;
    CurrentShowContent = content;
    if (HideUI != M::UMM_NULL) {
        DisableOrHideUI(HideUI, true);
    } else if (ShowUI != M::UMM_NULL) {
        EnableOrShowing(ShowUI, true, content);
        EnableOrShowing(ShowUI, false);
    }
}

// Called for a new request and, from EnableShowUI, for a queued one. The fields are written before
// anything else, because the curtain's steps and the curtainless path below read them.
void UI_Manage::StartChange(UI_Manage_Message HideUI, UI_Manage_Message ShowUI, const ScreenMessageContent& content) {
    CurrentHideMsg = HideUI;
    CurrentShowMsg = ShowUI;
    CurrentShowContent = content;
    DisableOrHideUI(HideUI, false);
    if (uiGameLoading != nullptr) {
        // Marks this frame, so that further changes asked for in it queue up behind this one, also
        // when this one came from the queue itself.
        changeFrame = engine::Time::FrameCount();
        uiGameLoading->Show();
        return;
    }
    DisableOrHideUI(CurrentHideMsg, true);
    EnableOrShowing(CurrentShowMsg, true, CurrentShowContent);
    EnableShowUI();
}

void UI_Manage::HideAndLoadUI() {
    // Hiding comes before showing because both messages may lead to one creator; the other way
    // round, Hide would destroy the screen just shown.
    DisableOrHideUI(CurrentHideMsg, true);
    EnableOrShowing(CurrentShowMsg, true, CurrentShowContent);
    if (uiGameLoading != nullptr) uiGameLoading->Hide();
}

// Ends a change and starts the next queued one, so the queue empties one change per curtain, in
// the order of the requests.
void UI_Manage::EnableShowUI() {
    EnableOrShowing(CurrentShowMsg, false);
    if (waitingChanges.empty()) return;
    // Copied because pop_front destroys the entry while StartChange still needs it.
    const Change next = waitingChanges.front();
    waitingChanges.pop_front();
    StartChange(next.hide, next.show, next.content);
}

void UI_Manage::EnableOrShowing(UI_Manage_Message ShowUI, bool isShowing, const ScreenMessageContent& content) {
    switch (ShowUI) {
        case M::UMM_Show_GameLoadingDirectly:
            if (uiGameLoading != nullptr) uiGameLoading->SetShowing();
            return;
        case M::UMM_Show_GameBackGround:
            SetActive(uiBackground, true);
            return;
        case M::UMM_Loading_GameLoadingScene:
            // Both passes come here; without the test the scene would be left twice.
            if (isShowing) LeaveScene();
            return;
        case M::UMM_Show_GameWindow:
            ShowObject(uiGameWindow, isShowing, content);
            return;
        case M::UMM_Show_GameMoney:
            ShowObject(uiGameMoneyShow, isShowing, content);
            return;
        default:
            break;
    }
    const CreatorMessages* row = ShownBy(ShowUI);
    UI_ScreenCreator* creator = row != nullptr ? row->creator() : nullptr;
    if (creator == nullptr) return;
    if (!isShowing) {
        if (row->showPasses != ShowPasses::ShowOnly) creator->EnableButtons();
        return;
    }
    // The kind and content forms are not virtual and go straight to ShowScreen; only the plain
    // Show() reaches a creator's override, such as the HUD's with its mini-map. A row with
    // choosing set ignores the content.
    if (row->choosing)
        creator->Show(row->kind);
    else if (!std::holds_alternative<std::monostate>(content))
        creator->Show(content);
    else
        creator->Show();
    if (row->showPasses == ShowPasses::Standard) creator->DisableButtons();
}

// The curtain, background, window and money cases ignore isHiding and act fully in either pass;
// only the table's screens tell switching off from hiding.
void UI_Manage::DisableOrHideUI(UI_Manage_Message HideUI, bool isHiding) {
    switch (HideUI) {
        case M::UMM_Hide_GameLoadingDirectly:
            if (uiGameLoading != nullptr) uiGameLoading->SetHide();
            return;
        case M::UMM_Hide_GameLoadingSlowly:
            if (uiGameLoading != nullptr) uiGameLoading->Hide();
            return;
        case M::UMM_Hide_GameBackGround:
            SetActive(uiBackground, false);
            return;
        case M::UMM_Hide_GameWindow:
            HideObject(uiGameWindow);
            return;
        case M::UMM_Hide_GameMoney:
            HideObject(uiGameMoneyShow);
            return;
        default:
            break;
    }
    const CreatorMessages* row = HiddenBy(HideUI);
    UI_ScreenCreator* creator = row != nullptr ? row->creator() : nullptr;
    if (creator == nullptr) return;
    // A screen with HidePasses::Both is already gone when the curtain starts to fade in. The
    // midpoint then calls Hide again, which finds no screen and leaves the creator's object in the
    // same state.
    if (isHiding || row->hidePasses == HidePasses::Both)
        creator->Hide();
    else
        creator->DisableButtons();
}

void UI_Manage::LeaveScene() {
    SetActive(uiBackground, false);
    // The time scale back to 1 and the match's entities gone, whichever scene comes next.
    engine::Time::SetScale(1.0f);
    if (EntityManager* entities = EntityManager::GetInstance()) entities->ClearAllEntity();
    if (!engine::SceneManager::LoadScene(kLoadingScene))
        engine::Log::Error("UI_Manage: the scene \"" + std::string(kLoadingScene) + "\" cannot be loaded");
}

// Walks kCreators and not the message rows, which name the all-teams grid four times and reach
// only the chooser version of the current level.
std::vector<std::string> UI_Manage::ShowingScreens() const {
    std::vector<std::string> names;
    for (const CreatorOf creator : kCreators) {
        const UI_ScreenCreator* c = creator();
        if (c == nullptr || !c->IsShowing()) continue;
        const std::string_view path = c->Settings().templatePath;
        // The name is the template path after its last slash: in "UIPrefab/UI_Career" the slash is
        // at index 8, so substr(9) gives "UI_Career". Without a slash rfind gives npos, npos + 1
        // wraps to 0, and the whole path is kept.
        names.emplace_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}
