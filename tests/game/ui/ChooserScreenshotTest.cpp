// The team choosers as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: the low club chooser (also on a 640 x 360 screen), the high country
// chooser with its kits, the all-teams grid, the quick-play selection and the kit screen of a
// friendly.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "tests/game/ui/ScreenScreenshotFixture.h"

namespace {

using namespace uishot;
using Kind = ChooseClubOrConutry;

struct Shot {
    const char* name;
    const char* templatePath;
    Kind kind = Kind::ChooseClubOrCountry_ChooseClub;
    std::function<void()> store = [] {};
};

class ChooserScreenshotTest : public ScreenScreenshotTest {
protected:
    void SetUp() override {
        ScreenScreenshotTest::SetUp();
        GameData::SaveShouldShowHintsAtChooseChountry(false);
        UI_ChooseClubOrCountryList::CurrentShowNumber = 6;
        UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = 6;
        engine::Random::Platform().Reseed(5);
    }

    void Expect(const Shot& shot) {
        shot.store();
        UIShowArguments arguments;
        arguments.chooserKind = shot.kind;
        arguments.renderCamera = listCamera;
        Draw(shot.name, shot.templatePath, arguments);
    }
};

const Shot kLowClubChooser{"chooser-club-low", "UIPrefab/UI_ChooseClubOrCountry"};

TEST_P(ChooserScreenshotTest, TheLowClubChooser) { Expect(kLowClubChooser); }

TEST_P(ChooserScreenshotTest, TheHighCountryChooser) {
    Expect({"chooser-country-high", "UIPrefab/UI_ChooseClubOrCountry_HighLevel", Kind::ChooseClubOrCountry_ChooseCountry});
}

TEST_P(ChooserScreenshotTest, TheAllClubsGrid) { Expect({"all-teams-grid", "UIPrefab/UI_ChooseClubOrCountryAll"}); }

TEST_P(ChooserScreenshotTest, TheQuickPlaySelection) {
    Expect({"quick-play-selection", "UIPrefab/UI_SelectTeams", Kind::ChooseClubOrCountry_ChooseClub, [] {
                UI_SelectTeams::shouldRangeNumber = false;
                UI_SelectTeams::leftTeamShowNumber = 4;
                UI_SelectTeams::rightTeamShowNumber = 21;
                GameData::SaveQuickPlayGameTime(3);
            }});
}

TEST_P(ChooserScreenshotTest, TheKitScreenOfAFriendly) {
    Expect({"kit-selection", "UIPrefab/UI_ChooseKits", Kind::ChooseClubOrCountry_ChooseClub, [] {
                GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
                GameData::SaveQuickPlayMyTeamNumber(4);
                GameData::SaveQucikPlayeOppsTeamNumber(21);
            }});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChooserScreenshotTest, kSizes, SizeName);

// The low chooser is the one a small screen gets.
class SmallScreenChooserScreenshotTest : public ChooserScreenshotTest {};

TEST_P(SmallScreenChooserScreenshotTest, TheLowClubChooser) { Expect(kLowClubChooser); }

INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenChooserScreenshotTest, ::testing::Values(ScreenSizeCase{640, 360}), SizeName);

}  // namespace
