/*
 * Runs the squad screen: it fills the three lists from the club record, sends button clicks on to
 * other screens and turns touches into taps or drags. OnFrame polls the buttons first and only
 * then follows the touch, which goes through TouchBegan, TouchHeld and TouchEnded. These share the
 * drag state of SquadDrag: the picked row, the target row and the flags that say whether a drag or
 * a target is active. A drop ends in ChangePlayer, which rewrites the record and the two rows
 * together, and RecoverPlayerInfo then gives rows their resting look back. A release only starts
 * here with a question; DeleteCurrentPlayer carries it out.
 */
#include "game/ui/club/UI_TeamManagement.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/club/UI_TeamManagementStarting11List.h"
#include "game/ui/club/UI_TeamManagement_IJC.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_Tutorial.h"

using M = UI_Manage_Message;
using W = ChooseWhitchButton;
using engine::Vector2;

namespace {

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// A button that is not set counts as not hit, so callers need no null check of their own.
bool Hits(const MyButton* button, Vector2 at) { return button != nullptr && button->IsPosIn(at); }

}  // namespace

void UI_TeamManagement::OnCreated() {
    UIScreenPattern::OnCreated();
    // The callbacks capture this, which holds because tutorial is a member and goes away with the
    // screen. The saved flag is the one OnShow reads to decide whether the hints are due.
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{.leftDown = {0.037f, 0.74f}, .rightTop = {0.275f, 0.81f}, .text = 3, .textAt = {-0.01f, 0.34f},
                      .fingerAt = {0.2097f, 0.65f}, .straightArrowAt = {0.33f, 0.72f}, .blueFrame = false,
                      .mode = UITurialShowMode::ShowTwoArea_LeftAndRight, .secondLeftDown = {0.3f, 0.725f},
                      .secondRightTop = {0.555f, 0.82f}, .finger = 2},
         TutorialHint{{0.3f, 0.29f}, {0.545f, 0.37f}, 4, {0.05f, 0.28f}, {0.48f, 0.22f}},
         TutorialHint{{0.3f, 0.205f}, {0.545f, 0.29f}, 5, {0.14f, 0.26f}, {0.48f, 0.12f}},
         TutorialHint{{0.3f, 0.12f}, {0.545f, 0.205f}, 6, {0.15f, 0.18f}, {0.48f, 0.04f}}},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialTeamManagementHasShown(true); },
        {}}};
}

void UI_TeamManagement::OnShow(const UIShowArguments& arguments) {
    renderCamera = arguments.renderCamera;
    const CountryTeamProperties record = UserTeamRecord::ShownSquad(GM_Club);
    // The three drag copies are template rows, not list entries, so they are hidden until a drag
    // needs one.
    for (UI_TeamManagementStarting11Item* copy : {objectStartingItem, objectSubStuteItem, objectRemainItem})
        if (copy != nullptr) ScreenPattern::SetActiveWithChildren(copy->Owner(), false);
    // A named empty vector gives the reference below something to bind to when there is no
    // starting list; it has to live as long as grades is used.
    const std::vector<engine::TexturePtr> noGrades;
    const std::vector<engine::TexturePtr>& grades =
        uiTeamManagementStarting11List != nullptr ? uiTeamManagementStarting11List->playerGrade : noGrades;
    if (uiTeamManagementStarting11List != nullptr)
        uiTeamManagementStarting11List->CreateItems(record.teammatesStarting, playerTag, grades);
    // Substitutes take the grade textures of the starting list, while the remaining list uses its
    // own. ChangePlayer makes the same choice when it redraws exchanged rows.
    if (uiTeamManagementSubstitutesList != nullptr)
        uiTeamManagementSubstitutesList->CreateItems(record.teammatesSubstitutes, playerTag, grades);
    if (uiTeamManagementRemainList != nullptr) uiTeamManagementRemainList->Show(renderCamera, record, playerTag);
    // The badge goes by the count that is left: at 1 it is hidden, at 0 it shows.
    SetActive(guiTextureGanTan, GameData::ReadTransferFreeRefreshLeftClubNumber() <= 0);
    // Both conditions are needed: tutorials switched on in the settings and this screen's hints
    // not yet marked as shown. Otherwise the stage is set to NULL, which also clears a stage left
    // from an earlier showing.
    const bool tutorialDue = GameData::ReadSettingTutorials() && !GameData::ReadTutorialTeamManagementHasShown();
    tutorial.currentTutorialStage = tutorialDue ? TutorialStage::TutorialStage0_1 : TutorialStage::TutorialStageNULL;
    if (uiTeamManagementIJC != nullptr) {
        // The back pointer is set before ShowWithScreen, so that the helper already knows its
        // screen when it starts.
        uiTeamManagementIJC->uiTeamManagement = this;
        uiTeamManagementIJC->ShowWithScreen();
    }
}

// Switches the screen, its five buttons and the three lists together; DisableButtons mirrors it,
// so a list added to one belongs in the other too.
void UI_TeamManagement::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates(Buttons(), true);
    if (uiTeamManagementStarting11List != nullptr) uiTeamManagementStarting11List->EnableButtons();
    if (uiTeamManagementSubstitutesList != nullptr) uiTeamManagementSubstitutesList->EnableButtons();
    if (uiTeamManagementRemainList != nullptr) uiTeamManagementRemainList->EnableButtons();
    // In TV mode, input pooled while the buttons were off is dropped, so that it does not act on
    // the buttons just switched on.
    if (AndroidZandorInteract::IsTVModeGame) InputJoystickPool::ClearInputPool();
}

void UI_TeamManagement::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates(Buttons(), false);
    if (uiTeamManagementStarting11List != nullptr) uiTeamManagementStarting11List->DisableButtons();
    if (uiTeamManagementSubstitutesList != nullptr) uiTeamManagementSubstitutesList->DisableButtons();
    if (uiTeamManagementRemainList != nullptr) uiTeamManagementRemainList->DisableButtons();
}

void UI_TeamManagement::OnFrame() {
    // Runs ahead of the bt_Enable check because the hints switch the buttons off; behind the
    // check, the tutorial could not advance while they are off.
    DealWithTutorial();
    if (!bt_Enable || !IsShowing()) return;
    if (AndroidZandorInteract::IsTVModeGame && uiTeamManagementIJC != nullptr) {
        uiTeamManagementIJC->UpdateWithScreen();
        // In TV mode a row's release button is clicked directly, without a touch position.
        // DeleteCurrentPlayer works on ShowCurrentItem, so the clicked row's index is stored there
        // before the question is asked.
        for (int i = 0; uiTeamManagementRemainList != nullptr && i < uiTeamManagementRemainList->RowCount(); ++i) {
            UI_TeamManagementRemain11Item* row = uiTeamManagementRemainList->Row(i);
            if (row == nullptr || !ScreenButtons::TakeClick(row->bt_Delete)) continue;
            uiTeamManagementRemainList->ShowCurrentItem = i;
            AskRelease();
            return;
        }
    }
    // Takes the button's click, or the back key where orBack is set, and asks for this screen to
    // be hidden and the given one shown. True tells OnFrame to stop, so one frame leads to one
    // screen at most.
    const auto leads = [](MyButton* button, M show, bool orBack = false) {
        if (!ScreenButtons::TakeClick(button) && !(orBack && ScreenButtons::BackKeyWentDown())) return false;
        ScreenButtons::Request(M::UMM_Hide_UITeamManagement, show);
        return true;
    };
    if (leads(bt_Next, M::UMM_Show_UICareer) || leads(bt_Back, M::UMM_Show_UICareer, true)) return;
    if (ScreenButtons::TakeClick(bt_Trainning)) {
        // The caller is noted in a static field before the request goes out, so that it is in
        // place when the other screen opens. Store and Transfers below follow the same order.
        UI_Training::whitchCallTrainning = WhichCallTrainning::UI_TeamManage;
        ScreenButtons::Request(M::UMM_Hide_UITeamManagement, M::UMM_Show_Training);
        return;
    }
    if (ScreenButtons::TakeClick(bt_Store)) {
        UI_Store::whichCall = WhichUIShowStore::UI_TeamManagement;
        // The Store is opened on its Training tab, whatever tab it was last left on.
        UI_Store::currentWindow = StoreShowWhich::Training;
        ScreenButtons::Request(M::UMM_Hide_UITeamManagement, M::UMM_Show_Store);
        return;
    }
    if (ScreenButtons::TakeClick(bt_Transfer)) {
        UI_Transfers::whitchCallMe = WhichCallTransfer::TeamManager;
        ScreenButtons::Request(M::UMM_Hide_UITeamManagement, M::UMM_Show_Transfers);
        return;
    }
    FollowFirstTouch([this](Vector2 at) { TouchBegan(at); }, [this](Vector2 at) { TouchHeld(at); },
                     [this](Vector2 at, bool lifted) { TouchEnded(at, lifted); });
}

// Only asks: no player is removed here. The buttons go off so that the squad cannot change under
// the question, and the window type is set before the window is requested. UMM_NULL stands in the
// place of the screen to hide, as this one stays.
void UI_TeamManagement::AskRelease() {
    DisableButtons();
    UI_GameWindow::gameWindowType = GameWindowType::Release_Player;
    ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_GameWindow);
}

UI_TeamManagementStarting11Item* UI_TeamManagement::RowOf(ChooseWhitchButton type, int index) const {
    switch (type) {
        case W::Starting: return uiTeamManagementStarting11List != nullptr ? uiTeamManagementStarting11List->Row(index) : nullptr;
        case W::Substutates:
            return uiTeamManagementSubstitutesList != nullptr ? uiTeamManagementSubstitutesList->Row(index) : nullptr;
        case W::otherTeamMates: return uiTeamManagementRemainList != nullptr ? uiTeamManagementRemainList->Row(index) : nullptr;
    }
    return nullptr;
}

int UI_TeamManagement::RowCount(ChooseWhitchButton type) const {
    switch (type) {
        case W::Starting: return uiTeamManagementStarting11List != nullptr ? uiTeamManagementStarting11List->RowCount() : 0;
        case W::Substutates: return uiTeamManagementSubstitutesList != nullptr ? uiTeamManagementSubstitutesList->RowCount() : 0;
        case W::otherTeamMates: return uiTeamManagementRemainList != nullptr ? uiTeamManagementRemainList->RowCount() : 0;
    }
    return 0;
}

// Gives the first row whose bt_Choose contains the point, or -1. Rows that are missing or have no
// button are passed over, so an index given here always belongs to an existing row.
int UI_TeamManagement::RowUnder(ChooseWhitchButton type, Vector2 at) const {
    for (int i = 0; i < RowCount(type); ++i)
        if (const UI_TeamManagementStarting11Item* row = RowOf(type, i); row != nullptr && Hits(row->bt_Choose, at)) return i;
    return -1;
}

UI_TeamManagementStarting11Item* UI_TeamManagement::CopyOf(ChooseWhitchButton type) const {
    return type == W::Starting ? objectStartingItem : type == W::Substutates ? objectSubStuteItem : objectRemainItem;
}

// A press only picks the row under it. Whether it becomes a drag or a tap is decided later, by
// TouchHeld and TouchEnded, from touchTime, which therefore starts again at 0 here.
void UI_TeamManagement::TouchBegan(Vector2 at) {
    BeginTouch(at);
    touchTime = 0.0f;
    for (W type : {W::Starting, W::Substutates, W::otherTeamMates})
        if (const int row = RowUnder(type, at); row >= 0) Pick(type, row);
}

void UI_TeamManagement::TouchHeld(Vector2 at) {
    // Time is counted only for a press that picked a row, so a touch on empty ground never ripens
    // into a drag.
    if (touchedButton) touchTime += engine::Time::Delta();
    switch (HoldTouch(at, touchTime, UI_MySquad::ChooseButtonTime)) {
        case HoldStep::Drag: Drag(); break;
        case HoldStep::StartDrag: StartDrag(); break;
        case HoldStep::None: break;
    }
}

void UI_TeamManagement::StartDrag() {
    // The remaining list scrolls by dragging while its buttons are on, so it is switched off or it
    // would move along with the dragged row. RecoverPlayerInfo switches it on again.
    if (uiTeamManagementRemainList != nullptr) uiTeamManagementRemainList->DisableButtons();
    UI_TeamManagementStarting11Item* row = RowOf(chooseButtonType, chooseButtonNumber);
    if (row == nullptr) return;
    row->showObjectChoosed = true;
    row->showBackground = false;
    row->Redraw();
    startPosition = row->GetTransform().Position();
    // A remaining row is placed in the view of the list's camera, but the copy moves in screen
    // coordinates, so the position is mapped through the viewport. With x 0.575, y 0.14, width
    // 0.389 and height 0.669, a row at (0.5, 0.5) gives (0.7695, 0.4745).
    if (chooseButtonType == W::otherTeamMates && renderCamera != nullptr) {
        const engine::Rect rect = renderCamera->Viewport();
        startPosition = {rect.x + startPosition.x * rect.width, rect.y + startPosition.y * rect.height, 10.0f};
    }
    // The copy follows the finger while the row itself stays in its list, so the copy takes over
    // the row's position and texts.
    UI_TeamManagementStarting11Item* copy = CopyOf(chooseButtonType);
    if (copy == nullptr) return;
    copy->GetTransform().SetPosition(startPosition);
    copy->showObjectChoosed = true;
    copy->showBackground = false;
    copy->Redraw();
    copy->CopyTextsFrom(*row);
}

void UI_TeamManagement::Drag() {
    if (UI_TeamManagementStarting11Item* copy = CopyOf(chooseButtonType))
        copy->GetTransform().SetPosition(DragPosition());
    // A target is kept as long as the touch stays on its button. Once the touch leaves, the row
    // gets its resting look back and this step ends; a new target is looked for in the next one.
    if (isMovedToOtherButton) {
        const UI_TeamManagementStarting11Item* target = RowOf(MoveToButtonType, MoveToButtonNumber);
        if (target != nullptr && Hits(target->bt_Choose, touchCurrentPos)) return;
        Rest(MoveToButtonType, MoveToButtonNumber);
        ClearTarget();
        return;
    }
    for (W type : {W::Starting, W::Substutates, W::otherTeamMates}) {
        // Rows of the picked row's own list are no targets, in line with ChangePlayer, which
        // exchanges only between different lists.
        if (type == chooseButtonType) continue;
        if (const int row = RowUnder(type, touchCurrentPos); row >= 0) SetTarget(type, row);
    }
    // No null check is needed: the flag was false before the loop, so the target was just set from
    // RowUnder, which gives existing rows only.
    if (isMovedToOtherButton) RowOf(MoveToButtonType, MoveToButtonNumber)->ShowHover();
}

void UI_TeamManagement::TouchEnded(Vector2 at, bool lifted) {
    if (!touchedButton) return;
    // A touch the platform cancels ends as a release over no target.
    if (!lifted) isMovedToOtherButton = false;
    // The exchange comes before RecoverPlayerInfo below, so that the rows are redrawn with their
    // new players.
    if (isMovedToOtherButton)
        ChangePlayer(static_cast<int>(chooseButtonType), chooseButtonNumber, static_cast<int>(MoveToButtonType),
                     MoveToButtonNumber);
    UI_TeamManagementRemain11Item* row = chooseButtonType == W::otherTeamMates && uiTeamManagementRemainList != nullptr
                                             ? uiTeamManagementRemainList->Row(chooseButtonNumber)
                                             : nullptr;
    // A tap needs a real lift, no drag, less than kTapTime and a release still on the row picked
    // at the press.
    if (lifted && row != nullptr && !isButtonMoving && touchTime < kTapTime && Hits(row->bt_Choose, at)) {
        // The first tap on a row only expands it, even where its release button lies. With row 0
        // expanded, a tap on row 3 expands row 3, and only a further tap there, on bt_Delete, asks
        // for the release.
        if (chooseButtonNumber != uiTeamManagementRemainList->ShowCurrentItem)
            uiTeamManagementRemainList->ShowCurrentItenm(chooseButtonNumber);
        else if (Hits(row->bt_Delete, at))
            AskRelease();
    }
    RecoverPlayerInfo();
    touchedButton = false;
}

void UI_TeamManagement::Rest(ChooseWhitchButton type, int index) {
    UI_TeamManagementStarting11Item* row = RowOf(type, index);
    if (row == nullptr) return;
    // The expanded row is recognised by its index in the remaining list, so row 2 of the starters
    // is not mistaken for an expanded row 2.
    const bool expanded = type == W::otherTeamMates && uiTeamManagementRemainList != nullptr &&
                          index == uiTeamManagementRemainList->ShowCurrentItem;
    row->showObjectChoosed = expanded;
    // Odd rows carry the background, as in the lists' striping: row 3 has it, row 4 does not.
    // StartDrag had switched it off.
    row->showBackground = index % 2 == 1;
    row->Redraw();
}

void UI_TeamManagement::RecoverPlayerInfo() {
    for (UI_TeamManagementStarting11Item* copy : {objectStartingItem, objectSubStuteItem, objectRemainItem})
        if (copy != nullptr) ScreenPattern::SetActiveWithChildren(copy->Owner(), false);
    if (isButtonMoving) {
        // If the screen's buttons went off during the drag, the list stays off too and comes back
        // with EnableButtons.
        if (uiTeamManagementRemainList != nullptr && bt_Enable) uiTeamManagementRemainList->EnableButtons();
        Rest(chooseButtonType, chooseButtonNumber);
    }
    if (isMovedToOtherButton) Rest(MoveToButtonType, MoveToButtonNumber);
}

// Exchanges the players of two rows of different lists, in the record and on the rows. For
// example, if starting row 3 shows player 17 and the remaining row for slot 2 shows 42,
// teammatesStarting[3] becomes 42 and otherTeammates[2] becomes 17. The rows keep their places and
// slots, so the rank table stays valid, but the remaining list is not sorted again.
void UI_TeamManagement::ChangePlayer(int beginType, int beginIndex, int endType, int endIndex) {
    // The record is read afresh instead of being kept from OnShow, so that the write at the end
    // does not undo changes stored since then.
    std::optional<CountryTeamProperties> record = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!record) {
        engine::Log::Warning("UI_TeamManagement: the club record cannot be read; the line-up is not changed");
        return;
    }
    const auto b = static_cast<W>(beginType);
    const auto e = static_cast<W>(endType);
    UI_TeamManagementStarting11Item* rowB = RowOf(b, beginIndex);
    UI_TeamManagementStarting11Item* rowE = RowOf(e, endIndex);
    if (b != e && rowB != nullptr && rowE != nullptr) {
        const int playerB = rowB->PlayerID;
        const int playerE = rowE->PlayerID;
        // The record entry a row stands for.
        const auto entry = [this, &record](W type, int index) -> int* {
            std::vector<int>* ids = type == W::Starting ? &record->teammatesStarting
                                    : type == W::Substutates ? &record->teammatesSubstitutes
                                                             : &*record->otherTeammates;
            // Remaining rows are sorted by rating, so their index is translated into the record's
            // slot; the other two lists show the record's order. The list cannot be null here,
            // because RowOf found a row in it.
            const int slot = type == W::otherTeamMates ? uiTeamManagementRemainList->SlotOf(index) : index;
            return ids != nullptr && slot >= 0 && slot < static_cast<int>(ids->size()) ? &(*ids)[static_cast<size_t>(slot)]
                                                                                     : nullptr;
        };
        // An absent list is made an empty one first, because the lambda dereferences the optional.
        // Its size of 0 then yields no entry, and no exchange takes place.
        if ((b == W::otherTeamMates || e == W::otherTeamMates) && !record->otherTeammates) record->otherTeammates.emplace();
        int* entryB = entry(b, beginIndex);
        int* entryE = entry(e, endIndex);
        // Both entries must exist before either is written; otherwise one player would stand in
        // the record twice and the other would be lost.
        if (entryB != nullptr && entryE != nullptr) {
            *entryB = playerE;
            *entryE = playerB;
            const std::vector<engine::TexturePtr> noGrades;
            const auto& grades = [&](W type) -> const std::vector<engine::TexturePtr>& {
                if (type == W::otherTeamMates) return uiTeamManagementRemainList->playerGrade;
                return uiTeamManagementStarting11List != nullptr ? uiTeamManagementStarting11List->playerGrade : noGrades;
            };
            rowB->UpdatePlayerInfo(playerE, playerTag, grades(b));
            rowE->UpdatePlayerInfo(playerB, playerTag, grades(e));
        }
    }
    ReadTeamAndPlayerData::SetTeamClubCurrentData(*record);
}

void UI_TeamManagement::DeleteCurrentPlayer() {
    if (uiTeamManagementRemainList == nullptr) return;
    // The index is noted first, because the list's own DeleteCurrentPlayer resets ShowCurrentItem
    // to 0 or -1. The TV helper needs the index the released row had. A result of -1 means nothing
    // was released, so the helper is left alone.
    const int index = uiTeamManagementRemainList->ShowCurrentItem;
    if (uiTeamManagementRemainList->DeleteCurrentPlayer() < 0) return;
    if (AndroidZandorInteract::IsTVModeGame && uiTeamManagementIJC != nullptr)
        uiTeamManagementIJC->DeleteCurrentRemainPlayer(index);
}
