#pragma once
// The catalogue of placeholder pictures: each has the resource path the game loads it by
// ("Texture/Number/numberWhite" is written as <output>/Texture/Number/numberWhite.png) and a
// function that draws it. A real picture under assets/ with the same path takes precedence.
//
// To add a family of pictures: write a function that appends its entries, declare it here and
// call it from AllPlaceholderArt.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace placeholder_art {

struct PlaceholderArt {
    std::string path;
    std::function<engine::Image()> draw;
};

using ArtCatalogue = std::vector<PlaceholderArt>;

// Shirt numbers as an atlas of 5 columns × 6 rows, white and black.
void AddDigitAtlases(ArtCatalogue& catalogue);
// A flag for each club ("UI/TeamFlag/<club>") and country ("UI/CountryFlag/<resource name>"):
// a figure in the team's two colours under its initials or three-letter code.
void AddTeamFlags(ArtCatalogue& catalogue);
// Each team's kit 1 and kit 2, as the menus' picture ("UI/Clothes/Club/<club>1", ...) and as
// the texture the bodies wear ("Texture/Clothes/Club/<club>1", ...), and the keepers' kit
// textures of the two sides.
void AddTeamKits(ArtCatalogue& catalogue);
// The ten faces and the ten hair textures of the footballers' heads.
void AddFaceTextures(ArtCatalogue& catalogue);
void AddHairTextures(ArtCatalogue& catalogue);
// The loading curtain and spinner ("UI/GameLoading/..."), the menu background and the stand-in
// main menu's button ("UI/MainMenu/...").
void AddShellArt(ArtCatalogue& catalogue);
// The front-end's buttons, looks, tiles and plates: the main menu's ("UI/MainMenu/..."), the
// options' ("UI/Options/..."), the exit dialog's ("UI/ExitTheGame/..."), the login award's
// ("UI/LoginAward/...") and the limited-time offer's ("UI/LimitedTimeBuy/...").
void AddMenuArt(ArtCatalogue& catalogue);
// The match pad's buttons ("UI/DoubleTouch/..."), the money display ("UI/GameMoney/..."), the
// tutorial overlay ("UI/Tutorial/..."), the options screen's switch and bar ("UI/Options/..."),
// the remote's focus frame ("UI/InputJoystick/FocusFrame") and the choosers' flag card
// ("UI/ChooseClubOrCountry/ItemCard").
void AddWidgetArt(ArtCatalogue& catalogue);
// The career and cup screens' panel, light and exclamation mark ("UI/Career/..."), the league
// table's highlight and movement marks ("UI/Standing/..."), the group letters, the bracket's lines
// and the versus mark ("UI/GroupStage/...").
void AddCareerArt(ArtCatalogue& catalogue);
// The team choosers' arrows ("UI/ChooseClubOrCountry/Arrow...") and the friendly's match
// lengths ("UI/SelectTeams/Length0" to "Length6").
void AddChooserArt(ArtCatalogue& catalogue);
// The club screens' pictures: the Store's tabs, cards, currency icons, packs, Buy button and video
// looks ("UI/Store/..."), the transfer rows' pictures ("UI/Transfers/...") and the player panel's
// bars ("UI/Training/...").
void AddClubArt(ArtCatalogue& catalogue);
// The squad screens' pitch, row, marker and release button, the five grade bars, the four position-group tags and
// the twelve formations' tiles and name pictures ("UI/MySquad/...").
void AddSquadArt(ArtCatalogue& catalogue);
// The match presentation's overlay, arrows, badges, name label, pass bar, offside line and
// mini-map (PresentationArtPaths), and the keeper's penalty marker (GoalKeeperHandsArt).
void AddMatchPresentationArt(ArtCatalogue& catalogue);
// The match screens' panel, banners, home and away marks and button ("UI/GameOver/...") and the
// replay's marker ("UI/PlayingBack/Point") and the pad's joystick ("UI/DoubleTouch/Rock...").
void AddResultScreenArt(ArtCatalogue& catalogue);
// Pictures for the engine's own tests ("UI/Test/...", "Texture/Test/...").
void AddTestTextures(ArtCatalogue& catalogue);

ArtCatalogue AllPlaceholderArt();

}  // namespace placeholder_art
