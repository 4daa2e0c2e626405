// The screen manager on the launch scene's shell, with fixture screens at the 29 templates.
#include "game/ui/framework/UI_Manage.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/match/framework/EntityManager.h"
#include "game/match/framework/MyBaseGameEntity.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "tests/game/ui/FixtureScreens.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;
using Kind = ChooseClubOrConutry;

// Tests drive the manager through messages and compare the fixture screens' call log, in which
// each entry reads screen:call. Taking the log also empties it, so every comparison covers only
// what happened since the one before.
class ScreenManagerTest : public ShellTest {
protected:
    void SetUp() override {
        screens = &Launch();
        // The launch scene's tier chose the level of the screen height; the tests choose their own.
        UI_Manage::uiUsingUILevel = UsingUILevel::Low;
        // Drops whatever the launch logged, so that a test's first comparison starts from an empty
        // log.
        FixtureScreens::TakeCalls();
    }

    // The menu shown and live, as the menu scene leaves it.
    void ShowMenu() {
        // A show without a hide needs no curtain, so the menu is live when this call returns and
        // no frames have to pass.
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
        FixtureScreens::TakeCalls();
    }

    // As a member this is built before SetUp runs, so the fixture screens are in place when the
    // launch begins.
    FixtureScreens fixtures;
    UI_Manage* screens = nullptr;
};

// A screen's show and hide messages, and what each of their passes does to it.
struct PassCase {
    M show;
    M hide;
    std::string screen;
    // Standard screens are shown disabled and enabled later, then disabled and hidden later.
    // ShowOnly screens are not disabled on showing and get nothing in the enabling pass, but leave
    // like standard ones. NoDisabling screens are shown without a disable, and are hidden already
    // in the disabling pass, which leaves the hiding pass nothing to do.
    enum class Style { Standard, ShowOnly, NoDisabling } style = Style::Standard;
    // The kind is checked for every case, not only for the choosers, so the default is also what a
    // screen without a choice must report.
    Kind kind = Kind::ChooseClubOrCountry_ChooseClub;
};

// The calls of the screen pattern among those logged since the last time they were taken.
std::string PatternCalls() {
    // Entries with a parenthesis are other calls and are skipped. The rest are joined by single
    // spaces, as in "UI_Career:Show UI_Career:Disable".
    std::string kept;
    for (const std::string& call : FixtureScreens::Calls())
        if (call.find('(') == std::string::npos) kept += (kept.empty() ? "" : " ") + call;
    // Clears the skipped entries too, so the next call sees only newer ones.
    FixtureScreens::Calls().clear();
    return kept;
}

TEST_F(ScreenManagerTest, EachScreenMessageActsInItsPasses) {
    using S = PassCase::Style;
    // Several messages share one screen: the club and country choosers are the same screen, and
    // four messages lead to UI_ChooseClubOrCountryAll. Only the kind tells such cases apart, so
    // each of them after the club one names its own.
    const PassCase cases[] = {
        {M::UMM_Show_UIMainMenu, M::UMM_Hide_UIMainMenu, "UI_MainMenu"},
        {M::UMM_Show_UIDoubleTouch, M::UMM_Hide_UIDoubleTouch, "UI_DoubleTouch"},
        {M::UMM_Show_UIPlaying, M::UMM_Hide_UIPlaying, "UI_PlayingUI"},
        {M::UMM_Show_GamePause, M::UMM_Hide_GamePause, "UI_GamePause"},
        {M::UMM_Show_UICareer, M::UMM_Hide_UICareer, "UI_Career"},
        {M::UMM_Show_UIChooseClub, M::UMM_Hide_UIChooseClub, "UI_ChooseClubOrCountry"},
        {M::UMM_Show_UIChooseCountry, M::UMM_Hide_UIChooseCountry, "UI_ChooseClubOrCountry", S::Standard,
         Kind::ChooseClubOrCountry_ChooseCountry},
        {M::UMM_Show_UIChooseClubAll, M::UMM_Hide_UIChooseClubAll, "UI_ChooseClubOrCountryAll"},
        {M::UMM_Show_UIChooseCountryAll, M::UMM_Hide_UIChooseCountryAll, "UI_ChooseClubOrCountryAll", S::Standard,
         Kind::ChooseClubOrCountry_ChooseCountry},
        {M::UMM_Show_UIChooseSelectLeftTeamAll, M::UMM_Hide_UIChooseSelectLeftTeamAll, "UI_ChooseClubOrCountryAll",
         S::Standard, Kind::SelectTeam_SelectLeft},
        {M::UMM_Show_UIChooseSelectRightTeamAll, M::UMM_Hide_UIChooseSelectRightTeamAll, "UI_ChooseClubOrCountryAll",
         S::Standard, Kind::SelectTeam_SelectRight},
        {M::UMM_Show_UITeamManagement, M::UMM_Hide_UITeamManagement, "UI_TeamManagement"},
        {M::UMM_Show_UIStanding, M::UMM_Hide_UIStanding, "UI_Standing"},
        {M::UMM_Show_UIChooseKits, M::UMM_Hide_UIChooseKits, "UI_ChooseKits"},
        {M::UMM_Show_MySquad, M::UMM_Hide_MySquad, "UI_MySquad"},
        {M::UMM_Show_GroupStage, M::UMM_Hide_GroupStage, "UI_GroupStage"},
        {M::UMM_Show_GroupStageAll, M::UMM_Hide_GroupStageAll, "UI_GroupStageAll"},
        {M::UMM_Show_SelectTeams, M::UMM_Hide_SelectTeams, "UI_SelectTeams"},
        {M::UMM_Show_Options, M::UMM_Hide_Options, "UI_Options"},
        {M::UMM_Show_Transfers, M::UMM_Hide_Transfers, "UI_Transfers"},
        {M::UMM_Show_Store, M::UMM_Hide_Store, "UI_Store"},
        {M::UMM_Show_Training, M::UMM_Hide_Training, "UI_Tranning"},
        {M::UMM_Show_GameStart, M::UMM_Hide_GameStart, "UI_GameStart"},
        {M::UMM_Show_GameOver, M::UMM_Hide_GameOver, "UI_GameOver"},
        {M::UMM_Show_GameCoins, M::UMM_Hide_GameCoins, "UI_GameOver_ShowCoins", S::ShowOnly},
        {M::UMM_Show_Fixtures, M::UMM_Hide_Fixtures, "UI_Fixture"},
        {M::UMM_Show_PlayingBack, M::UMM_Hide_PlayingBack, "UI_PlayingBack"},
        {M::UMM_Show_Tutorial, M::UMM_Hide_Tutorial, "UI_Tutorial"},
        {M::UMM_Show_Help, M::UMM_Hide_Help, "UI_Help"},
        {M::UMM_Show_LimitedTimeBuy, M::UMM_Hide_LimitedTimeBuy, "UI_LimitedTimeBuy", S::NoDisabling},
        {M::UMM_Show_LoginAward, M::UMM_Hide_LoginAward, "UI_LoginAward", S::NoDisabling},
        {M::UMM_Show_Club_HintsShouldTraning, M::UMM_Hide_Club_HintsShouldTraning, "UI_Club_HintsShouldTraning",
         S::NoDisabling},
    };
    for (const PassCase& c : cases) {
        // The message number is part of the trace because the screen name alone would not identify
        // a case that shares its screen.
        SCOPED_TRACE(c.screen + " by " + std::to_string(static_cast<int>(c.show)));
        const std::string& s = c.screen;
        // The flag picks the pass: true is showing here and hiding in DisableOrHideUI, false is
        // enabling here and disabling there. For the career screen, true logs Show then Disable,
        // and the later false logs Enable.
        screens->EnableOrShowing(c.show, true);
        EXPECT_EQ(PatternCalls(), c.style == S::Standard ? s + ":Show " + s + ":Disable" : s + ":Show");
        EXPECT_EQ(FixtureScreens::LastShow().chooserKind, c.kind);
        screens->EnableOrShowing(c.show, false);
        EXPECT_EQ(PatternCalls(), c.style == S::ShowOnly ? "" : s + ":Enable");
        // A message given to the other pass does nothing.
        screens->EnableOrShowing(c.hide, true);
        screens->DisableOrHideUI(c.show, true);
        EXPECT_EQ(PatternCalls(), "");
        // The disabling pass comes first, as in a real change. A screen without disabling is
        // hidden here, so the hiding pass below must log nothing for it, or it would be hidden
        // twice.
        screens->DisableOrHideUI(c.hide, false);
        EXPECT_EQ(PatternCalls(), c.style == S::NoDisabling ? s + ":Hide" : s + ":Disable");
        screens->DisableOrHideUI(c.hide, true);
        EXPECT_EQ(PatternCalls(), c.style == S::NoDisabling ? "" : s + ":Hide");
    }
}

TEST_F(ScreenManagerTest, TheCurtainBackgroundDialogsAndSceneLeaveActInTheirPasses) {
    UI_GameLoading& curtain = *screens->uiGameLoading;
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "showing and hiding passes" : "enabling and disabling passes");
        // Puts the curtain away at the start of each round, so that its being active afterwards is
        // the work of the message.
        curtain.SetHide();
        screens->EnableOrShowing(M::UMM_Show_GameLoadingDirectly, pass);
        EXPECT_TRUE(curtain.Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(curtain.LoadingBackground->Tint().a, 0.5f);
        screens->DisableOrHideUI(M::UMM_Hide_GameLoadingDirectly, pass);
        EXPECT_FALSE(curtain.Owner().ActiveSelf());
        // The state is set by hand so that the switch to Hiding can be seen. The curtain's object
        // is already inactive here, and the state changes all the same.
        curtain.gameLoadingState = GameLoadingState::Showing;
        screens->DisableOrHideUI(M::UMM_Hide_GameLoadingSlowly, pass);
        EXPECT_EQ(curtain.gameLoadingState, GameLoadingState::Hiding);

        for (engine::Object* object : {screens->uiBackground, screens->uiGameWindow, screens->uiGameMoneyShow}) {
            SCOPED_TRACE(object->Name());
            const M show = object == screens->uiBackground   ? M::UMM_Show_GameBackGround
                           : object == screens->uiGameWindow ? M::UMM_Show_GameWindow
                                                             : M::UMM_Show_GameMoney;
            // Relies on each of these three hide messages being numbered one after its show
            // message. Reordering the enum would make this send the wrong message.
            const M hide = static_cast<M>(static_cast<int>(show) + 1);
            // The show is sent in the showing pass in both rounds; only the hide varies, because
            // these objects must go away in either pass.
            screens->EnableOrShowing(show, true);
            EXPECT_TRUE(object->ActiveSelf());
            screens->DisableOrHideUI(hide, pass);
            EXPECT_FALSE(object->ActiveSelf());
        }
    }
    // The count of 1 is the load made at launch, so the enabling pass has added none.
    screens->EnableOrShowing(M::UMM_Loading_GameLoadingScene, false);
    EXPECT_EQ(loadingSceneLoads, 1) << "only the showing pass leaves the scene";
    screens->EnableOrShowing(M::UMM_Loading_GameLoadingScene, true);
    EXPECT_EQ(loadingSceneLoads, 2);
    for (const bool pass : {true, false}) {
        screens->EnableOrShowing(M::UMM_NULL, pass);
        screens->DisableOrHideUI(M::UMM_NULL, pass);
    }
    // Covers the whole test: neither the curtain, the background, the dialogs, the scene change
    // nor the null message may reach a fixture screen.
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
}

TEST_F(ScreenManagerTest, AHideAloneActsAtOnceAndAShowAloneIsShownAndLiveAtOnce) {
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UICareer);
    // One call ran the showing pass and then the enabling pass, with no frame between them.
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Career:Show UI_Career:Disable UI_Career:Enable");
    screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_NULL);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Career:Hide");
    // The manager keeps the last pair after carrying it out, and the null show has replaced the
    // career's message from the request before.
    EXPECT_EQ(screens->CurrentHideMsg, M::UMM_Hide_UICareer);
    EXPECT_EQ(screens->CurrentShowMsg, M::UMM_NULL);
    screens->HandleMessage(M::UMM_NULL, M::UMM_NULL);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
}

// The old screen goes dead at once; the curtain swaps the screens at its midpoint, 0.5 s of real
// time later, and the new one comes alive when it is gone, at 1 s: also while the game stands
// still at time scale 0.
TEST_F(ScreenManagerTest, AChangeSwapsTheScreensBehindTheCurtainOnRealTime) {
    ShowMenu();
    engine::Time::SetScale(0.0f);
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UICareer);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Disable");
    // At 1/64 s a frame, 31 frames are about 0.484 s, just short of the midpoint, and the next one
    // reaches 0.5 s. The second half is split in the same way, at 63 and 64 frames.
    Frames(31);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
    Frames(1);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Hide UI_Career:Show UI_Career:Disable");
    EXPECT_EQ(screens->uiGameLoading->gameLoadingState, GameLoadingState::Hiding);
    Frames(31);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "");
    Frames(1);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Career:Enable");
    EXPECT_FALSE(screens->uiGameLoading->Owner().ActiveSelf());
    Frames(10);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "") << "a hidden curtain does nothing more";
}

// The hint belongs to the screens hidden in the disabling pass, which runs before the curtain
// rises. The hiding pass at the midpoint then has nothing left for it, so only the career's calls
// follow.
TEST_F(ScreenManagerTest, TheTrainingHintIsGoneBeforeTheCurtainCoversIt) {
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_Club_HintsShouldTraning);
    FixtureScreens::TakeCalls();
    screens->HandleMessage(M::UMM_Hide_Club_HintsShouldTraning, M::UMM_Show_UICareer);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Club_HintsShouldTraning:Hide");
    Frames(64);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Career:Show UI_Career:Disable UI_Career:Enable");
}

TEST_F(ScreenManagerTest, LeavingTheSceneLoadsGameLoadingOnceAtTimeScaleOneWithoutEntities) {
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameCoins);
    FixtureScreens::TakeCalls();
    // The entity must outlive the message, or the list would be empty without the manager having
    // cleared it. The assertion below makes sure that there is something to clear.
    const MyBaseGameEntity entity;
    ASSERT_FALSE(EntityManager::GetInstance()->GetAllEntity().empty());
    engine::Time::SetScale(0.0f);
    // Neither start value can pass for the expected 1 and 0, so a loader that never ran fails the
    // test.
    float scaleWhenLoaded = -1.0f;
    size_t entitiesWhenLoaded = 99;
    // Takes the place of the scene's earlier loader, so it has to keep the count itself. It
    // samples the scale and the entities inside the load, which proves that both were reset before
    // it and not merely by the end.
    engine::SceneManager::Register(std::string(UI_Manage::kLoadingScene), [&] {
        ++loadingSceneLoads;
        scaleWhenLoaded = engine::Time::Scale();
        entitiesWhenLoaded = EntityManager::GetInstance()->GetAllEntity().size();
    });
    screens->HandleMessage(M::UMM_Hide_GameCoins, M::UMM_Loading_GameLoadingScene);
    // About 3.1 s, three times the length of a change, so a second load would have time to show
    // up.
    Frames(200);
    EXPECT_EQ(loadingSceneLoads, 2) << "once at launch, once now";
    EXPECT_FLOAT_EQ(scaleWhenLoaded, 1.0f);
    EXPECT_EQ(entitiesWhenLoaded, 0u);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_GameOver_ShowCoins:Disable UI_GameOver_ShowCoins:Hide");
}

// A second change asked for in the frame that started one waits for it and then runs: both pairs
// are carried out, in order.
TEST_F(ScreenManagerTest, TwoChangesInOneFrameBothRunInOrder) {
    ShowMenu();
    const engine::LogCapture log;
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UICareer);
    screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_Show_UIStanding);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "waits for the change started in this frame"));
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Disable");
    // The first change ends on frame 64, and the waiting one starts in that same frame. That is
    // why the career is enabled and at once disabled again within this stretch.
    Frames(64);
    EXPECT_EQ(FixtureScreens::TakeCalls(),
              "UI_MainMenu:Hide UI_Career:Show UI_Career:Disable UI_Career:Enable UI_Career:Disable");
    Frames(64);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_Career:Hide UI_Standing:Show UI_Standing:Disable UI_Standing:Enable");
}

// The loading scene's (0, 45), a frame after a change began, takes the change over: the curtain
// then stays up at its neutral tint.
TEST_F(ScreenManagerTest, ARequestOfALaterFrameReplacesThePendingPair) {
    ShowMenu();
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UICareer);
    // The frame decides the outcome: in the same frame the request would wait its turn, as in the
    // test above, while one frame later it replaces the pair.
    Frames(1);
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameLoadingDirectly);
    // Well past the 64 frames of a change. The menu stays disabled but is never hidden, and the
    // career is never shown, because their pair is gone.
    Frames(100);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Disable");
    EXPECT_TRUE(screens->uiGameLoading->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(screens->uiGameLoading->LoadingBackground->Tint().a, 0.5f);
    screens->HandleMessage(M::UMM_Hide_GameLoadingSlowly, M::UMM_NULL);
    Frames(32);
    EXPECT_FALSE(screens->uiGameLoading->Owner().ActiveSelf());
}

// What a show message carries reaches the screen's Show whenever the show happens: at once, at the
// curtain's midpoint, after a change that waited for another, and on the prompt the manager holds.
TEST_F(ScreenManagerTest, AShowMessageHandsWhatItCarriesToTheScreenAsItShows) {
    // The content is a variant, and get_if gives null when it holds another type, so -1 means that
    // no side was handed over.
    const auto sideShown = [] {
        const auto* side = std::get_if<ShowWhichTeam>(&FixtureScreens::LastShow().content);
        return side ? static_cast<int>(*side) : -1;
    };
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameStart, ShowWhichTeam::ShowOppsTeam);
    EXPECT_EQ(sideShown(), static_cast<int>(ShowWhichTeam::ShowOppsTeam));
    ShowMenu();
    EXPECT_EQ(sideShown(), -1) << "a message that carries nothing";

    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_GameStart, ShowWhichTeam::ShowMyTeam);
    Frames(31);
    EXPECT_EQ(sideShown(), -1);
    Frames(1);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Disable UI_MainMenu:Hide UI_GameStart:Show UI_GameStart:Disable");
    EXPECT_EQ(sideShown(), static_cast<int>(ShowWhichTeam::ShowMyTeam));

    // Lets the running change finish, so that the next message starts a change of its own instead
    // of replacing this one.
    Frames(64);
    screens->HandleMessage(M::UMM_Hide_GameStart, M::UMM_Show_UICareer);
    screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_Show_GameStart, ShowWhichTeam::ShowOppsTeam);
    // Two changes of 64 frames each. The side belongs to the second one and must be kept until its
    // turn comes.
    Frames(128);
    EXPECT_EQ(sideShown(), static_cast<int>(ShowWhichTeam::ShowOppsTeam)) << "the change that waited";

    // The type is static, so it is first set to a different value; otherwise the final comparison
    // could pass without the message having written it.
    UI_GameWindow::gameWindowType = GameWindowType::Delete_Club;
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameWindow, GameWindowType::FouledGameOver);
    EXPECT_TRUE(screens->uiGameWindow->ActiveSelf());
    EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::FouledGameOver);
}

TEST_F(ScreenManagerTest, AHideAloneDuringAChangeEndsItWithoutAnEnablingPass) {
    ShowMenu();
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_Show_UICareer);
    // Puts the hide in a later frame, so that it replaces the pair. With no show message left, the
    // career never appears, and the curtain goes away instead of staying up.
    Frames(1);
    screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_NULL);
    Frames(100);
    EXPECT_EQ(FixtureScreens::TakeCalls(), "UI_MainMenu:Disable UI_MainMenu:Hide");
    EXPECT_FALSE(screens->uiGameLoading->Owner().ActiveSelf());
}

TEST_F(ScreenManagerTest, TheScreenLevelChoosesTheChooserItsHideHidesTheSameOne) {
    // Overrides the low level that SetUp chose. The level is static, and SetUp sets it again
    // before each test of this fixture.
    UI_Manage::uiUsingUILevel = UsingUILevel::High;
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIChooseClub);
    screens->HandleMessage(M::UMM_Hide_UIChooseClub, M::UMM_NULL);
    EXPECT_EQ(FixtureScreens::TakeCalls(),
              "UI_ChooseClubOrCountry_HighLevel:Show UI_ChooseClubOrCountry_HighLevel:Disable "
              "UI_ChooseClubOrCountry_HighLevel:Enable UI_ChooseClubOrCountry_HighLevel:Hide");
}

TEST_F(ScreenManagerTest, TellsWhichScreensAreShowing) {
    EXPECT_TRUE(screens->ShowingScreens().empty());
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIPlaying);
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UICareer);
    // Showing the career does not hide the playing screen, so both are listed, and the comparison
    // checks their order as well.
    EXPECT_EQ(screens->ShowingScreens(), (std::vector<std::string>{"UI_PlayingUI", "UI_Career"}));
}

TEST_F(ScreenManagerTest, ALaterScreenManagerRemovesItselfAndTheFirstStaysRegistered) {
    engine::Object* second = engine::Scene::CreateObject("UI_Manage");
    // Add returns null because the new component removed itself while being added. Only the
    // component goes: its object remains, as the last check shows.
    EXPECT_EQ(second->Add<UI_Manage>(), nullptr);
    EXPECT_EQ(UI_Manage::GetInstance(), screens);
    EXPECT_TRUE(screens->Owner().SurvivesSceneLoads());
    EXPECT_FALSE(second->IsDestroyed());
}

// Without a curtain (a match built without the shell) a change is carried out at once.
TEST_F(ShellTest, WithoutACurtainAChangeHappensAtOnce) {
    const FixtureScreens fixtures;
    engine::Object* shell = engine::Scene::CreateObject("UI_Manage");
    UI_Manage* screens = shell->Add<UI_Manage>();
    engine::Scene::CreateObject("Career", shell)->Add<UI_Career_Creator>();
    engine::Scene::CreateObject("Standing", shell)->Add<UI_Standing_Creator>();
    // The standing screen was never shown, so its hide logs nothing and the career's Show comes
    // first.
    screens->HandleMessage(M::UMM_Hide_UIStanding, M::UMM_Show_UICareer);
    // Sent in the same frame, yet it does not wait: without a curtain the first change is already
    // complete when its call returns.
    screens->HandleMessage(M::UMM_Hide_UICareer, M::UMM_Show_UIStanding);
    EXPECT_EQ(FixtureScreens::TakeCalls(),
              "UI_Career:Show UI_Career:Disable UI_Career:Enable UI_Career:Disable UI_Career:Hide UI_Standing:Show "
              "UI_Standing:Disable UI_Standing:Enable");
}

}  // namespace
