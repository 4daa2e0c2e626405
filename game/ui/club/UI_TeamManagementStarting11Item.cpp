/*
 * Fills and draws one row of a player list. UpdatePlayerInfo looks the player up, works out his
 * rating and writes the black labels, then copies their text to the white ones so both sets read
 * the same. Redraw decides from the row's flags which set is seen. CopyTextsFrom takes over
 * another row's texts but leaves this row's PlayerID, score and pictures as they were.
 */
#include "game/ui/club/UI_TeamManagementStarting11Item.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MySquadPictures.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

namespace {

void SetActive(engine::Object* object, bool active) {
    // Objects and labels come from the template and may be unset; a null one is skipped.
    if (object != nullptr) object->SetActive(active);
}

void SetActive(engine::TextLabel* label, bool active) {
    if (label != nullptr) label->Owner().SetActive(active);
}

std::string TextOf(const engine::TextLabel* label) { return label != nullptr ? label->Text() : std::string(); }

}  // namespace

void UI_TeamManagementStarting11Item::UpdatePlayerInfo(int ID, const std::vector<engine::TexturePtr>& playerTag,
                                                       const std::vector<engine::TexturePtr>& playerGrade) {
    PlayerID = ID;
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(ID);
    // A player without a club gains record is rated with default gains.
    const PlayerAddProperties gains = ReadTeamAndPlayerData::GetClubPlayerAddData(ID).value_or(PlayerAddProperties{});
    // An unknown ID, or a player without a code, gives an empty code, which still goes through the
    // tag lookup below.
    const std::string stand = base ? base->stand.value_or(std::string()) : std::string();
    score = base ? gains.GetPlayerScore(*base) : 0;
    ScreenPattern::Write(textNameBlack, base ? base->name.value_or(std::string()) : std::string());
    ScreenPattern::Write(textStandBlack, stand);
    ScreenPattern::Write(textScoreBlack, std::to_string(score));
    // The white labels are read back from the black ones, so the black labels must be written
    // first.
    ScreenPattern::Write(textNameWhite, TextOf(textNameBlack));
    ScreenPattern::Write(textStandWhite, TextOf(textStandBlack));
    ScreenPattern::Write(textScoreWhite, TextOf(textScoreBlack));
    if (guiStandTag != nullptr)
        guiStandTag->SetTexture(MySquadPictures::Pick(playerTag, UI_MySquad_SubstuteList::GetStandIndex(stand), "playerTag"));
    if (textureGradeBack != nullptr)
        textureGradeBack->SetTexture(MySquadPictures::Pick(playerGrade, base ? base->grade : 0, "playerGrade"));
}

void UI_TeamManagementStarting11Item::Redraw() {
    // This turns on the stripe, both label sets and the chosen mark at once, so it has to come
    // before the lines that hide some of them.
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    if (!showBackground) SetActive(objectBlackBack, false);
    for (engine::TextLabel* white : {textNameWhite, textScoreWhite, textStandWhite}) SetActive(white, !showObjectChoosed);
    for (engine::TextLabel* black : {textNameBlack, textScoreBlack, textStandBlack}) SetActive(black, showObjectChoosed);
    SetActive(objectChoosed, showObjectChoosed);
}

// showObjectChoosed stays as it is, so the next Redraw takes the mark away again unless the row is
// chosen.
void UI_TeamManagementStarting11Item::ShowHover() const { SetActive(objectChoosed, true); }

void UI_TeamManagementStarting11Item::CopyTextsFrom(const UI_TeamManagementStarting11Item& row) {
    ScreenPattern::Write(textNameBlack, TextOf(row.textNameBlack));
    ScreenPattern::Write(textScoreBlack, TextOf(row.textScoreBlack));
    ScreenPattern::Write(textStandBlack, TextOf(row.textStandBlack));
    ScreenPattern::Write(textNameWhite, TextOf(textNameBlack));
    ScreenPattern::Write(textScoreWhite, TextOf(textScoreBlack));
    ScreenPattern::Write(textStandWhite, TextOf(textStandBlack));
}

void UI_TeamManagementRemain11Item::Redraw() {
    // The base step switches all children on, the release button included, so hiding the button
    // has to follow it.
    UI_TeamManagementStarting11Item::Redraw();
    if (!showDelete) SetActive(objectDelete, false);
}
