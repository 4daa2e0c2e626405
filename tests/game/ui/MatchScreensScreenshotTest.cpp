// The match's screens as the desktop backend draws them, on SDL's offscreen driver, against the
// pictures in references/: the pause and the rest layouts, the line-up card, the game-over
// statistics, the reward screen's coins and ranking panels, the prompt's two layouts and the HUD.
// The screens are filled as a match would fill them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GameOverPanels.h"
#include "game/ui/screens/UI_GameOver_ShowCoins.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_GameStart.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;

// Team numbers for the flags and names. Blue fills the left or own side of the screens and red the
// other.
constexpr int kBlue = 4;
constexpr int kRed = 9;

void Write(engine::TextLabel* label, const std::string& text) { label->SetText(text); }

void SetActive(engine::Object* object, bool active) { ScreenPattern::SetActiveWithChildren(*object, active); }

// The component is looked up on the root object the template gives, so T has to sit there. The
// result is null when the template yields no object.
template <class T>
T* Instantiate(const char* path) {
    engine::Object* root = engine::Templates::Instantiate(path);
    return root != nullptr ? root->Get<T>() : nullptr;
}

// Each case gets a window of its own size and a new main loop, then fills one screen by hand and
// compares a captured frame with the stored picture.
class MatchScreensScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        // The loop is built on the backend, so the backend comes first. The screens are registered
        // before a test instantiates them by path.
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        AddInterfaceCameras();
    }
    void TearDown() override {
        // The loop refers to the backend and has to go before it.
        loop.reset();
        desktop.reset();
        // The screen size is static and outlives the fixture, so it is set to 800 by 480 again for
        // whatever test runs next in the process.
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    // Two frames run first to let the screen settle, then the capture is requested and the third
    // frame is the one compared. A test may call this several times, changing the screen in
    // between, with a different shot name for each picture.
    void ExpectLooksAsItsReference(const char* shot) {
        for (int i = 1; i < 3; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        // When nothing was captured an empty image stands in, and the width check reports it
        // before any comparison. That check leaves only this helper, not the test that called it.
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(std::string("match-") + shot),
                                                kTolerance);
    }
    // The pause screen showing the score 2:1, in the pause layout or the rest layout, with the
    // buttons of the screens still to come hidden.
    static UI_GamePause& Pause(bool rest) {
        UI_GamePause& pause = *Instantiate<UI_GamePause>("UIPrefab/UI_GamePause");
        // Show picks the layout, so it runs before the labels are filled and before the switch to
        // the rest layout below.
        pause.Show({});
        pause.blueTeamFlag->SetTexture(TeamPictures::Flag(false, kBlue));
        pause.RedTeamFlag->SetTexture(TeamPictures::Flag(false, kRed));
        Write(pause.blueTeamName, TeamPictures::Name(false, kBlue));
        Write(pause.RedTeamName, TeamPictures::Name(false, kRed));
        Write(pause.blueTeamScore, "2");
        Write(pause.RedTeamScore, "1");
        // Without a match the screen shows the pause layout; a rest's is put up as its Show would.
        if (rest) {
            // The two layouts are separate objects on the same screen, so one is turned off as the
            // other is turned on.
            SetActive(pause.objectNormal, false);
            SetActive(pause.objectHalfTime, true);
            SetActive(&pause.bt_Squad_Rest->Owner(), false);
            Write(pause.textTimeHints, "Half Time Rest");
        }
        return pause;
    }

    // Members are destroyed in reverse order, which keeps the store alive until the loop and the
    // backend are gone.
    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
};

TEST_P(MatchScreensScreenshotTest, ThePauseLayout) {
    Pause(false);
    ExpectLooksAsItsReference("pause");
}

TEST_P(MatchScreensScreenshotTest, TheRestLayout) {
    Pause(true);
    ExpectLooksAsItsReference("rest");
}

TEST_P(MatchScreensScreenshotTest, TheLineUpCard) {
    UI_GameStart& card = *Instantiate<UI_GameStart>("UIPrefab/UI_GameStart");
    card.Show({});
    card.guiTeamFlag->SetTexture(TeamPictures::Flag(false, kBlue));
    Write(card.textTeamName, TeamPictures::Name(false, kBlue));
    Write(card.textTeamSquad, UI_GameStart::TeamSquad[11]);
    // The loops take their length from the screen's own label lists, so every label is filled
    // however many there are. Starters are numbered from 1.
    for (size_t i = 0; i < card.textStartingName.size(); ++i) {
        Write(card.textStartingName[i], "Starter Name " + std::to_string(i + 1));
        Write(card.textStartingNumber[i], std::to_string(i + 1));
    }
    for (size_t j = 0; j < card.textSubstituteName.size(); ++j) {
        Write(card.textSubstituteName[j], "Substitute " + std::to_string(j + 1));
        // Substitutes carry on from 12: j = 0 gives 12 and j = 1 gives 13.
        Write(card.textSubstituteNumber[j], std::to_string(j + 12));
    }
    ExpectLooksAsItsReference("lineup");
}

TEST_P(MatchScreensScreenshotTest, TheGameOverStatistics) {
    UI_GameOver& over = *Instantiate<UI_GameOver>("UIPrefab/UI_GameOver");
    over.Show({});
    // The next button is turned on by hand so that it is in the picture.
    SetActive(over.objectNextButton, true);
    over.guiBlueTeamFlag->SetTexture(TeamPictures::Flag(false, kBlue));
    over.guiRedTeamFlag->SetTexture(TeamPictures::Flag(false, kRed));
    Write(over.textBlueTeamName, TeamPictures::Name(false, kBlue));
    Write(over.textRedTeamName, TeamPictures::Name(false, kRed));
    Write(over.textBlueTeamScore, "3");
    Write(over.textRedTeamScore, "1");
    // One pair for each statistic, blue first and red second. The first pair repeats the 3:1
    // written as the score above.
    const std::array<std::array<int, 2>, 9> values = {
        {{3, 1}, {7, 4}, {63, 37}, {1, 2}, {6, 9}, {5, 3}, {2, 1}, {0, 0}, {81, 66}}};
    // The order has to follow the values above, since the two lists are joined by index alone:
    // values[2], 63 and 37, goes to Possession, and values[8], 81 and 66, to Passings. A new
    // statistic needs an entry at the same place in both.
    const std::array<UI_GameOver::Row*, 9> rows = {&over.Goal,    &over.ShootInTarget, &over.Possession,
                                                   &over.Bookings, &over.Fouls,        &over.Corners,
                                                   &over.Offsides, &over.GoalPersent,  &over.Passings};
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t side = 0; side < 2; ++side) Write((*rows[row])[side], std::to_string(values[row][side]));
    ExpectLooksAsItsReference("gameover");
}

// The reward screen's coins panel of a 3:1 home win, and the season's ranking panel.
TEST_P(MatchScreensScreenshotTest, TheRewardPanels) {
    // The balances are saved before the money display and the reward screen are made, so that
    // whatever these read on starting is already the figure for the picture.
    GameData::SaveMySumCoins(12570);
    GameData::SaveMySumPoints(35);
    Instantiate<UI_GameMoneyShow>("UIPrefab/UI_GameMoneyShow");
    UI_GameOver_ShowCoins& reward = *Instantiate<UI_GameOver_ShowCoins>("UIPrefab/UI_GameOver_ShowCoins");
    reward.Show({});
    UI_GameOver_GameCoins& coins = *reward.uiGameCoins;
    // The title and the home and away signs take their textures from the panel's own sets of
    // pictures. Entry 0 of HomeAway goes to the player's team and entry 1 to the opponent.
    coins.GameTitle->SetTexture(coins.WinLose[0]->Texture());
    coins.MyTeamHomeAway->SetTexture(coins.HomeAway[0]->Texture());
    coins.OppTeamHomeAway->SetTexture(coins.HomeAway[1]->Texture());
    coins.MyTeamFlag->SetTexture(TeamPictures::Flag(false, kBlue));
    coins.OppTeamFlag->SetTexture(TeamPictures::Flag(false, kRed));
    Write(coins.MyTeamName, TeamPictures::Name(false, kBlue));
    Write(coins.OppTeamName, TeamPictures::Name(false, kRed));
    Write(coins.MyTeamScore, "3");
    Write(coins.OppTeamScore, "1");
    // The coins a 3:1 win pays: 60 for the win and 5 for each of the two goals of margin.
    Write(coins.TotalEarned, "+70");
    ExpectLooksAsItsReference("reward-coins");

    // The coins panel is hidden before the ranking panel is shown, so the second picture holds one
    // panel only. Both pictures come from the same reward screen.
    SetActive(&coins.Owner(), false);
    UI_GameOver_ClubChampions& ranking = *reward.uiGameOverClubChampions;
    SetActive(&ranking.Owner(), true);
    Write(ranking.textRanking, "3");
    Write(ranking.textEarnedMoney, "+2000");
    Write(ranking.textEarnedPoints, "+10");
    ExpectLooksAsItsReference("reward-ranking");
}

TEST_P(MatchScreensScreenshotTest, ThePromptsTwoLayouts) {
    UI_GameWindow& prompt = *Instantiate<UI_GameWindow>("UIPrefab/UI_GameWindow");
    // The type is static and Show chooses the buttons by it, so it is set before each Show.
    // Calling Show again on the same prompt is enough to change from the yes and no pair to the
    // single middle button.
    UI_GameWindow::gameWindowType = GameWindowType::Quit_Match;
    prompt.Show({});
    ExpectLooksAsItsReference("prompt-yes-no");
    UI_GameWindow::gameWindowType = GameWindowType::FouledGameOver;
    prompt.Show({});
    ExpectLooksAsItsReference("prompt-middle");
    // The static type would carry over into later tests, so it is not left at the last one shown
    // here.
    UI_GameWindow::gameWindowType = GameWindowType::Delete_Club;
}

// The HUD in the second half's stoppage, as its labels read then.
TEST_P(MatchScreensScreenshotTest, TheHud) {
    UI_PlayingUI& hud = *Instantiate<UI_PlayingUI>("UIPrefab/UI_PlayingUI");
    hud.Show({});
    Write(hud.text_leftTeamName, TeamPictures::Name(false, kBlue));
    Write(hud.text_rightTeamName, TeamPictures::Name(false, kRed));
    Write(hud.text_TeamScore, "2 vs 1");
    Write(hud.text_GameSumeTime, "90:0");
    Write(hud.text_gameSumTime_After2, "0");
    // The added time is switched on through the HUD's own method, and its label is then given the
    // text for the picture.
    hud.SetShowAddTime(true);
    Write(hud.text_gameAddTime, "+2");
    ExpectLooksAsItsReference("hud");
}

// Every test above runs once for each entry of kSizes, and its pictures are named by that size
// too, so a new size needs its own set of references.
INSTANTIATE_TEST_SUITE_P(Sizes, MatchScreensScreenshotTest, kSizes, SizeName);

}  // namespace
