/*
 * Draws the knockout bracket by comparing the stored rounds with one another. Fill reads the stage
 * and, for each of four rounds, calls either its Show or its Hide method. A Show method loads its
 * own round and, after the round of 16, also the round before, since the winners' lines come from
 * matching the two lists. The lists are shared in GameData, and their order carries the pairing:
 * countries 2k and 2k + 1 of one round play for place k of the next.
 */
#include "game/ui/screens/UI_GroupStageAll.h"

#include <span>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ResourcesName.h"
#include "game/ui/screens/CompetitionTeams.h"
#include "game/ui/screens/ScreenFocusControllers.h"

using M = UI_Manage_Message;

namespace {

constexpr const char* kScreen = "UI_GroupStageAll";

// Null past the end of the list; the callers' helpers accept a missing texture.
engine::ScreenTexture* At(const UI_GroupStageAll::Textures& textures, size_t index) {
    return index < textures.size() ? textures[index] : nullptr;
}

void SetActive(engine::ScreenTexture* texture, bool active) {
    if (texture != nullptr) texture->Owner().SetActive(active);
}

void SetActive(const UI_GroupStageAll::Textures& textures, bool active) {
    for (engine::ScreenTexture* texture : textures) SetActive(texture, active);
}

// The round's flags from its stored list.
void ShowFlags(const UI_GroupStageAll::Textures& flags, std::span<const int> round) {
    for (size_t i = 0; i < round.size(); ++i) CompetitionTeams::ShowCountry(round[i], At(flags, i), nullptr, kScreen);
}

// One line for each match k of the round before: line 2k when its country 2k went through.
void ShowWinnersLines(const UI_GroupStageAll::Textures& linesBefore, std::span<const int> before, std::span<const int> round) {
    for (size_t k = 0; k < round.size(); ++k) {
        const bool firstWent = before[2 * k] == round[k];
        SetActive(At(linesBefore, 2 * k), firstWent);
        SetActive(At(linesBefore, 2 * k + 1), !firstWent);
    }
}

// The check comes before the table lookup, so a number that is no team leaves the label as it was.
void ShowCode(engine::TextLabel* label, int country) {
    if (CompetitionTeams::IsTeam(country, kScreen))
        CompetitionTeams::SetText(label, ResourcesName::CountryNameShortening[static_cast<size_t>(country)]);
}

}  // namespace

void UI_GroupStageAll::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); },
         [] {
             // Read when the button is pressed, not when the screen is created, so the target
             // follows the current stage.
             const bool inGroups = GameData::ReadWorldCupCountryCurrentProgress() == Progress_32;
             ScreenButtons::Request(M::UMM_Hide_GroupStageAll, inGroups ? M::UMM_Show_GroupStage : M::UMM_Show_UIMainMenu);
         }},
        ScreenButtons::Leads(bt_Next, M::UMM_Hide_GroupStageAll, M::UMM_Show_UIChooseKits),
    };
}

InputJoystickController* UI_GroupStageAll::Controller() const { return uiGroupStageAllIJC; }

void UI_GroupStageAll::Fill(const UIShowArguments&) {
    const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
    // Stages outside this range return before any element is touched.
    if (stage < Progress_32 || stage > Progress_2) return;
    // The comparisons rely on the stage values rising from Progress_32 to Progress_2. At
    // Progress_8, for example, the rounds of 16 and 8 are shown while 4 and 2 are hidden.
    stage >= Progress_16 ? ShowStage16() : HideStage16();
    stage >= Progress_8 ? ShowStage8() : HideStage8();
    stage >= Progress_4 ? ShowStage4() : HideStage4();
    stage >= Progress_2 ? ShowStage2() : HideStage2();
}

void UI_GroupStageAll::ShowStage16() {
    GameData::ReadWorldCupCountryGroup16();
    ShowFlags(groupstage16Flag, GameData::world_cup_group_16);
}

// Loads the round of 16 as well, so the lines do not depend on ShowStage16 having run before.
void UI_GroupStageAll::ShowStage8() {
    GameData::ReadWorldCupCountryGroup16();
    GameData::ReadWorldCupCountryGroup8();
    ShowFlags(groupstage8Flag, GameData::world_cup_group_8);
    ShowWinnersLines(groupstage16BordLine, GameData::world_cup_group_16, GameData::world_cup_group_8);
}

void UI_GroupStageAll::ShowStage4() {
    GameData::ReadWorldCupCountryGroup8();
    GameData::ReadWorldCupCountryGroup4();
    ShowFlags(groupstage4Flag, GameData::world_cup_group_4);
    ShowWinnersLines(groupstage8BordLine, GameData::world_cup_group_8, GameData::world_cup_group_4);
}

void UI_GroupStageAll::ShowStage2() {
    GameData::ReadWorldCupCountryGroup4();
    GameData::ReadWorldCupCountryGroup2();
    // The two finalists fill both the bracket's last flags and the pair at the top: entry 0 on the
    // left, entry 1 on the right.
    const auto& final = GameData::world_cup_group_2;
    ShowFlags(groupstage2Flag, final);
    ShowWinnersLines(groupstage4BordLine, GameData::world_cup_group_4, final);
    CompetitionTeams::ShowCountry(final[0], UpLeftTeamFlag, nullptr, kScreen);
    CompetitionTeams::ShowCountry(final[1], UpRightTeamFlag, nullptr, kScreen);
    ShowCode(UpLeftTeamName, final[0]);
    ShowCode(UpRightTeamName, final[1]);
    SetActive(guiVS, true);
}

void UI_GroupStageAll::HideStage16() { SetActive(groupstage16Flag, false); }

// The lines of the round of 16 go with these flags, because they tell who reached this round,
// which is not yet known.
void UI_GroupStageAll::HideStage8() {
    SetActive(groupstage8Flag, false);
    SetActive(groupstage16BordLine, false);
}

void UI_GroupStageAll::HideStage4() {
    SetActive(groupstage4Flag, false);
    SetActive(groupstage8BordLine, false);
}

// Besides the last flags and the semi-final lines, the whole top pair is hidden, including the
// versus mark.
void UI_GroupStageAll::HideStage2() {
    SetActive(groupstage2Flag, false);
    SetActive(groupstage4BordLine, false);
    SetActive(UpLeftTeamFlag, false);
    SetActive(UpRightTeamFlag, false);
    if (UpLeftTeamName != nullptr) UpLeftTeamName->Owner().SetActive(false);
    if (UpRightTeamName != nullptr) UpRightTeamName->Owner().SetActive(false);
    SetActive(guiVS, false);
}
