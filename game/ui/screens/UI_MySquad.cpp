/*
 * Shows the user's squad and exchanges two players when one item is dragged onto another.
 * TouchBegan picks the item under the finger, TouchHeld starts the drag and follows it, and
 * TouchEnded commits the exchange and puts the looks back. These steps share the pick
 * (chooseButtonType, chooseButtonNumber) and the target (MoveToButtonType, MoveToButtonNumber).
 * ChangePlayer works on the stored record: it reads it, swaps two ids, refreshes the two items and
 * stores it again. When the screen was opened from a paused match, leaving it calls on the match's
 * team to exchange its players.
 */
#include "game/ui/screens/UI_MySquad.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/UserTeamRecord.h"
#include "game/match/framework/EntityManager.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/MySquadRecord.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "game/ui/screens/UI_MySquad_ShowPlayerVS.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"
#include "game/ui/screens/UI_Tutorial.h"

using M = UI_Manage_Message;
using engine::Vector2;
using engine::Vector3;
using W = ChooseWhitchButton;

namespace {

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetButtonState(MyButton* button, ButtonState state) {
    if (button != nullptr) button->buttonState = state;
}

// A button missing from the template counts as not hit.
bool Hits(MyButton* button, Vector2 at) { return button != nullptr && button->IsPosIn(at); }

// The ids of the blue side's players sent off in the running match: its footballers who are no
// longer among its members. None without a match.
std::vector<int> SentOffInTheMatch() {
    std::vector<int> sentOff;
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    // Without a pitch, a blue team or an entity manager there is no match to look at, and the list
    // stays empty.
    SoccerTeam* blue = pitch != nullptr ? pitch->GetBlueTeam() : nullptr;
    EntityManager* entities = EntityManager::GetInstance();
    if (blue == nullptr || entities == nullptr) return sentOff;
    const std::vector<MyPlayerBase*>& members = blue->GetMembers();
    for (MyBaseGameEntity* entity : entities->GetAllEntity()) {
        auto* player = dynamic_cast<MyPlayerBase*>(entity);
        // The entity list holds more than footballers, so the cast filters them out; players of
        // the other side are dropped here too.
        if (player == nullptr || player->Team() != blue) continue;
        if (std::find(members.begin(), members.end(), player) == members.end())
            sentOff.push_back(player->m_dMyPlayerBaseData.m_PlayerInfo.playerID);
    }
    return sentOff;
}

}  // namespace

UI_MySquad::NameLines UI_MySquad::SplitName(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    std::istringstream in(name);
    while (std::getline(in, word, ' '))
        if (!word.empty()) words.push_back(word);
    NameLines lines;
    if (words.size() == 1) lines.middle = words[0];
    if (words.size() == 2) {
        lines.line1 = words[0];
        lines.line2 = words[1];
    }
    if (words.size() >= 3) {
        lines.line1 = words[0];
        for (size_t i = 1; i < words.size(); ++i) lines.line2 += words[i] + " ";
    }
    return lines;
}

void UI_MySquad::OnCreated() {
    UIScreenPattern::OnCreated();
    using Mode = UITurialShowMode;
    // Three hints, followed by callbacks that switch the screen's buttons off and on and store the
    // flag OnShow tests, so that a finished tutorial is not started again.
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{.leftDown = {0.23f, 0.13f}, .rightTop = {0.4f, 0.23f}, .text = 16, .textAt = {-0.01f, 0.1f},
                      .fingerAt = {0.33f, 0.06f}},
         TutorialHint{.leftDown = {0.02f, 0.23f}, .rightTop = {0.64f, 0.885f}, .text = 17, .textAt = {-0.03f, -0.15f},
                      .fingerAt = {0.15f, 0.34f}, .finger = 4},
         TutorialHint{.leftDown = {0.288f, 0.24f}, .rightTop = {0.41f, 0.42f}, .text = 18, .textAt = {0.5f, 0.26f},
                      .fingerAt = {0.68f, 0.51f}, .blueFrame = false, .mode = Mode::ShowTwoArea_LeftAndRight,
                      .secondLeftDown = {0.66f, 0.58f}, .secondRightTop = {0.95f, 0.69f}, .finger = 3,
                      .curvedArrowAt = Vector2{0.4f, 0.4f}}},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialMySquadHasShown(true); },
        {}}};
}

void UI_MySquad::OnShow(const UIShowArguments& arguments) {
    // Kept because StartDrag needs this camera's viewport to place the copy of a bench row.
    renderCamera = arguments.renderCamera;
    SetActive(ChooseSquad, false);
    // These two items are the copies that travel with the finger. They stay hidden until StartDrag
    // shows the one it needs.
    if (objectSubStuteItem != nullptr) ScreenPattern::SetActiveWithChildren(objectSubStuteItem->Owner(), false);
    if (objectStartingItem != nullptr) ScreenPattern::SetActiveWithChildren(objectStartingItem->Owner(), false);
    if (renderCamera != nullptr) renderCamera->SetViewport(renderCameraLayer2Rect);
    // Must come before the read below: in country mode ShowSquad stores the user's own squad when
    // none is there yet, and the bench list needs that record.
    ShowSquad();
    const std::optional<CountryTeamProperties> record = MySquadRecord::Read();
    if (uiMySquadSubstuteList != nullptr && record) uiMySquadSubstuteList->Show(renderCamera, *record);
    EnableButtons();
    if (uiMySquadShowPlayerVS != nullptr) uiMySquadShowPlayerVS->Hide();
    // Opened from a paused match, the screen offers neither the squad chooser nor training; in
    // quick play it is training alone that goes.
    if (whichCallMe == WhichCallMe::UI_GamePase) {
        if (bt_ChooseSquad != nullptr) bt_ChooseSquad->Owner().SetActive(false);
        SetActive(btChooseSquadBack, false);
        SetActive(btChooseSquadFront, false);
        SetActive(objectTranning, false);
    } else if (GameData::ReadCurrentSelectWhichGameMode() == GM_QuickPlay) {
        SetActive(objectTranning, false);
    }
    // The tutorial starts when tutorials are switched on in the settings and this one has not been
    // stored as shown.
    const bool tutorialDue = GameData::ReadSettingTutorials() && !GameData::ReadTutorialMySquadHasShown();
    tutorial.currentTutorialStage = tutorialDue ? TutorialStage::TutorialStage0_1 : TutorialStage::TutorialStageNULL;
    if (uiMySquadIJC != nullptr) {
        // The controller gets its screen before it is shown with it.
        uiMySquadIJC->uiMySquad = this;
        uiMySquadIJC->ShowWithScreen();
    }
}

void UI_MySquad::ShowSquad() {
    EnableButtons();
    const GameMode mode = GameData::ReadCurrentSelectWhichGameMode();
    const bool country = mode == GM_Country;
    const int team = country ? GameData::ReadMyCountryTeamNumber()
                             : mode == GM_QuickPlay ? GameData::ReadQuickPlayMyTeamNumber() : GameData::ReadMyClubTeamNumber();
    // Has to precede the read on the next line, which would otherwise find no record on the first
    // visit in country mode.
    if (country) UserTeamRecord::StoreOwnSquadWhenNone(GM_Country);
    const std::optional<CountryTeamProperties> record = MySquadRecord::Read();
    if (guiTeamFlag != nullptr) guiTeamFlag->SetTexture(TeamPictures::Flag(country, team));
    const NameLines lines = SplitName(TeamPictures::Name(country, team));
    ScreenPattern::Write(textTeamName1, lines.line1);
    ScreenPattern::Write(textTeamName2, lines.line2);
    ScreenPattern::Write(textTeamNameMiddle, lines.middle);
    // The flag and the name are already drawn at this point; without a record the starting list
    // alone is left as it was.
    if (!record) {
        engine::Log::Warning("UI_MySquad: no current team record is stored for the mode");
        return;
    }
    if (uiMySquadStartingList != nullptr) uiMySquadStartingList->Show(record->teamSquad, *record);
}

void UI_MySquad::EnableButtons() {
    UIScreenPattern::EnableButtons();
    // OnFrame tests this flag before it takes clicks or follows a touch.
    inputEnable = true;
    if (uiMySquadStartingList != nullptr) uiMySquadStartingList->EnableButtons();
    if (uiMySquadSubstuteList != nullptr) uiMySquadSubstuteList->EnableButtons();
    for (MyButton* button : {bt_Back, bt_Next, bt_ChooseSquad, bt_Tranning}) SetButtonState(button, ButtonState::Normal);
}

void UI_MySquad::DisableButtons() {
    UIScreenPattern::DisableButtons();
    inputEnable = false;
    if (uiMySquadStartingList != nullptr) uiMySquadStartingList->DisableButtons();
    if (uiMySquadSubstuteList != nullptr) uiMySquadSubstuteList->DisableButtons();
    for (MyButton* button : {bt_Back, bt_Next, bt_ChooseSquad, bt_Tranning}) SetButtonState(button, ButtonState::Disable);
}

void UI_MySquad::OnFrame() {
    // Runs ahead of the input test because the tutorial switches the buttons off while it is up
    // and would otherwise stop itself.
    DealWithTutorial();
    if (!inputEnable || !IsShowing()) return;
    if (uiMySquadIJC != nullptr) uiMySquadIJC->UpdateWithScreen();
    const bool back = ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown();
    // Back wins when both come in one frame: the next button is then not even asked.
    const bool next = !back && ScreenButtons::TakeClick(bt_Next);
    if (back || next) {
        // During a match both buttons mean the same and lead back to the pause screen. After the
        // kit choice, back returns to the kits and next loads the match.
        if (whichCallMe == WhichCallMe::UI_GamePase) {
            ReturnToTheMatch();
        } else if (whichCallMe == WhichCallMe::UI_ChooseKits && back) {
            ScreenButtons::Request(M::UMM_Hide_MySquad, M::UMM_Show_UIChooseKits);
        } else if (whichCallMe == WhichCallMe::UI_ChooseKits) {
            // The scene is named before the request, so that it is in place when the loading
            // screen is asked for.
            GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
            ScreenButtons::Request(M::UMM_Hide_MySquad, M::UMM_Loading_GameLoadingScene);
        }
        return;
    }
    if (ScreenButtons::TakeClick(bt_ChooseSquad)) {
        // The chooser opens over this screen, so the buttons beneath it are switched off first.
        DisableButtons();
        if (uiMySquadChooseSquad != nullptr) uiMySquadChooseSquad->Show(this);
        if (AndroidZandorInteract::IsTVModeGame && uiMySquadIJC != nullptr) uiMySquadIJC->SetCurrentShowWindow(true);
        return;
    }
    if (ScreenButtons::TakeClick(bt_Tranning)) {
        UI_Training::whitchCallTrainning = WhichCallTrainning::UI_MySquad;
        ScreenButtons::Request(M::UMM_Hide_MySquad, M::UMM_Show_Training);
        return;
    }
    // A touch the platform cancels ends as a release over no target.
    FollowFirstTouch([this](Vector2 at) { TouchBegan(at); }, [this](Vector2 at) { TouchHeld(at); },
                     [this](Vector2, bool lifted) { TouchEnded(lifted); });
}

void UI_MySquad::ReturnToTheMatch() {
    // The exchanges made on this screen have so far changed the stored record; this call passes
    // the change on to the team on the pitch.
    if (SoccerPitch* pitch = SoccerPitch::GetInstance())
        if (SoccerTeam* blue = pitch->GetBlueTeam()) blue->ExchangeTeamMate();
    UI_Manage* screens = UI_Manage::GetInstance();
    if (screens == nullptr) return;
    // Two screens have to go and one has to come, so the messages are put through one at a time:
    // the game background, then this screen, then the pause screen. The current hide and show
    // messages are set before the call that belongs to them.
    screens->CurrentHideMsg = M::UMM_Hide_GameBackGround;
    screens->CurrentShowMsg = M::UMM_NULL;
    screens->DisableOrHideUI(M::UMM_Hide_GameBackGround, true);
    screens->CurrentHideMsg = M::UMM_Hide_MySquad;
    screens->DisableOrHideUI(M::UMM_Hide_MySquad, true);
    screens->CurrentHideMsg = M::UMM_NULL;
    screens->CurrentShowMsg = M::UMM_Show_GamePause;
    screens->EnableOrShowing(M::UMM_Show_GamePause, true);
    screens->EnableOrShowing(M::UMM_Show_GamePause, false);
}

// The starting slot with this index, or null when the list is missing or the index lies outside
// it. The entry itself may be null too, so callers test the result.
UI_MySquad_StartingItem* UI_MySquad::Slot(int index) const {
    if (uiMySquadStartingList == nullptr || index < 0 ||
        index >= static_cast<int>(uiMySquadStartingList->UI_MySquadStartingList.size()))
        return nullptr;
    return uiMySquadStartingList->UI_MySquadStartingList[static_cast<size_t>(index)];
}

// The position is that of a row on the screen, not an index into the record's substitutes;
// RecordIndex of the bench list translates between the two.
UI_Mysquad_SubstuteItem* UI_MySquad::BenchRow(int position) const {
    return uiMySquadSubstuteList != nullptr ? uiMySquadSubstuteList->Row(position) : nullptr;
}

void UI_MySquad::TouchBegan(Vector2 at) {
    BeginTouch(at);
    // Real time keeps running whatever the game's time scale, so the hold is measured properly
    // over a paused match too.
    startTime = engine::Time::RealTimeSinceStartup();
    // Both loops stop once touchedButton is set, so one touch picks one item at most. Starting
    // slots are tried before bench rows.
    for (int i = 0; i < CountryTeamProperties::StartingCount && !touchedButton; ++i)
        if (Slot(i) != nullptr && Hits(Slot(i)->bt_Choose, at)) Pick(W::Starting, i);
    for (int i = 0; i < UI_MySquad_SubstuteList::kSubstitutes && !touchedButton; ++i)
        if (BenchRow(i) != nullptr && Hits(BenchRow(i)->bt_Choose, at)) Pick(W::Substutates, i);
}

void UI_MySquad::TouchHeld(Vector2 at) {
    // HoldTouch judges the position and the time held against ChooseButtonTime. The start of a
    // drag has to come first, since it shows the copy that Drag then moves.
    switch (HoldTouch(at, engine::Time::RealTimeSinceStartup() - startTime, ChooseButtonTime)) {
        case HoldStep::Drag: Drag(); break;
        case HoldStep::StartDrag: StartDrag(); break;
        case HoldStep::None: break;
    }
}

void UI_MySquad::StartDrag() {
    // The bench list stays off for the length of the drag; RecoverPlayerInfo switches it on again.
    if (uiMySquadSubstuteList != nullptr) uiMySquadSubstuteList->DisableButtons();
    if (chooseButtonType == W::Substutates) {
        UI_Mysquad_SubstuteItem* row = BenchRow(chooseButtonNumber);
        if (row == nullptr) return;
        const Vector3 p = row->GetTransform().Position();
        // A bench row is placed inside the camera's viewport, while the copy is placed on the
        // whole screen, so the position is scaled and shifted. With a viewport x of 0.5 and a
        // width of 0.4, a row at 0.25 lands at 0.5 + 0.25 * 0.4 = 0.6. Without a camera the
        // full-screen rectangle leaves the position unchanged.
        const engine::Rect viewport = renderCamera != nullptr ? renderCamera->Viewport() : engine::Rect{0, 0, 1, 1};
        startPosition = {viewport.x + p.x * viewport.width, viewport.y + p.y * viewport.height, 10.0f};
        SetItemLook(W::Substutates, chooseButtonNumber, true);
        if (objectSubStuteItem == nullptr) return;
        ScreenPattern::SetActiveWithChildren(objectSubStuteItem->Owner(), true);
        objectSubStuteItem->GetTransform().SetPosition(startPosition);
        // These come after the call that switched on the copy with its children, because that call
        // switched these two on as well.
        SetActive(objectSubStuteItem->objectBackground, false);
        SetActive(objectSubStuteItem->objectButtonChoosed, false);
        for (auto [to, from] : {std::pair{objectSubStuteItem->textPlayerName, row->textPlayerName},
                                std::pair{objectSubStuteItem->textPlayerScore, row->textPlayerScore},
                                std::pair{objectSubStuteItem->textPlayerStand, row->textPlayerStand}})
            if (from != nullptr) ScreenPattern::Write(to, from->Text());
    } else {
        UI_MySquad_StartingItem* slot = Slot(chooseButtonNumber);
        if (slot == nullptr) return;
        // A starting slot's position is used as it stands, without the viewport conversion a bench
        // row needs.
        startPosition = slot->GetTransform().Position();
        SetItemLook(W::Starting, chooseButtonNumber, true);
        if (objectStartingItem == nullptr) return;
        ScreenPattern::SetActiveWithChildren(objectStartingItem->Owner(), true);
        objectStartingItem->GetTransform().SetPosition(startPosition);
        // Switching on the children also switched on the marker, so it is hidden afterwards.
        objectStartingItem->SetMarker(false);
        for (auto [to, from] : {std::pair{objectStartingItem->textName, slot->textName},
                                std::pair{objectStartingItem->textScore, slot->textScore},
                                std::pair{objectStartingItem->textStand, slot->textStand}})
            if (from != nullptr) ScreenPattern::Write(to, from->Text());
    }
}

// A picked item hides itself and shows its marker; back at rest it shows again, marker hidden.
void UI_MySquad::SetItemLook(ChooseWhitchButton type, int index, bool picked) {
    if (type == W::Substutates) {
        UI_Mysquad_SubstuteItem* row = BenchRow(index);
        if (row == nullptr) return;
        // The item being dragged is the one that hides, since its copy moves in its place. A
        // target under the finger fails this test and stays visible with its marker on.
        if (picked && index == chooseButtonNumber && type == chooseButtonType && isButtonMoving) {
            ScreenPattern::SetActiveWithChildren(row->Owner(), false);
            // The owner is switched back on while its children stay hidden, so that the marker,
            // shown next, has an active owner.
            row->Owner().SetActive(true);
        }
        if (picked) {
            row->SetMarker(true);
        } else {
            row->ShowRow();
        }
        return;
    }
    UI_MySquad_StartingItem* slot = Slot(index);
    if (slot == nullptr) return;
    if (!picked) {
        slot->ShowResting();
        return;
    }
    if (index == chooseButtonNumber && type == chooseButtonType && isButtonMoving) {
        ScreenPattern::SetActiveWithChildren(slot->Owner(), false);
        slot->Owner().SetActive(true);
    }
    slot->SetMarker(true);
}

void UI_MySquad::Drag() {
    const Vector3 at = DragPosition();
    // The copy that matches the type of the picked item is moved; the other stays hidden.
    if (chooseButtonType == W::Substutates && objectSubStuteItem != nullptr) objectSubStuteItem->GetTransform().SetPosition(at);
    if (chooseButtonType == W::Starting && objectStartingItem != nullptr) objectStartingItem->GetTransform().SetPosition(at);
    if (isMovedToOtherButton) {
        // While the finger stays on the same target nothing is redrawn, so the panel is not opened
        // again each frame.
        if (TargetStillUnder(touchCurrentPos)) return;
        // The old target gets its resting look before ClearTarget, which gives up the type and
        // number needed to find it.
        SetItemLook(MoveToButtonType, MoveToButtonNumber, false);
        ClearTarget();
        if (uiMySquadShowPlayerVS != nullptr) uiMySquadShowPlayerVS->Hide();
        // A new target is looked for on the next step of the drag, not in this one.
        return;
    }
    FindTarget(touchCurrentPos);
    if (isMovedToOtherButton) ShowPanel();
}

bool UI_MySquad::TargetStillUnder(Vector2 at) const {
    if (MoveToButtonType == W::Starting) return Slot(MoveToButtonNumber) != nullptr && Hits(Slot(MoveToButtonNumber)->bt_Choose, at);
    return BenchRow(MoveToButtonNumber) != nullptr && Hits(BenchRow(MoveToButtonNumber)->bt_Choose, at);
}

void UI_MySquad::FindTarget(Vector2 at) {
    for (int i = 0; i < CountryTeamProperties::StartingCount; ++i) {
        // The dragged slot cannot be its own target, though its button still lies where the drag
        // began.
        if (chooseButtonType == W::Starting && i == chooseButtonNumber) continue;
        if (Slot(i) != nullptr && Hits(Slot(i)->bt_Choose, at)) SetTarget(W::Starting, i);
    }
    // Bench rows count as targets for a dragged starter. A dragged substitute can be dropped on a
    // starting slot but not on another row.
    if (chooseButtonType == W::Starting) {
        for (int i = 0; i < UI_MySquad_SubstuteList::kSubstitutes; ++i)
            if (BenchRow(i) != nullptr && Hits(BenchRow(i)->bt_Choose, at)) SetTarget(W::Substutates, i);
    }
    // Marks the target; it is not the picked item, so SetItemLook leaves it visible.
    if (isMovedToOtherButton) SetItemLook(MoveToButtonType, MoveToButtonNumber, true);
}

void UI_MySquad::ShowPanel() {
    if (uiMySquadShowPlayerVS == nullptr) return;
    // The player id shown by an item; 0 stands for an item that is missing.
    const auto playerOf = [this](ChooseWhitchButton type, int index) {
        if (type == W::Starting) return Slot(index) != nullptr ? Slot(index)->PlayerID : 0;
        return BenchRow(index) != nullptr ? BenchRow(index)->ID : 0;
    };
    const bool onBench = MoveToButtonType == W::Substutates;
    // The panel gets the position of the target slot's button. A bench target, or a slot without a
    // button, gives the zero vector, and onBench tells the panel which case it has.
    const Vector3 place = onBench || Slot(MoveToButtonNumber) == nullptr || Slot(MoveToButtonNumber)->bt_Choose == nullptr
                              ? Vector3{}
                              : Slot(MoveToButtonNumber)->bt_Choose->GetTransform().Position();
    uiMySquadShowPlayerVS->Show(playerOf(chooseButtonType, chooseButtonNumber), playerOf(MoveToButtonType, MoveToButtonNumber),
                                onBench, place);
}

void UI_MySquad::TouchEnded(bool lifted) {
    // A touch that picked nothing has nothing to exchange or put back.
    if (!touchedButton) return;
    // The exchange needs a lifted finger and a target beneath it. A touch the platform cancelled
    // changes no player but still goes through the recovery below.
    if (lifted && isMovedToOtherButton) {
        ChangePlayer(chooseButtonType, chooseButtonNumber, MoveToButtonType, MoveToButtonNumber);
        if (uiMySquadShowPlayerVS != nullptr) uiMySquadShowPlayerVS->Hide();
    }
    // Runs after the exchange, so the items come back to rest with their new players, and while
    // the pick and the target are still known.
    RecoverPlayerInfo();
    touchedButton = false;
}

// Ends a touch on the display side: the travelling copies and the panel are hidden, and the picked
// item and the target go back to their resting looks. It does not touch the stored record.
void UI_MySquad::RecoverPlayerInfo() {
    if (objectSubStuteItem != nullptr) ScreenPattern::SetActiveWithChildren(objectSubStuteItem->Owner(), false);
    if (objectStartingItem != nullptr) ScreenPattern::SetActiveWithChildren(objectStartingItem->Owner(), false);
    if (uiMySquadShowPlayerVS != nullptr) uiMySquadShowPlayerVS->Hide();
    // A touch that ended before a drag began neither hid its item nor switched off the bench list,
    // so there is nothing to undo for it.
    if (isButtonMoving) {
        if (uiMySquadSubstuteList != nullptr) uiMySquadSubstuteList->EnableButtons();
        SetItemLook(chooseButtonType, chooseButtonNumber, false);
    }
    if (isMovedToOtherButton) SetItemLook(MoveToButtonType, MoveToButtonNumber, false);
}

// Tells whether an exchange must be refused because of a player sent off in the running match. The
// record's lists are indexed unchecked here, so ChangePlayer tests the ranges before it calls
// this.
bool UI_MySquad::BringsBackSentOff(const CountryTeamProperties& record, ChooseWhitchButton beginType, int beginIndex,
                                   ChooseWhitchButton endType, int endIndex) const {
    // Sendings-off bind during a match; when the screen was opened from elsewhere, nobody is held
    // back.
    if (whichCallMe != WhichCallMe::UI_GamePase) return false;
    const std::vector<int> sentOff = SentOffInTheMatch();
    const auto isSentOff = [&sentOff](int id) { return std::find(sentOff.begin(), sentOff.end(), id) != sentOff.end(); };
    // A bench player entering a slot: the one coming off the bench must not be sent off.
    if (beginType == W::Substutates && endType == W::Starting) {
        // Translates the row to its place in the record. A result of -1 means no such substitute,
        // and the answer below is then false.
        const int sub = uiMySquadSubstuteList != nullptr ? uiMySquadSubstuteList->RecordIndex(beginIndex) : -1;
        return sub >= 0 && isSentOff(record.teammatesSubstitutes[static_cast<size_t>(sub)]);
    }
    if (beginType == W::Starting && endType == W::Substutates) {
        const int sub = uiMySquadSubstuteList != nullptr ? uiMySquadSubstuteList->RecordIndex(endIndex) : -1;
        return sub >= 0 && isSentOff(record.teammatesSubstitutes[static_cast<size_t>(sub)]);
    }
    // Two starters swapping: a sent-off player would move to another slot.
    return isSentOff(record.teammatesStarting[static_cast<size_t>(beginIndex)]) ||
           isSentOff(record.teammatesStarting[static_cast<size_t>(endIndex)]);
}

// Exchanges two players in the stored record and on the screen. Each early return comes before the
// record is stored, so a refused exchange leaves the stored line-up as it was.
void UI_MySquad::ChangePlayer(ChooseWhitchButton beginType, int beginIndex, ChooseWhitchButton endType, int endIndex) {
    std::optional<CountryTeamProperties> record = MySquadRecord::Read();
    if (!record) return;
    // A starter dropped on the bench is the same exchange seen from the other side, so the call is
    // turned round once. Slot 3 dropped on row 2 becomes row 2 into slot 3, and the code below has
    // one mixed case to handle.
    if (beginType == W::Starting && endType == W::Substutates) {
        ChangePlayer(endType, endIndex, beginType, beginIndex);
        return;
    }
    const bool benchToSlot = beginType == W::Substutates && endType == W::Starting;
    const bool slotToSlot = beginType == W::Starting && endType == W::Starting;
    // Row to row is refused here, since it would not change the line-up.
    if (!benchToSlot && !slotToSlot) return;
    const int slotCount = static_cast<int>(record->teammatesStarting.size());
    // The end is a starting slot in both remaining cases, while the begin is one in a swap of two
    // starters. A begin on the bench is checked through its record index below.
    if (endIndex < 0 || endIndex >= slotCount || (slotToSlot && (beginIndex < 0 || beginIndex >= slotCount))) return;
    // The row number goes to the widgets and the translated index to the record; they must not be
    // mixed up. Without a bench list the index is -1, and the next line ends the exchange.
    const int sub = benchToSlot && uiMySquadSubstuteList != nullptr ? uiMySquadSubstuteList->RecordIndex(beginIndex) : -1;
    if (benchToSlot && (sub < 0 || sub >= static_cast<int>(record->teammatesSubstitutes.size()))) return;
    if (BringsBackSentOff(*record, beginType, beginIndex, endType, endIndex)) {
        engine::Log::Info("UI_MySquad: a player sent off in this match stays off; the line-up is unchanged");
        return;
    }
    auto& starting = record->teammatesStarting;
    if (slotToSlot) {
        std::swap(starting[static_cast<size_t>(beginIndex)], starting[static_cast<size_t>(endIndex)]);
        // Both slots are refreshed from the swapped array, so each shows the player it now holds.
        for (int slot : {beginIndex, endIndex})
            if (Slot(slot) != nullptr && uiMySquadStartingList != nullptr)
                Slot(slot)->UpdatePlayerInfo(starting[static_cast<size_t>(slot)], *uiMySquadStartingList);
    } else {
        // The substitute takes the slot and the starter takes the substitute's place in the
        // record, so neither list changes length.
        std::swap(record->teammatesSubstitutes[static_cast<size_t>(sub)], starting[static_cast<size_t>(endIndex)]);
        // A row that is found means the bench list is set, as BenchRow gets it from there, so the
        // list can be dereferenced.
        if (BenchRow(beginIndex) != nullptr)
            BenchRow(beginIndex)->UpdatePlayerInfo(record->teammatesSubstitutes[static_cast<size_t>(sub)],
                                                   *uiMySquadSubstuteList);
        if (Slot(endIndex) != nullptr && uiMySquadStartingList != nullptr)
            Slot(endIndex)->UpdatePlayerInfo(starting[static_cast<size_t>(endIndex)], *uiMySquadStartingList);
    }
    // The swap was made on a copy of the record. Without this store it would show on the screen
    // but be lost at the next read.
    MySquadRecord::Store(*record);
}
