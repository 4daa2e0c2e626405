// The 29 screen creators on fixture templates: building, showing, hiding and destroying their
// screens, what they hand them, and their extra calls.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"
#include "tests/game/ui/FixtureScreens.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

// Drives the shell's screen creators against fixture screens that record the calls they receive.
// SetUp launches the shell first, since the tests reach the creators through their GetInstance,
// and then empties the call record so that a test reads only what it caused itself. One test takes
// a table of creators through the same cycle of showing and hiding; the others look at single
// creators for calls without a screen, calls passed on, state kept, failed builds and unloaded
// pictures. Creators are used through their own type or as UI_ScreenCreator.
class CreatorTest : public ShellTest {
protected:
    void SetUp() override {
        Launch();
        // Taking the calls also clears them, so whatever the launch recorded cannot turn up in a
        // test's first comparison.
        FixtureScreens::TakeCalls();
    }

    // A member, so it is constructed before SetUp runs and is already there when the shell
    // launches.
    FixtureScreens fixtures;
};

// Every creator of the shell, with its template and what it does.
struct CreatorCase {
    // A function and not an instance: the table is built once, while the creator is looked up
    // afresh in the test that uses it, after that test's launch.
    UI_ScreenCreator* (*creator)();
    std::string_view path;
    // What the screen's Show is handed: Nothing means a null creator, Creator the creator with a
    // null camera, CreatorAndCamera both.
    ScreenGets gets;
    // Whether the creator's own object is still active once its screen is hidden. When it is not,
    // the next Show has to activate it again.
    bool activeAfterHide;
    // True when one Hide makes exactly one HideFeatureView call on the host; false when it must
    // make none.
    bool closesFeatureView;
};

// Each GetInstance returns its own creator type, and pointers to functions with different return
// types do not convert to one another. This wrapper converts the result to the base and so gives
// every row the same signature.
template <class C>
UI_ScreenCreator* Of() {
    return C::GetInstance();
}

const std::vector<CreatorCase>& Creators() {
    using G = ScreenGets;
    // Rows are matched by exact path, odd spellings included, so a renamed template needs its row
    // changed too. A new creator needs a row here and a higher count in the test below.
    static const std::vector<CreatorCase> creators = {
        {&Of<UI_DoubleTouch_Creator>, "UIPrefab/UI_DoubleTouch", G::Creator, false, false},
        {&Of<UI_PlayingUI_Creator>, "UIPrefab/UI_PlayingUI", G::Creator, false, false},
        {&Of<UI_GamePause_Creator>, "UIPrefab/UI_GamePause", G::Creator, false, true},
        {&Of<UI_MainMenu_Creator>, "UIPrefab/UI_MainMenu", G::Creator, true, false},
        {&Of<UI_ChooseClubOrCountry_HighLevel_Creator>, "UIPrefab/UI_ChooseClubOrCountry_HighLevel",
         G::CreatorAndCamera, true, false},
        {&Of<UI_ChooseClubOrCountry_Creator>, "UIPrefab/UI_ChooseClubOrCountry", G::CreatorAndCamera, true, false},
        {&Of<UI_ChooseClubOrCountryAll_Creator>, "UIPrefab/UI_ChooseClubOrCountryAll", G::Creator, true, false},
        {&Of<UI_Career_Creator>, "UIPrefab/UI_Career", G::Creator, true, false},
        {&Of<UI_TeamManagement_Creator>, "UIPrefab/UI_TeamManagement", G::CreatorAndCamera, true, false},
        {&Of<UI_Standing_Creator>, "UIPrefab/UI_Standing", G::CreatorAndCamera, true, false},
        {&Of<UI_ChooseKits_Creator>, "UIPrefab/UI_ChooseKits", G::Creator, true, true},
        {&Of<UI_MySquad_Creator>, "UIPrefab/UI_MySquad", G::CreatorAndCamera, true, false},
        {&Of<UI_GroupStage_Creator>, "UIPrefab/UI_GroupStage", G::Creator, true, false},
        {&Of<UI_GroupStageAll_Creator>, "UIPrefab/UI_GroupStageAll", G::Creator, true, false},
        {&Of<UI_SelectTeams_Creator>, "UIPrefab/UI_SelectTeams", G::Creator, true, false},
        {&Of<UI_Options_Creator>, "UIPrefab/UI_Options", G::Creator, true, false},
        {&Of<UI_Transfers_Creator>, "UIPrefab/UI_Transfers", G::CreatorAndCamera, true, false},
        {&Of<UI_Training_Creator>, "UIPrefab/UI_Tranning", G::CreatorAndCamera, true, false},
        {&Of<UI_Store_Creator>, "UIPrefab/UI_Store", G::CreatorAndCamera, true, false},
        {&Of<UI_GameStart_Creator>, "UIPrefab/UI_GameStart", G::Creator, false, false},
        {&Of<UI_GameOver_Creator>, "UIPrefab/UI_GameOver", G::Nothing, false, true},
        {&Of<UI_GameOver_ShowCoins_Creator>, "UIPrefab/UI_GameOver_ShowCoins", G::Nothing, false, true},
        {&Of<UI_Fixture_Creator>, "UIPrefab/UI_Fixture", G::Creator, true, false},
        {&Of<UI_PlayingBack_Creator>, "UIPrefab/UI_PlayingBack", G::Creator, false, false},
        {&Of<UI_Tutorial_Creator>, "UIPrefab/UI_Tutorial", G::Nothing, true, false},
        {&Of<UI_Help_Creator>, "UIPrefab/UI_Help", G::Creator, true, false},
        {&Of<UI_LimitedTimeBuy_Creator>, "UIPrefab/UI_LimitedTimeBuy", G::Nothing, true, false},
        {&Of<UI_LoginAward_Creator>, "UIPrefab/UI_LoginAward", G::Nothing, true, false},
        {&Of<UI_Club_HintsShouldTraning_Creator>, "UIPrefab/UI_Club_HintsShouldTraning", G::Nothing, true, false},
    };
    return creators;
}

// Answers null while the creator has no screen, so callers check before they use it. The creator
// hands out its screen as a UIScreen, and the cast reaches the component side, which knows the
// owning object.
engine::Object* ScreenOf(const UI_ScreenCreator& creator) {
    const UIScreen* screen = creator.Screen();
    return screen != nullptr ? &dynamic_cast<const engine::Component*>(screen)->Owner() : nullptr;
}

TEST_F(CreatorTest, EachCreatorBuildsShowsHidesAndDestroysItsScreen) {
    // Catches a row dropped from or added to the table, which the loop alone would pass over
    // silently.
    ASSERT_EQ(Creators().size(), 29u);
    for (const CreatorCase& c : Creators()) {
        SCOPED_TRACE(std::string(c.path));
        UI_ScreenCreator* creator = c.creator();
        ASSERT_NE(creator, nullptr);
        EXPECT_EQ(creator->Settings().templatePath, c.path);
        // Starts the host's record anew for each row, so the HideFeatureView count below covers
        // this creator's first hide and no earlier row's.
        host.ClearCalls();

        creator->Show();
        engine::Object* first = ScreenOf(*creator);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(creator->IsShowing());
        EXPECT_EQ(first->Parent(), &dynamic_cast<engine::Component*>(creator)->Owner());
        EXPECT_EQ(FixtureScreens::LastShow().creator, c.gets == ScreenGets::Nothing ? nullptr : creator);
        EXPECT_EQ(FixtureScreens::LastShow().renderCamera != nullptr, c.gets == ScreenGets::CreatorAndCamera);
        creator->Show();
        EXPECT_EQ(ScreenOf(*creator), first) << "a screen that exists is shown again";

        creator->Hide();
        engine::Object& own = dynamic_cast<engine::Component*>(creator)->Owner();
        // The object is read after its destruction, and its address is compared with the second
        // screen's further down. Both count on a destroyed object staying in memory for the rest
        // of the pass; the loop runs no frame.
        EXPECT_TRUE(first->IsDestroyed());
        EXPECT_FALSE(creator->IsShowing());
        EXPECT_EQ(own.ActiveSelf(), c.activeAfterHide);
        EXPECT_EQ(host.Count("HideFeatureView"), c.closesFeatureView ? 1 : 0);

        creator->Show();
        engine::Object* second = ScreenOf(*creator);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_TRUE(own.ActiveSelf());
        // The destruction left over from the hide must not take the newly built screen with it or
        // clear the creator's hold on it.
        creator->Hide();
        creator->Show();
        EXPECT_TRUE(creator->IsShowing()) << "a hide and a show in one frame leave the screen shown";
        creator->Hide();
    }
}

TEST_F(CreatorTest, WithoutItsScreenACreatorDoesNothingAndAnswersNotShowing) {
    UI_Career_Creator& career = *UI_Career_Creator::GetInstance();
    career.EnableButtons();
    career.DisableButtons();
    career.Hide();
    EXPECT_FALSE(career.IsShowing());
    UI_PlayingUI_Creator::GetInstance()->UpdateScore();
    UI_MainMenu_Creator::GetInstance()->DisableLimitedBuyButton();
    UI_TeamManagement_Creator::GetInstance()->DeleteCurrentPlayer();
    UI_DoubleTouch_Creator::GetInstance()->MyUpdate();
    // An empty record shows that none of the calls above built a screen or reached one.
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
}

TEST_F(CreatorTest, TheExtraCallsReachTheScreen) {
    UI_DoubleTouch_Creator& pad = *UI_DoubleTouch_Creator::GetInstance();
    pad.Show();
    pad.MyUpdate();
    pad.SetRockStartPosition({0.25f, 0.5f});
    // The last argument, true, is what the record shows as "out"; the two positions are not
    // recorded.
    pad.SetRockPosition({0.3f, 0.5f}, {0.05f, 0.0f}, true);
    pad.InitRockPosition();
    UI_MainMenu_Creator::GetInstance()->Show();
    UI_MainMenu_Creator::GetInstance()->DisableLimitedBuyButton();
    UI_TeamManagement_Creator::GetInstance()->Show();
    UI_TeamManagement_Creator::GetInstance()->DeleteCurrentPlayer();
    // The record joins the calls with spaces in the order they were made, so this checks order as
    // well as arrival. DisableLimitedBuyButton arrives at the screen under another name, as
    // ShowLimitedTimeBuy(off).
    EXPECT_EQ(FixtureScreens::TakeCalls(),
              "UI_DoubleTouch:Show UI_DoubleTouch:MyUpdate UI_DoubleTouch:SetRockStartPosition(0.250000,0.500000) "
              "UI_DoubleTouch:SetRockPosition(out) UI_DoubleTouch:InitRockPosition UI_MainMenu:Show "
              "UI_MainMenu:ShowLimitedTimeBuy(off) UI_TeamManagement:Show UI_TeamManagement:DeleteCurrentPlayer");
}

// The HUD's creator keeps what the match tells it and gives a HUD it shows later the pause
// button's state; the stoppage badge waits for the match to set it again.
TEST_F(CreatorTest, TheHudCreatorKeepsWhatTheMatchTellsIt) {
    // No HUD is showing yet, so the next three calls can only change the creator's own fields.
    UI_PlayingUI_Creator& hud = *UI_PlayingUI_Creator::GetInstance();
    hud.SetShowAddTime(true);
    hud.ShowPauseButton(false);
    hud.UpdateScore();
    EXPECT_EQ(hud.scoreUpdates, 1);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
    hud.Show();
    // Of the three things told earlier, only the pause button's state is passed on: neither the
    // stoppage badge nor the score update is replayed.
    EXPECT_EQ(FixtureScreens::TakeCalls(),
              "UI_PlayingUI:Show UI_PlayingUI:ShowPauseButton(off)");
    hud.UpdateScore();
    hud.SetShowAddTime(false);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_PlayingUI:UpdateScore UI_PlayingUI:SetShowAddTime(off)");
    // The count takes in updates made with and without a HUD: one before Show and one after give
    // 2.
    EXPECT_TRUE(hud.pauseButtonShown == false && hud.addTimeShown == false && hud.scoreUpdates == 2);
}

TEST_F(CreatorTest, AMissingTemplateOrOneThatGivesNoObjectIsLogged) {
    // Registered without a builder, the path has no template, whatever the asset files hold.
    engine::Templates::Register("UIPrefab/UI_Store", {});
    {
        // This capture ends with its block, so the second failure below is checked against a
        // record of its own.
        const engine::LogCapture log;
        UI_Store_Creator::GetInstance()->Show();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "forget make a UIPrefab/UI_Store"));
        EXPECT_FALSE(UI_Store_Creator::GetInstance()->IsShowing());
    }
    // Replaces the empty registration with a builder that destroys its own root. The template now
    // exists but yields no object, which has to give a different warning from a missing one.
    engine::Templates::Register("UIPrefab/UI_Store", [](engine::Object& root) { engine::Scene::Destroy(&root); });
    const engine::LogCapture log;
    UI_Store_Creator::GetInstance()->Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "create UI_Store_Creator UI failed"));
    // Removes the self-destroying builder so that it does not stay registered after this test.
    engine::Templates::Unregister("UIPrefab/UI_Store");
}

TEST_F(CreatorTest, HidingAScreenUnloadsThePicturesNothingElseUses) {
    engine::TextureRegistry& textures = engine::TextureRegistry::Shared();
    // Leftover unused pictures must go before counting, because the hide would unload them as
    // well. With 5 loaded and 2 of them unused, the counts would run 5, 6, 3 and the last check
    // would fail; cleared first, they run 3, 4, 3.
    textures.UnloadUnused();
    const size_t before = textures.LoadedCount();
    engine::Templates::Register("UIPrefab/UI_Career", [](engine::Object& root) {
        // The screen's component is what keeps this picture in use, so it becomes unused when the
        // screen is destroyed.
        root.Add<engine::ScreenTexture>()->SetTexture(engine::TextureRegistry::Shared().Load("UI/MainMenu/bt_League"));
    });
    UI_Career_Creator::GetInstance()->Show();
    EXPECT_EQ(textures.LoadedCount(), before + 1);
    UI_Career_Creator::GetInstance()->Hide();
    // No frame runs after the hide, so the unloading has to happen within Hide itself, once the
    // screen has let go of the picture.
    EXPECT_EQ(textures.LoadedCount(), before);
}

}  // namespace
