// The My Squad screen: the position-group tags of the bench rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/ui/screens/UI_MySquad_SubstuteList.h"

namespace {

TEST(MySquadTags, PositionCodesGiveTheirGroupReadUpperCased) {
    const std::pair<const char*, int> cases[] = {
        {"CF", 0}, {"ST", 0}, {"lf", 0}, {"RF", 0}, {"RW", 0}, {"LW", 0}, {"LWB", 2}, {"rcb", 2},
        {"CB", 2}, {"GK", 3}, {"gk", 3}, {"CAM", 1}, {"CDM", 1}, {"LM", 1}, {"XX", 1}, {"", 1},
    };
    for (const auto& [code, group] : cases) EXPECT_EQ(UI_MySquad_SubstuteList::GetStandIndex(code), group) << code;
}

}  // namespace
