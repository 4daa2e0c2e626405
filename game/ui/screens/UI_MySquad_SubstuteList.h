#pragma once
// My Squad's bench: the seven substitutes of the mode's current record, one row each, drawn
// through the screen's bench camera and scrolled by dragging while the screen's buttons are on.
// Shown, the rows are sorted by rating, best first (a selection sort: among equal ratings the
// first found goes up), and the rank table keeps for each shown row its index among the record's
// substitutes. The rows take no taps of the list's own: the screen drags them onto the pitch.

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/data/CountryTeamProperties.h"
#include "game/ui/framework/TopToDownList.h"

class UI_Mysquad_SubstuteItem;

class UI_MySquad_SubstuteList : public TopToDownList {
public:
    static constexpr const char* kItemTemplate = "UIPrefab/UI_MySquad_SubstitueteItem";
    static constexpr int kSubstitutes = 7;

    UI_MySquad_SubstuteList() : TopToDownList({.gate = true}) {}

    static TopToDownIteamPara Layout(engine::Camera* renderCamera);
    void Show(engine::Camera* renderCamera, const CountryTeamProperties& record);
    void SortSubstuteItem();
    // The bench row shown at a display position, or null.
    UI_Mysquad_SubstuteItem* Row(int position) const;
    // The record's substitute index of the row at a display position; -1 outside the rows.
    int RecordIndex(int position) const;

    // The position-group tag of a position code, read upper-cased as the ratings read it:
    // 0 attack (CF, ST, RF, LF, RW, LW), 2 defence (the centre-backs, full-backs and wing-backs),
    // 3 keeper (GK), 1 midfield for every other code, unknown ones included.
    static int GetStandIndex(std::string_view code);

    // Set on the template.
    std::vector<engine::TexturePtr> guiStandTag;
    std::vector<engine::TexturePtr> guiPlayerGrade;

    std::vector<int> uiMySquadSubstuteListRank;
};
