/*
 * Builds the bench from a record's substitutes and keeps the link from each shown row back to the
 * record. Show creates the rows, fills them in record order, sorts them by rating and then places
 * and stripes them. After that a display position leads to a row through Row and to the record
 * through RecordIndex.
 */
#include "game/ui/screens/UI_MySquad_SubstuteList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "game/ui/framework/RankedRows.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"

TopToDownIteamPara UI_MySquad_SubstuteList::Layout(engine::Camera* renderCamera) {
    // Rows run down from y 0.814 in steps of 0.176. MaxY comes to 1.056 - 0.818 = 0.238, from the
    // six gaps between seven rows.
    return {
        .camNormalizedViewPortRect = {0.6688f, 0.2f, 0.271f, 0.48f},
        .ItemNumber = kSubstitutes,
        .renderCamera = renderCamera,
        .YSpacing = -0.176f,
        .StartPostion = {0.0f, 0.814f},
        .MoveSpeed = 4.0f,
        .MaxY = 0.176f * 6 - 0.818f,
    };
}

void UI_MySquad_SubstuteList::Show(engine::Camera* renderCamera, const CountryTeamProperties& record) {
    TakeLayout(Layout(renderCamera));
    CreateItems(kItemTemplate, kSubstitutes);
    for (int i = 0; i < kSubstitutes; ++i) {
        UI_Mysquad_SubstuteItem* row = Row(i);
        if (row != nullptr && i < static_cast<int>(record.teammatesSubstitutes.size()))
            row->UpdatePlayerInfo(record.teammatesSubstitutes[static_cast<size_t>(i)], *this);
    }
    // Needs the scores written by the loop above, and goes before placing and striping, which work
    // on display positions.
    SortSubstuteItem();
    PlaceInColumn();
    for (int i = 0; i < kSubstitutes; ++i) {
        UI_Mysquad_SubstuteItem* row = Row(i);
        if (row == nullptr) continue;
        row->showBackground = i % 2 == 1;
        row->ShowRow();
    }
}

void UI_MySquad_SubstuteList::SortSubstuteItem() {
    uiMySquadSubstuteListRank.resize(items.size());
    // Starts from rank i for row i, which holds only while the rows are in record order; run again
    // on sorted rows, it would lose the link to the record. Ratings 60, 75, 70 end as ranks 1, 2,
    // 0.
    for (size_t i = 0; i < items.size(); ++i) uiMySquadSubstuteListRank[i] = static_cast<int>(i);
    SortRowsByScore(items, uiMySquadSubstuteListRank, [this](int i) { return Row(i) != nullptr ? Row(i)->score : 0; });
}

UI_Mysquad_SubstuteItem* UI_MySquad_SubstuteList::Row(int position) const {
    if (position < 0 || position >= static_cast<int>(items.size())) return nullptr;
    // Gives null for an empty entry and for an item of another type, so callers test the result.
    return dynamic_cast<UI_Mysquad_SubstuteItem*>(items[static_cast<size_t>(position)]);
}

int UI_MySquad_SubstuteList::RecordIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(uiMySquadSubstuteListRank.size())) return -1;
    return uiMySquadSubstuteListRank[static_cast<size_t>(position)];
}

int UI_MySquad_SubstuteList::GetStandIndex(std::string_view code) {
    static constexpr std::array<std::string_view, 6> kAttack = {"CF", "ST", "RF", "LF", "RW", "LW"};
    static constexpr std::array<std::string_view, 7> kDefence = {"RCB", "LCB", "CB", "LB", "RB", "LWB", "RWB"};
    std::string upper(code);
    // The unsigned char parameter matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto in = [&upper](const auto& codes) { return std::find(codes.begin(), codes.end(), upper) != codes.end(); };
    if (in(kAttack)) return 0;
    if (in(kDefence)) return 2;
    if (upper == "GK") return 3;
    // "lwb" becomes LWB and gives 2; "CM" is in neither table and ends here.
    return 1;
}
