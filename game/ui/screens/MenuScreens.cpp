/*
 * Registers the front-end's components by name, each with a table that maps template field names
 * to member pointers. RegisterMenuScreens runs four helpers, grouped by screen, and none of them
 * creates a screen or reads a template. The resulting tables are used later, when a template names
 * one of these components. The helpers share no state in this code, so their order among
 * themselves carries no meaning, but they must have run before such a template is built.
 */
#include "game/ui/screens/MenuScreens.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_ExitTheGame.h"
#include "game/ui/screens/UI_Help.h"
#include "game/ui/screens/UI_LimitedTimeBuy.h"
#include "game/ui/screens/UI_LoginAward.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_Options.h"

namespace {

using engine::ComponentTypes;
using engine::TemplateFields::Field;

// Field works out how to read a value from the member's type, so buttons, objects and picture
// tables such as "MovieBackTextures" stand side by side in one table. A member whose type changes
// needs no edit here as long as that type can be read.
void RegisterMainMenu() {
    using T = UI_MainMenu;
    ComponentTypes::Register<T>("UI_MainMenu", {
        {"bt_League", Field(&T::bt_League)},
        {"bt_WorldCup", Field(&T::bt_WorldCup)},
        {"bt_MoreGames", Field(&T::bt_MoreGames)},
        {"bt_Friendiy", Field(&T::bt_Friendiy)},
        {"bt_Rate", Field(&T::bt_Rate)},
        {"bt_Options", Field(&T::bt_Options)},
        {"bt_LimitedBuy", Field(&T::bt_LimitedBuy)},
        {"uiMainMenuIJC", Field(&T::uiMainMenuIJC)},
        {"objectMovie", Field(&T::objectMovie)},
        {"MovieBack", Field(&T::MovieBack)},
        {"MovieGold", Field(&T::MovieGold)},
        {"MovieBackTextures", Field(&T::MovieBackTextures)},
        {"MovieGoldTextures", Field(&T::MovieGoldTextures)},
        {"LimitedBuyObjects", Field(&T::LimitedBuyObjects)},
        {"objectMoreGamePoint", Field(&T::objectMoreGamePoint)},
    });
}

// Options and help are two independent components that merely share a helper; each has its own
// table and its own focus controller field.
void RegisterOptionsAndHelp() {
    using T = UI_Options;
    // Left and right buttons are bound one by one, for the half length and for the music, while
    // the displays they belong to, such as "halfLength" and "MenuMusicControl", are fields of
    // their own. Adding a setting therefore takes a line for each of its controls and one for its
    // display.
    ComponentTypes::Register<T>("UI_Options", {
        {"uiOptionsIJC", Field(&T::uiOptionsIJC)},
        {"textureCoverBack", Field(&T::textureCoverBack)},
        {"bt_Back", Field(&T::bt_Back)},
        {"bt_DeleteTeam", Field(&T::bt_DeleteTeam)},
        {"bt_HalfLenthLeft", Field(&T::bt_HalfLenthLeft)},
        {"bt_HalfLenthRight", Field(&T::bt_HalfLenthRight)},
        {"bt_Tutorials", Field(&T::bt_Tutorials)},
        {"bt_MusicLeft", Field(&T::bt_MusicLeft)},
        {"bt_MusicRight", Field(&T::bt_MusicRight)},
        {"bt_SFX", Field(&T::bt_SFX)},
        {"bt_RADAR", Field(&T::bt_RADAR)},
        {"bt_Default", Field(&T::bt_Default)},
        {"btResetLeague", Field(&T::btResetLeague)},
        {"btResetCup", Field(&T::btResetCup)},
        {"halfLength", Field(&T::halfLength)},
        {"tutorials", Field(&T::tutorials)},
        {"SFX", Field(&T::SFX)},
        {"RADAR", Field(&T::RADAR)},
        {"MenuMusicControl", Field(&T::MenuMusicControl)},
    });
    // Phone and TV each have an object of their own, so one template can carry both versions of
    // the help picture.
    ComponentTypes::Register<UI_Help>("UI_Help", {
        {"bt_Help", Field(&UI_Help::bt_Help)},
        {"uiHelpIJC", Field(&UI_Help::uiHelpIJC)},
        {"objectPhone", Field(&UI_Help::objectPhone)},
        {"objectTV", Field(&UI_Help::objectTV)},
    });
}

// The dialog has two layouts, and each has a full set of buttons. Keys ending in "_Showing" belong
// to the layout with the small exit and those ending in "_NotShowing" to the one without it, so a
// button added to the dialog needs an entry for both.
void RegisterExitDialog() {
    using T = UI_ExitTheGame;
    ComponentTypes::Register<T>("UI_ExitTheGame", {
        {"uiExitGameIJC", Field(&T::uiExitGameIJC)},
        {"ShowingSmallExit", Field(&T::ShowingSmallExit)},
        {"NotShowingSmallExit", Field(&T::NotShowingSmallExit)},
        {"btMoreGame_Showing", Field(&T::btMoreGame_Showing)},
        {"btYes_Showing", Field(&T::btYes_Showing)},
        {"btNo_Showing", Field(&T::btNo_Showing)},
        {"btMoreGame_NotShowing", Field(&T::btMoreGame_NotShowing)},
        {"btYes_NotShowing", Field(&T::btYes_NotShowing)},
        {"btNo_NotShowing", Field(&T::btNo_NotShowing)},
        {"ShowingSmallExitGUI", Field(&T::ShowingSmallExitGUI)},
        {"NotShowingSmallExitGUI", Field(&T::NotShowingSmallExitGUI)},
    });
}

// The two components registered here are separate and use different aliases, A and L, so a member
// pointer of one cannot slip into the table of the other unnoticed.
void RegisterLoginAwardAndOffer() {
    using A = UI_LoginAward;
    // The day and number texts come in a white and a black version, bound as separate labels; a
    // template that leaves one out gives that member nothing from this table.
    ComponentTypes::Register<A>("UI_LoginAward", {
        {"bt_AwardCoins", Field(&A::bt_AwardCoins)},
        {"btExit", Field(&A::btExit)},
        {"uiDailyRewardIJC", Field(&A::uiDailyRewardIJC)},
        {"buyedTextures", Field(&A::buyedTextures)},
        {"guiBeforeGet", Field(&A::guiBeforeGet)},
        {"guiAfterGet", Field(&A::guiAfterGet)},
        {"guiBackTexture", Field(&A::guiBackTexture)},
        {"guiRight", Field(&A::guiRight)},
        {"text7Days_White", Field(&A::text7Days_White)},
        {"TextGetNumber_White", Field(&A::TextGetNumber_White)},
        {"text7Days_Black", Field(&A::text7Days_Black)},
        {"TextGetNumber_Black", Field(&A::TextGetNumber_Black)},
        {"buttonAchieve", Field(&A::buttonAchieve)},
    });
    using L = UI_LimitedTimeBuy;
    // Both this offer and the login award have a "btExit" key. That is no clash, because field
    // names are looked up within the table of one component.
    ComponentTypes::Register<L>("UI_LimitedTimeBuy", {
        {"btExit", Field(&L::btExit)},
        {"btBuy", Field(&L::btBuy)},
        {"uiLimitedTimeBuyIJC", Field(&L::uiLimitedTimeBuyIJC)},
        {"guiBuy", Field(&L::guiBuy)},
        {"guiBuyedTexture", Field(&L::guiBuyedTexture)},
        {"LimitedTimeLeft", Field(&L::LimitedTimeLeft)},
    });
}

}  // namespace

// A helper added above has to be called here too, or its components remain unknown to templates.
void RegisterMenuScreens() {
    RegisterMainMenu();
    RegisterOptionsAndHelp();
    RegisterExitDialog();
    RegisterLoginAwardAndOffer();
}
