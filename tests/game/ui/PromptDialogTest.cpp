// The prompt dialog's eight kinds: the texts and layout of each, and what each button does, in
// the shell with fixture screens behind it that log the calls their creators forward.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/InputFrame.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "tests/game/ui/FixtureScreens.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using M = UI_Manage_Message;
using Kind = GameWindowType;
// The names say which button is pressed, not what it means: the Rate kind postpones on its Yes
// button and opens the rating page on its No button.
enum class Press { Yes, No, Middle };

// Launches the shell over fixture screens and gives the tests a way to open the prompt, tap one of
// its buttons and read back what was requested.
class PromptDialogTest : public ShellTest {
protected:
    // The host's answers are set before the launch, so the launch already runs with them.
    void SetUp() override {
        host.Answers() = engine::HostAnswers::WithoutActivity();
        screens = &Launch();
        prompt = screens->uiGameWindow->Get<UI_GameWindow>();
        ASSERT_NE(prompt, nullptr);
    }

    // Opens the prompt of the kind over the opener's screen (shown first), then taps the button.
    void Open(Kind kind, M opener) {
        // An opener of UMM_NULL opens the prompt with no screen of its own behind it.
        if (opener != M::UMM_NULL) screens->HandleMessage(M::UMM_NULL, opener);
        // The kind is a static of the prompt, so it has to be set before the show message goes
        // out.
        UI_GameWindow::gameWindowType = kind;
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameWindow);
        // Showing the opener and the prompt makes calls and requests of its own. All three records
        // are emptied here, so what a test reads afterwards comes from the tap alone.
        FixtureScreens::TakeCalls();
        host.ClearCalls();
        screens->requests.clear();
    }
    MyButton* ButtonOf(Press press) const {
        return press == Press::Yes ? prompt->bt_Yes : press == Press::No ? prompt->bt_No : prompt->bt_Middle;
    }
    // A tap on the button; false when it does not show.
    bool Tap(Press press) {
        const MyButton* button = ButtonOf(press);
        // The whole hierarchy is asked, because a layout hides the object that holds its buttons
        // and leaves a button's own flag out of it.
        if (!button->Owner().IsActiveInHierarchy()) return false;
        const engine::Vector2 at = ScreenElements::ScreenRect(button->Owner())->Center();
        // The touch begins and ends at the same point on two successive input frames. Four frames
        // are then run, two for the touch and two more for what it sets off.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, at));
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, at));
        Frames(4);
        return true;
    }
    // The requests since the last Open in the order made, each as "hide,show " in numbers; empty
    // when there were none. The trailing space lets expected texts be joined with a plain +.
    std::string Requests() const {
        std::string text;
        for (const auto& [hide, show] : screens->requests)
            text += std::to_string(static_cast<int>(hide)) + "," + std::to_string(static_cast<int>(show)) + " ";
        return text;
    }
    // One request in the form Requests() gives, for building the expected text.
    static std::string Request(M hide, M show) {
        return std::to_string(static_cast<int>(hide)) + "," + std::to_string(static_cast<int>(show)) + " ";
    }

    FixtureScreens fixtures;
    UI_Manage* screens = nullptr;
    UI_GameWindow* prompt = nullptr;
};

TEST_F(PromptDialogTest, EachKindShowsItsTextsAndLayout) {
    // Only the forfeit kind uses the single middle button; the two layouts exclude each other, so
    // both objects are checked for each kind.
    for (const Kind kind : {Kind::Quit_Match, Kind::FouledGameOver, Kind::Release_Player}) {
        Open(kind, M::UMM_NULL);
        const bool middle = kind == Kind::FouledGameOver;
        EXPECT_EQ(prompt->objectButtonMiddle->ActiveSelf(), middle);
        EXPECT_EQ(prompt->objectButtonLeftAndRight->ActiveSelf(), !middle);
        screens->HandleMessage(M::UMM_Hide_GameWindow, M::UMM_NULL);
    }
    // From here the prompt is opened again without a hide in between, so its texts must follow the
    // new kind even when the old one was never closed.
    Open(Kind::Quit_Match, M::UMM_NULL);
    EXPECT_EQ(prompt->textTitle->Text(), "Quit Match");
    EXPECT_EQ(prompt->textInfoLine1->Text(), "Quiting the match will lead to a 0:3");
    EXPECT_EQ(prompt->textButtonYes->Text(), "Quit");
    EXPECT_EQ(prompt->textButtonNo->Text(), "Cancel");
    Open(Kind::FouledGameOver, M::UMM_NULL);
    EXPECT_EQ(prompt->textButtonMiddle->Text(), "Next");
    Open(Kind::Release_Player, M::UMM_NULL);
    EXPECT_EQ(prompt->textInfoMiddle->Text(), "Sure to release this player?");
}

// Each kind's buttons, one case each: what the store, the host and the screens see.
TEST_F(PromptDialogTest, EachButtonCarriesOutItsKindsConsequence) {
    // In a case, `requests` must match exactly, and an empty one means the button does nothing and
    // the prompt stays open. `calls` needs to match only the start of the screens' calls, and an
    // empty one leaves them unchecked.
    struct Case {
        const char* name;
        Kind kind;
        M opener;
        Press press;
        std::function<void()> arrange;
        std::string requests;
        std::string calls;
        std::function<void()> check;
    };
    // The prompt's own closing, which comes first in the requests of each button that acts.
    const std::string hide = Request(M::UMM_Hide_GameWindow, M::UMM_NULL);
    const Case cases[] = {
        {"reset career", Kind::Delete_Club, M::UMM_NULL, Press::Yes,
         [] {
             // The store is moved away from its reset state first, so the check cannot pass on
             // values that were already there.
             GameData::SaveIsFirstTimeChooseLeague(false);
             GameData::SaveClubBuyedPlayerGrades(12);
             GameData::AddClubModeBuyPlayer(60);
             GameData::AddClubModeReleasePlayer(61);
         },
         hide + Request(M::UMM_NULL, M::UMM_Show_Options), "UI_Options:Show UI_Options:Disable UI_Options:Enable",
         [this] {
             EXPECT_TRUE(GameData::ReadIsFirstTimeChooseLeague());
             EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), 0);
             EXPECT_EQ(GameData::ReadClubModeBuyPlayerNumber(), 0);
             EXPECT_EQ(GameData::ReadClubModeReleasePlayerNumber(), 0);
             // Open has cleared the host's calls, so this counts the events of this one tap.
             EXPECT_EQ(host.Count("SendAnalyticsEvent"), 1);
         }},
        {"reset career cancelled", Kind::Delete_Club, M::UMM_NULL, Press::No,
         [] { GameData::SaveIsFirstTimeChooseLeague(false); }, hide + Request(M::UMM_NULL, M::UMM_Show_Options),
         "UI_Options:Show UI_Options:Disable UI_Options:Enable",
         [] { EXPECT_FALSE(GameData::ReadIsFirstTimeChooseLeague()); }},
        {"reset cup", Kind::Delete_Country, M::UMM_NULL, Press::Yes,
         [] {
             GameData::SaveIsFirstTimeChooseWorldCup(false);
             GameData::SaveWorldCupAddCapacity(4);
             GameData::SaveShouldShowHintsAtChooseChountry(true);
         },
         hide + Request(M::UMM_NULL, M::UMM_Show_Options), "UI_Options:Show UI_Options:Disable UI_Options:Enable",
         [] {
             EXPECT_TRUE(GameData::ReadIsFirstTimeChooseWorldCup());
             EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 0);
             // The hints flag was set to true above; the reset turns it off rather than on.
             EXPECT_FALSE(GameData::ReadShouldShowHintsAtChooseChountry());
         }},
        {"release cancelled", Kind::Release_Player, M::UMM_Show_UITeamManagement, Press::No, [] {}, hide,
         "UI_TeamManagement:Enable", [] {}},
        {"quit cancelled", Kind::Quit_Match, M::UMM_Show_GamePause, Press::No, [] {}, hide, "UI_GamePause:Enable",
         [] {}},
        {"rate later", Kind::Rate, M::UMM_Show_GameCoins, Press::Yes, [] {}, hide, "UI_GameOver_ShowCoins:Enable",
         [this] { EXPECT_EQ(host.Count("OpenRatingPage"), 0); }},
        {"rate now", Kind::Rate, M::UMM_Show_GameCoins, Press::No, [] {}, hide, "UI_GameOver_ShowCoins:Enable",
         [this] { EXPECT_EQ(host.Count("OpenRatingPage"), 1); }},
        {"forfeit's Yes", Kind::FouledGameOver, M::UMM_NULL, Press::Yes, [] {}, "", "", [] {}},
        {"middle of a quit", Kind::Quit_Match, M::UMM_NULL, Press::Middle, [] {}, "", "", [] {}},
        {"offer later", Kind::LimitedBuySuccess, M::UMM_Show_UIMainMenu, Press::Yes, [] {}, hide, "UI_MainMenu:Enable",
         [] {}},
        {"offer checked", Kind::LimitedBuySuccess, M::UMM_Show_UIMainMenu, Press::No, [] {},
         hide + Request(M::UMM_Hide_UIMainMenu, M::UMM_Show_UITeamManagement), "UI_MainMenu:Disable", [] {}},
        {"retain the team", Kind::RetainWorldCupDatas, M::UMM_NULL, Press::Yes,
         [] { GameData::SaveIsFirstTimeChooseWorldCup(true); },
         hide + Request(M::UMM_Hide_UIChooseCountry, M::UMM_Show_GroupStage), "",
         [] {
             EXPECT_FALSE(GameData::ReadIsFirstTimeChooseWorldCup());
             EXPECT_TRUE(GameData::ReadWorldCupHasSplitGroup());
         }},
        {"a new team", Kind::RetainWorldCupDatas, M::UMM_Show_UIChooseCountry, Press::No,
         [] {
             GameData::SaveWorldCupAddCapacity(3);
             // The level is set before Open shows the opener, so the chooser that comes up, and is
             // enabled again after the prompt, is UI_ChooseClubOrCountry. It stays Low afterwards,
             // which touches no other case as this is the last.
             UI_Manage::uiUsingUILevel = UsingUILevel::Low;
         },
         hide, "UI_ChooseClubOrCountry:Enable",
         [] { EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 0); }},
    };
    // The cases share one launched shell and one store, so each arranges its own values and closes
    // its screens at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Open(c.kind, c.opener);
        const bool shown = Tap(c.press);
        // The middle button shows for the forfeit kind alone, Yes and No for the others. The
        // forfeit's Yes and the quit's middle are therefore expected to be absent, and Tap sends
        // no touch for them.
        EXPECT_EQ(shown, c.press == Press::Middle ? c.kind == Kind::FouledGameOver : c.kind != Kind::FouledGameOver);
        EXPECT_EQ(Requests(), c.requests);
        const std::string calls = FixtureScreens::TakeCalls();
        if (!c.calls.empty()) {
            // rfind from position 0 finds the text only at the very start, so further calls after
            // the expected ones are accepted.
            EXPECT_EQ(calls.rfind(c.calls, 0), 0u) << calls;
        }
        c.check();
        EXPECT_EQ(prompt->Owner().ActiveSelf(), c.requests.empty()) << "the prompt closes with its action";
        // A case whose button did nothing leaves the prompt open, so it is closed here for the
        // next one.
        screens->HandleMessage(M::UMM_Hide_GameWindow, M::UMM_NULL);
        // This relies on the message enum placing each opener's hide message directly after its
        // show message.
        if (c.opener != M::UMM_NULL) screens->HandleMessage(static_cast<M>(static_cast<int>(c.opener) + 1), M::UMM_NULL);
        Frames(70);
    }
}

// A tap where no button of the layout shows does nothing: the forfeit prompt's Yes and the
// middle button of a two-button kind.
TEST_F(PromptDialogTest, AButtonOutsideTheLayoutDoesNothing) {
    Open(Kind::FouledGameOver, M::UMM_NULL);
    // The click flag is set directly because Tap refuses a hidden button; this way the prompt
    // itself has to ignore the click.
    prompt->bt_Yes->isClick = true;
    Frames(2);
    EXPECT_EQ(Requests(), "");
    // Open also empties the requests, so the second check stands apart from the first.
    Open(Kind::Rate, M::UMM_NULL);
    prompt->bt_Middle->isClick = true;
    Frames(2);
    EXPECT_EQ(Requests(), "");
}

}  // namespace
