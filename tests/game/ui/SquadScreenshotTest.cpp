// The squad screens as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: My Squad with its bench, My Squad with the formation chooser open,
// and Team Management with its three lists.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/GameData.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "tests/game/ui/ScreenScreenshotFixture.h"
#include "tests/game/ui/SquadFixture.h"

namespace {

using namespace uishot;

class SquadScreenshotTest : public ScreenScreenshotTest {
protected:
    void SetUp() override {
        ScreenScreenshotTest::SetUp();
        GameData::SaveMyClubTeamNumber(9);
        GameData::SaveTransferFreeRefreshLeftClubNumber(0);
        squadtest::StoreSquad(GM_Club);
    }

    void Expect(const char* name, const char* templatePath, const std::function<void(engine::Object&)>& after = {}) {
        UI_MySquad::whichCallMe = WhichCallMe::UI_ChooseKits;
        UIShowArguments arguments;
        arguments.renderCamera = listCamera;
        Draw(name, templatePath, arguments, after);
    }
};

TEST_P(SquadScreenshotTest, MySquad) { Expect("my-squad", "UIPrefab/UI_MySquad"); }

TEST_P(SquadScreenshotTest, MySquadWithTheFormationChooser) {
    Expect("my-squad-chooser", "UIPrefab/UI_MySquad", [](engine::Object& root) {
        UI_MySquad& screen = *root.Get<UI_MySquad>();
        screen.DisableButtons();
        screen.uiMySquadChooseSquad->Show(&screen);
    });
}

TEST_P(SquadScreenshotTest, TeamManagement) { Expect("team-management", "UIPrefab/UI_TeamManagement"); }

INSTANTIATE_TEST_SUITE_P(Sizes, SquadScreenshotTest, kSizes, SizeName);

}  // namespace
