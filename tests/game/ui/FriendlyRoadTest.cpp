// A friendly from the main menu to the kick-off, headless, with taps on buttons found by their
// element paths: Friendly, the quick-play selection with a seeded random pair, the right side's
// grid (a touch that moves 2 % does not pick, a tap on cell 5 does), Next, the kit screen with the
// user's kit 2 brought forward, Next, My Squad with two starters swapped by a drag, Next,
// "GameLoading" and the match built with those clubs, the home side kicking off, the stored kits
// worn, the swapped starters in each other's places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshVisual.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/ResourcesName.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseKits.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "game/ui/screens/UI_SelectTeamsList.h"
#include "tests/game/ui/ChoosersOwnTemplates.h"
#include "tests/game/ui/GameDriver.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;

// Frames run after a tap that changes the screen, before the next screen is looked at.
constexpr int kCurtainFrames = 100;
constexpr int kSeed = 2026;

// Drives the shell through scripted touches. The constructor sets the fixed step, host answers and
// templates before the test loads its first scene.
class FriendlyRoadTest : public ShellTest {
protected:
    FriendlyRoadTest() : ShellTest(1.0f / 60.0f) {
        engine::Time::SetFixedStep(0.02f);
        host.Answers() = engine::HostAnswers::WithoutActivity();
        choosers::UseTheChoosersOwnTemplates();
    }
    // The time scale is global and outlives the test, so it is put back to 1 for the next one.
    ~FriendlyRoadTest() override { engine::Time::SetScale(1.0f); }

    // Looks at the latest request only, so it tells which screen was last asked for, not that its
    // transition has ended. The test must have set screens before calling it.
    bool Showing(M show) const {
        return !screens->requests.empty() && screens->requests.back().second == show;
    }
    // Reads the kit from the material of member 1, so the team needs at least two members with
    // built bodies. A jacket with no texture gives an empty string, which fails the path
    // comparison.
    static std::string JacketOf(const SoccerTeam& team) {
        const engine::Object* jacket = team.GetMembers()[1]->Body()->jacket;
        const engine::TexturePtr& texture = jacket->Get<engine::MeshVisual>()->GetMaterial().mainTexture;
        return texture != nullptr ? texture->Path() : "";
    }

    engine::physics::PhysicsModule physics;
    GameDriver driver{backend.ScriptedInput(), loop};
    UI_Manage* screens = nullptr;
};

TEST_F(FriendlyRoadTest, FromTheSelectionToTheKickOffWithTheChosenClubsAndKits) {
    engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
    Frames(300);  // the first start, "GameLoading" and the menus with the main menu
    screens = UI_Manage::GetInstance();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(GameDriver::Element("UI_MainMenu"), nullptr) << "the menus are up";

    // Both generators start from the same seed, so the local one foretells the pair the selection
    // will draw: the first value is the left club, the second the right. An extra draw in between,
    // or a swap of these two lines, would break the match.
    engine::Random::Platform().Reseed(kSeed);
    engine::Random draws(kSeed);
    const int left = draws.Range(0, 32);
    const int right = draws.Range(0, 32);
    ASSERT_TRUE(driver.Tap("UI_MainMenu/bt_Friendiy"));
    EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), GM_QuickPlay);
    Frames(kCurtainFrames);
    UI_SelectTeams* selection = UI_SelectTeams::GetInstance();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->uiLeftTeamList->listItemPara.currentShowNumber, left);
    EXPECT_EQ(selection->uiRightTeamList->listItemPara.currentShowNumber, right);

    ASSERT_TRUE(driver.Tap("UI_SelectTeams/bt_ChooseRightTeam"));
    Frames(kCurtainFrames);
    ASSERT_TRUE(Showing(M::UMM_Show_UIChooseSelectRightTeamAll));
    UI_ChooseClubOrCountryAll* grid = UI_ChooseClubOrCountryAll::GetInstance();
    ASSERT_NE(grid, nullptr);
    const MyButton* cell5 = grid->uiClubOrCountryItemList->items[5]->bt_Choose;
    ASSERT_TRUE(GameDriver::Tappable(&cell5->Owner()));
    const engine::Vector2 at = GameDriver::CentreOf(cell5->Owner());
    // Two per cent of a width of 800 is 16 pixels, all of it sideways.
    Touch(at, {at.x + 0.02f * 800.0f, at.y});
    Frames(2);
    EXPECT_TRUE(Showing(M::UMM_Show_UIChooseSelectRightTeamAll)) << "a touch moved 2 % picks nothing";
    // The centre is measured again in case the first touch shifted the grid.
    const engine::Vector2 still = GameDriver::CentreOf(cell5->Owner());
    Touch(still, still);
    Frames(kCurtainFrames);
    ASSERT_TRUE(Showing(M::UMM_Show_SelectTeams));
    // Fetched again rather than reusing the earlier pointer, as the selection was left and shown
    // anew in between.
    selection = UI_SelectTeams::GetInstance();
    EXPECT_EQ(selection->uiLeftTeamList->listItemPara.currentShowNumber, left) << "the left kept";
    EXPECT_EQ(selection->uiRightTeamList->listItemPara.currentShowNumber, 5);

    ASSERT_TRUE(driver.Tap("UI_SelectTeams/bt_Next"));
    // Next stores the left list's club as the user's and the right list's as the opponent's, and
    // the user's team record carries the same number as its ID.
    EXPECT_EQ(GameData::ReadQuickPlayMyTeamNumber(), left);
    EXPECT_EQ(GameData::ReadQuickPlayOppsTeamNumber(), 5);
    const auto record = ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->ID, left);
    Frames(kCurtainFrames);

    ASSERT_TRUE(Showing(M::UMM_Show_UIChooseKits));
    UI_ChooseKits* kits = UI_ChooseKits::GetInstance();
    ASSERT_NE(kits, nullptr);
    // The test reads who is at home instead of fixing it, so the later checks cover both cases.
    // With home false, club 5 stands on the left and the user's club on the right.
    const bool home = GameData::ReadQuickPlayModeServe();
    EXPECT_EQ(GameData::ReadIsMyTeamServe(), home);
    EXPECT_EQ(kits->leftTeamNumber, home ? left : 5) << "the home side on the left";
    // The arrow has to be the one on the user's side. One tap moves that side from kit 1 to kit 2,
    // while the opponent stays on kit 1, as the two saved numbers below confirm.
    ASSERT_TRUE(driver.Tap(home ? "UI_ChooseKits/bt_LeftRight" : "UI_ChooseKits/bt_RightRight"));
    Frames(60);
    GameData::SaveTutorialMySquadHasShown(true);  // My Squad's own hints are tested with the screen
    ASSERT_TRUE(driver.Tap("UI_ChooseKits/bt_Next"));
    EXPECT_EQ(GameData::ReadQuick_PlayerMyTeamClothesNumber(), 2);
    EXPECT_EQ(GameData::ReadQuick_PlayerOppsTeamClothesNumber(), 1);
    Frames(kCurtainFrames);

    ASSERT_TRUE(Showing(M::UMM_Show_MySquad));
    // Slot 2 held, dragged onto slot 9 and let go there: the two starters swap.
    const std::vector<int> before = ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData()->teammatesStarting;
    UI_MySquad_StartingList& slots = *UI_MySquad::GetInstance()->uiMySquadStartingList;
    // Both centres are read before the touch begins, so nothing the drag moves can alter the
    // target.
    const engine::Vector2 from = GameDriver::CentreOf(slots.UI_MySquadStartingList[2]->bt_Choose->Owner());
    const engine::Vector2 onto = GameDriver::CentreOf(slots.UI_MySquadStartingList[9]->bt_Choose->Owner());
    // The touch rests on slot 2 first and only then goes to slot 9, in one jump. The repeated
    // Moved steps keep it there before it is let go.
    driver.Hold(from, 20);
    for (int i = 0; i < 3; ++i) driver.Step(engine::TouchPhase::Moved, onto);
    driver.Step(engine::TouchPhase::Ended, onto);
    Frames(2);
    const std::vector<int> starting = ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData()->teammatesStarting;
    // Equal sizes show that the drag neither added nor dropped a starter, and guard the indexing
    // below.
    ASSERT_EQ(starting.size(), before.size());
    // With player 14 in slot 2 and player 31 in slot 9 before, slot 2 must now hold 31 and slot 9
    // must hold 14.
    EXPECT_EQ(starting[2], before[9]);
    EXPECT_EQ(starting[9], before[2]);
    ASSERT_TRUE(driver.Tap("UI_MySquad/bt_Next"));
    EXPECT_TRUE(Showing(M::UMM_Loading_GameLoadingScene));
    SoccerPitch* pitch = nullptr;
    // Goes one frame at a time and stops as soon as the pitch exists, so the checks below see the
    // match close to its start. After 600 frames without one, the assertion fails.
    for (int frame = 0; frame < 600 && pitch == nullptr; ++frame) {
        Frames(1);
        pitch = SoccerPitch::GetInstance();
    }
    ASSERT_NE(pitch, nullptr) << "the match scene was built";
    const SoccerPitchData& match = pitch->m_dSoccerPitchData;
    // The user's club plays as the blue team whether at home or away, so blue kicks off when home
    // is true and red when it is false.
    EXPECT_EQ(match.m_pServeTeam, home ? pitch->GetBlueTeam() : pitch->GetRedTeam()) << "the home side kicks off";
    const std::vector<MyPlayerBase*>& blue = pitch->GetBlueTeam()->GetMembers();
    // Members stand in the order of the starting slots, so blue[2] must carry the player who held
    // slot 9 before the drag.
    EXPECT_EQ(blue[2]->m_dMyPlayerBaseData.m_PlayerInfo.playerID, before[9]) << "the swap made on My Squad plays";
    EXPECT_EQ(blue[9]->m_dMyPlayerBaseData.m_PlayerInfo.playerID, before[2]);
    const std::string folder = ResourcesName::ClubTextureDir;
    // A jacket's path is the folder, the club's name and the kit number: the user's club ends in 2
    // and club 5 ends in 1, matching the kits saved earlier.
    EXPECT_EQ(JacketOf(*pitch->GetBlueTeam()), folder + ResourcesName::ClubFlagString[static_cast<size_t>(left)] + "2");
    EXPECT_EQ(JacketOf(*pitch->GetRedTeam()), folder + ResourcesName::ClubFlagString[5] + "1");
}

}  // namespace
