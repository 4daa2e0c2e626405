/*
 * Ties the names used in the screens' template files to C++ component types and their members.
 * Each type is registered under a string with a table of field setters, and a setter reads one
 * JSON value and stores it in its member. Plain members go through Field, while array members are
 * spread over numbered names by ElementOf. RegisterMatchScreens sets up template files and widget
 * types before its own screens, and RegisterScreens adds the other groups after it. The strings
 * form a contract with the data files, so a name changed here has to change there as well.
 */
#include "game/ui/screens/MatchScreens.h"

#include <array>
#include <string>

#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/GUITextureScaleQuare.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/club/ClubListAndFocusTypes.h"
#include "game/ui/club/ClubScreens.h"
#include "game/ui/framework/WidgetTypes.h"
#include "game/ui/screens/CareerScreens.h"
#include "game/ui/screens/ChooserScreens.h"
#include "game/ui/screens/MenuScreens.h"
#include "game/ui/screens/MySquadScreens.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/ScreenListAndFocusTypes.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GameOverPanels.h"
#include "game/ui/screens/UI_GameOver_ShowCoins.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_GameStart.h"
#include "game/ui/screens/UI_PlayingBack.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "game/ui/screens/UI_Tutorial.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetter;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// The function-local static runs InstallDefault during the first call and skips it in later ones,
// so registering twice does not install twice. The value is kept just to hang the call on, and the
// cast to void quiets the unused-variable warning.
void ServeTemplateFiles() {
    static const int resolver = engine::TemplateFiles::InstallDefault();
    (void)resolver;
}

// A setter of element `index` of an array field.
template <class T, class C, size_t N>
FieldSetter ElementOf(std::array<C*, N> T::*array, size_t index) {
    // The member pointer and the index are captured by value, so the setter stays valid after this
    // function returns. The index is not compared with N here; callers must pass one below it.
    return [array, index](engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
        // Setters receive the base Component, so the real type is checked at run time. A component
        // of another type gives null, and the setter reports false without touching anything.
        auto* target = dynamic_cast<T*>(&component);
        C* value = nullptr;
        // The value is read into a local first, so a failed read returns false and leaves the
        // array element as it was. The null test stands first and spares the read when there is no
        // target.
        if (target == nullptr || !engine::TemplateFields::Reader<C*>::Read(j, value, context)) return false;
        (target->*array)[index] = value;
        return true;
    };
}

// The panels "guiTexture1" to "guiTexture7" and the lines "guiText1" to "guiText4".
FieldSetters TutorialFields() {
    // The single members are listed by their own names; the two arrays are added below, because
    // their template names are numbered and differ from the member names.
    FieldSetters fields = {
        {"objectTexts", Field(&UI_Tutorial::objectTexts)},
        {"objectArrowCurve", Field(&UI_Tutorial::objectArrowCurve)},
        {"objectArrowStraight", Field(&UI_Tutorial::objectArrowStraight)},
        {"objectBlueFrame", Field(&UI_Tutorial::objectBlueFrame)},
        {"guiTextureBlueFrame", Field(&UI_Tutorial::guiTextureBlueFrame)},
        {"objectCircle", Field(&UI_Tutorial::objectCircle)},
        {"objectFinger", Field(&UI_Tutorial::objectFinger)},
    };
    // Template names count from 1 but the array from 0: "guiTexture1" fills guiTextures[0] and
    // "guiTexture7" fills guiTextures[6]. The 7 here and the 4 below are written by hand and must
    // stay within the array sizes, since ElementOf checks no bound.
    for (size_t i = 0; i < 7; ++i) fields.emplace("guiTexture" + std::to_string(i + 1), ElementOf(&UI_Tutorial::guiTextures, i));
    for (size_t i = 0; i < 4; ++i) fields.emplace("guiText" + std::to_string(i + 1), ElementOf(&UI_Tutorial::guiTexts, i));
    return fields;
}

// Elements "<name>0" to "<name>N-1" of an array field.
template <class T, class C, size_t N>
void AddElements(FieldSetters& fields, const std::string& name, std::array<C*, N> T::*array) {
    // N is deduced from the member's type, so the names follow the array when its size changes.
    // Numbering starts at 0, unlike the tutorial's: an array of two under the name "Goal" takes
    // "Goal0" and "Goal1".
    for (size_t i = 0; i < N; ++i) fields.emplace(name + std::to_string(i), ElementOf(array, i));
}

// The table is built in a function because an initializer list alone cannot spell out the numbered
// names. Names and numbers are separate arrays, so one player's line takes two template fields
// with the same index, such as "textStartingName3" and "textStartingNumber3".
FieldSetters GameStartFields() {
    FieldSetters fields = {
        {"guiTeamFlag", Field(&UI_GameStart::guiTeamFlag)},
        {"textTeamSquad", Field(&UI_GameStart::textTeamSquad)},
        {"textTeamName", Field(&UI_GameStart::textTeamName)},
    };
    AddElements(fields, "textStartingName", &UI_GameStart::textStartingName);
    AddElements(fields, "textStartingNumber", &UI_GameStart::textStartingNumber);
    AddElements(fields, "textSubstituteName", &UI_GameStart::textSubstituteName);
    AddElements(fields, "textSubstituteNumber", &UI_GameStart::textSubstituteNumber);
    return fields;
}

// Binds the single widgets first and then the statistics, each of which is an array member with
// numbered names.
FieldSetters GameOverFields() {
    FieldSetters fields = {
        {"uiGameOverIJC", Field(&UI_GameOver::uiGameOverIJC)},
        {"guiBlueTeamFlag", Field(&UI_GameOver::guiBlueTeamFlag)},
        {"guiRedTeamFlag", Field(&UI_GameOver::guiRedTeamFlag)},
        {"textBlueTeamName", Field(&UI_GameOver::textBlueTeamName)},
        {"textRedTeamName", Field(&UI_GameOver::textRedTeamName)},
        {"textBlueTeamScore", Field(&UI_GameOver::textBlueTeamScore)},
        {"textRedTeamScore", Field(&UI_GameOver::textRedTeamScore)},
        {"bt_Exit", Field(&UI_GameOver::bt_Exit)},
        {"objectNextButton", Field(&UI_GameOver::objectNextButton)},
        {"objectTeamScore", Field(&UI_GameOver::objectTeamScore)},
    };
    // "Goal" is also the beginning of "GoalPersent", but the index follows the name directly, so
    // "Goal0" and "GoalPersent0" remain different keys.
    AddElements(fields, "Goal", &UI_GameOver::Goal);
    AddElements(fields, "ShootInTarget", &UI_GameOver::ShootInTarget);
    AddElements(fields, "Possession", &UI_GameOver::Possession);
    AddElements(fields, "Bookings", &UI_GameOver::Bookings);
    AddElements(fields, "Fouls", &UI_GameOver::Fouls);
    AddElements(fields, "Corners", &UI_GameOver::Corners);
    AddElements(fields, "Offsides", &UI_GameOver::Offsides);
    // The spelling matches the member and is the key a template has to use; changing the string
    // here alone would cut the link to the data.
    AddElements(fields, "GoalPersent", &UI_GameOver::GoalPersent);
    AddElements(fields, "Passings", &UI_GameOver::Passings);
    return fields;
}

// The alias P shortens the member pointers only. The strings are the members' plain names, without
// any class name, so two components can use the same field name without a clash.
FieldSetters CoinsPanelFields() {
    using P = UI_GameOver_GameCoins;
    FieldSetters fields = {
        {"GameTitle", Field(&P::GameTitle)},         {"MyTeamHomeAway", Field(&P::MyTeamHomeAway)},
        {"MyTeamFlag", Field(&P::MyTeamFlag)},       {"MyTeamName", Field(&P::MyTeamName)},
        {"MyTeamScore", Field(&P::MyTeamScore)},     {"OppTeamHomeAway", Field(&P::OppTeamHomeAway)},
        {"OppTeamFlag", Field(&P::OppTeamFlag)},     {"OppTeamName", Field(&P::OppTeamName)},
        {"OppTeamScore", Field(&P::OppTeamScore)},   {"TotalEarned", Field(&P::TotalEarned)},
    };
    // These two prefixes have no unnumbered form: a template field called just "HomeAway" matches
    // no setter in this table.
    AddElements(fields, "HomeAway", &P::HomeAway);
    AddElements(fields, "WinLose", &P::WinLose);
    return fields;
}

// Registers the reward panels and the screen that points to them, followed by the prompt dialog.
// Registration stores member pointers and needs no instance, so a panel does not have to exist
// when the screen's table is built.
void RegisterResultScreens() {
    ComponentTypes::Register<UI_GameOver_GameCoins>("UI_GameOver_GameCoins", CoinsPanelFields());
    // This panel has no array members, so its table is written in place, without a function of its
    // own.
    ComponentTypes::Register<UI_GameOver_ClubChampions>("UI_GameOver_ClubChampions", {
        {"textEarnedMoney", Field(&UI_GameOver_ClubChampions::textEarnedMoney)},
        {"textRanking", Field(&UI_GameOver_ClubChampions::textRanking)},
        {"textEarnedPoints", Field(&UI_GameOver_ClubChampions::textEarnedPoints)},
    });
    // The silver and golden panels share "textEarnedPoints", but their other field has a different
    // name in each, so a template written for one does not fit the other unchanged.
    ComponentTypes::Register<UI_GameOver_Silver>("UI_GameOver_Silver", {
        {"GameWorldCupSilverEarned", Field(&UI_GameOver_Silver::GameWorldCupSilverEarned)},
        {"textEarnedPoints", Field(&UI_GameOver_Silver::textEarnedPoints)},
    });
    ComponentTypes::Register<UI_GameOver_Golden>("UI_GameOver_Golden", {
        {"GameWorldCupGoldenEarned", Field(&UI_GameOver_Golden::GameWorldCupGoldenEarned)},
        {"textEarnedPoints", Field(&UI_GameOver_Golden::textEarnedPoints)},
    });
    ComponentTypes::Register<UI_GameOver_WorldCupRanking>("UI_GameOver_WorldCupRanking", {
        {"earnedMoney", Field(&UI_GameOver_WorldCupRanking::earnedMoney)},
        {"LastRanking", Field(&UI_GameOver_WorldCupRanking::LastRanking)},
        {"textEarnedPoints", Field(&UI_GameOver_WorldCupRanking::textEarnedPoints)},
    });
    using S = UI_GameOver_ShowCoins;
    // The registered string is the full class name although the code uses the alias S; templates
    // know nothing of the alias.
    ComponentTypes::Register<S>("UI_GameOver_ShowCoins", {
        {"uiGameOverShowCoinsIJC", Field(&S::uiGameOverShowCoinsIJC)},
        {"uiGameCoins", Field(&S::uiGameCoins)},
        {"uiGameWorldCupGolden", Field(&S::uiGameWorldCupGolden)},
        {"uiGameClubGolden", Field(&S::uiGameClubGolden)},
        {"uiGameOverClubChampions", Field(&S::uiGameOverClubChampions)},
        {"uiGameOverWorldCupRanking", Field(&S::uiGameOverWorldCupRanking)},
        {"bt_Exit", Field(&S::bt_Exit)},
    });
    using W = UI_GameWindow;
    // The table covers both a Yes and No pair and a single middle button, each with its own texts
    // and parent object, so one dialog component can serve prompts of either form.
    ComponentTypes::Register<W>("UI_GameWindow", {
        {"bt_Yes", Field(&W::bt_Yes)},
        {"bt_No", Field(&W::bt_No)},
        {"bt_Middle", Field(&W::bt_Middle)},
        {"textTitle", Field(&W::textTitle)},
        {"textInfoLine1", Field(&W::textInfoLine1)},
        {"textInfoLine2", Field(&W::textInfoLine2)},
        {"textInfoMiddle", Field(&W::textInfoMiddle)},
        {"textButtonYes", Field(&W::textButtonYes)},
        {"textButtonNo", Field(&W::textButtonNo)},
        {"textButtonMiddle", Field(&W::textButtonMiddle)},
        {"objectButtonMiddle", Field(&W::objectButtonMiddle)},
        {"objectButtonLeftAndRight", Field(&W::objectButtonLeftAndRight)},
        {"uiGameWindowIJC", Field(&W::uiGameWindowIJC)},
    });
}

}  // namespace

// Template files and widget types come first, ahead of the screens whose fields refer to widgets.
// The function can be called without RegisterScreens when just the match's screens are wanted.
void RegisterMatchScreens() {
    ServeTemplateFiles();
    RegisterWidgetTypes();
    ComponentTypes::Register<UI_Tutorial>("UI_Tutorial", TutorialFields());
    // The button labels are separate fields for shooting, passing, sliding and switching, so each
    // can be placed by the template on its own element.
    ComponentTypes::Register<UI_DoubleTouch>("UI_DoubleTouch", {
        {"btButtonA", Field(&UI_DoubleTouch::btButtonA)},
        {"btButtonB", Field(&UI_DoubleTouch::btButtonB)},
        {"rockBack", Field(&UI_DoubleTouch::rockBack)},
        {"rockButton", Field(&UI_DoubleTouch::rockButton)},
        {"nameShoot", Field(&UI_DoubleTouch::nameShoot)},
        {"namePass", Field(&UI_DoubleTouch::namePass)},
        {"nameSlide", Field(&UI_DoubleTouch::nameSlide)},
        {"nameSwitch", Field(&UI_DoubleTouch::nameSwitch)},
        {"rockBackScale", Field(&UI_DoubleTouch::rockBackScale)},
        {"rockButtonScale", Field(&UI_DoubleTouch::rockButtonScale)},
        {"objectIJC", Field(&UI_DoubleTouch::objectIJC)},
    });
    // Several keys carry unusual spellings, such as "object_Pasuse" and "text_GameSumeTime". They
    // equal the member names, and templates have to repeat them letter for letter.
    ComponentTypes::Register<UI_PlayingUI>("UI_PlayingUI", {
        {"bt_pause", Field(&UI_PlayingUI::bt_pause)},
        {"object_addTimeBackground", Field(&UI_PlayingUI::object_addTimeBackground)},
        {"object_addTimeText", Field(&UI_PlayingUI::object_addTimeText)},
        {"text_gameAddTime", Field(&UI_PlayingUI::text_gameAddTime)},
        {"object_Pasuse", Field(&UI_PlayingUI::object_Pasuse)},
        {"text_leftTeamName", Field(&UI_PlayingUI::text_leftTeamName)},
        {"text_rightTeamName", Field(&UI_PlayingUI::text_rightTeamName)},
        {"text_TeamScore", Field(&UI_PlayingUI::text_TeamScore)},
        {"text_GameSumeTime", Field(&UI_PlayingUI::text_GameSumeTime)},
        {"text_gameSumTime_After2", Field(&UI_PlayingUI::text_gameSumTime_After2)},
    });
    using P = UI_GamePause;
    // The "_Rest" buttons are separate members from "bt_resume" and "bt_Squad", so a template has
    // to bind both sets. The blue team's keys begin with a small letter and the red team's with a
    // capital, which matters when one line is copied to make the other.
    ComponentTypes::Register<P>("UI_GamePause", {
        {"uiGamePauseIJC", Field(&P::uiGamePauseIJC)},       {"blueTeamName", Field(&P::blueTeamName)},
        {"blueTeamScore", Field(&P::blueTeamScore)},         {"RedTeamName", Field(&P::RedTeamName)},
        {"RedTeamScore", Field(&P::RedTeamScore)},           {"blueTeamFlag", Field(&P::blueTeamFlag)},
        {"RedTeamFlag", Field(&P::RedTeamFlag)},             {"bt_resume", Field(&P::bt_resume)},
        {"bt_Squad", Field(&P::bt_Squad)},                   {"bt_Settings", Field(&P::bt_Settings)},
        {"bt_Quit", Field(&P::bt_Quit)},                     {"bt_Help", Field(&P::bt_Help)},
        {"objectNormal", Field(&P::objectNormal)},           {"bt_Resume_Rest", Field(&P::bt_Resume_Rest)},
        {"bt_Squad_Rest", Field(&P::bt_Squad_Rest)},         {"textTimeHints", Field(&P::textTimeHints)},
        {"objectHalfTime", Field(&P::objectHalfTime)},
    });
    // This table and the next come from functions, since both hold array members with numbered
    // names.
    ComponentTypes::Register<UI_GameStart>("UI_GameStart", GameStartFields());
    ComponentTypes::Register<UI_GameOver>("UI_GameOver", GameOverFields());
    RegisterResultScreens();
    // The outer braces make the table and the inner ones its single entry.
    ComponentTypes::Register<UI_PlayingBack>("UI_PlayingBack", {{"guiPoint", Field(&UI_PlayingBack::guiPoint)}});
}

// The match group goes first and brings the template files and widget types with it, so a caller
// needs this one call. A new group of screens has to be added here as well, or its component names
// stay unknown when this is the only registration run.
void RegisterScreens() {
    RegisterMatchScreens();
    RegisterScreenListAndFocusTypes();
    RegisterClubListAndFocusTypes();
    RegisterMenuScreens();
    RegisterClubScreens();
    RegisterCareerScreens();
    RegisterChooserScreens();
    RegisterMySquadScreens();
}
