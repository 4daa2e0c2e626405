// The squad screens as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: My Squad with its bench, My Squad with the formation chooser open,
// and Team Management with its three lists; the players have names as long as the shipped data's
// (up to 20 letters), so that the pictures show how names fit.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>

#include "engine/json/Json.h"
#include "game/data/ReadTeamAndPlayerData.h"

#include "game/data/GameData.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "tests/game/ui/ScreenScreenshotFixture.h"
#include "tests/game/ui/SquadFixture.h"

namespace {

using namespace uishot;

// Names of the shipped data's lengths, the longest first.
constexpr const char* kNames[] = {"Steinouv Stadouveind", "Holoum Deirin", "Last Birom", "Stadeis Stireigous", "Nase Hagasei",
                                  "Ru Zanum", "Kragind Druneivoust", "Vis Gikur", "Heine Krarugour", "Peir Vrutevi",
                                  "Makoul Sinoub"};

void GiveTheSquadShippedNames() {
    const int last = squadtest::kFirstOther + squadtest::kOthers;
    for (int id = 1; id < last; ++id) {
        std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id);
        if (!player) continue;
        player->name = kNames[static_cast<size_t>(id) % std::size(kNames)];
        GameData::SavePlayersInitialData(id, engine::json::Write(*player));
    }
}

class SquadScreenshotTest : public ScreenScreenshotTest {
protected:
    void SetUp() override {
        ScreenScreenshotTest::SetUp();
        GameData::SaveMyClubTeamNumber(9);
        GameData::SaveTransferFreeRefreshLeftClubNumber(0);
        squadtest::StoreSquad(GM_Club);
        GiveTheSquadShippedNames();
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
