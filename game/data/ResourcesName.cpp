/*
 * Defines the constant path and name tables that the rest of the game looks up by index. Numbered
 * families are generated by one helper, while irregular names are spelled out in order. The
 * country tables run in parallel, so one team number picks the picture name, shown name and code
 * of the same country. The tables are built during start-up initialisation, so a static
 * initialiser in another source file must not read them.
 */
#include "game/data/ResourcesName.h"

#include <cstddef>

namespace {

// "prefix0", "prefix1", ... with the index shifted by `first`.
template <std::size_t N>
std::array<std::string, N> Numbered(const std::string& prefix, int first) {
    // N comes from the count constant in the header, so raising that constant lengthens the family
    // without an edit here. Numbers are not zero-padded: prefix "face" with first 0 and N 11 gives
    // face0 to face10.
    std::array<std::string, N> paths;
    for (std::size_t i = 0; i < N; ++i) paths[i] = prefix + std::to_string(first + static_cast<int>(i));
    return paths;
}

}  // namespace

const std::array<std::string, ResourcesName::BlueTeamFaceNum> ResourcesName::MaterialBlueTeamFaceString =
    Numbered<BlueTeamFaceNum>("Materials/FaceBlueTeam/face", 0);
const std::array<std::string, ResourcesName::RedTeamFaceNum> ResourcesName::MaterialRedTeamFaceString =
    Numbered<RedTeamFaceNum>("Materials/FaceRedTeam/face", 0);
// Hair materials count from 0 (hair0 to hair10), unlike the hair textures below, which count from
// 1.
const std::array<std::string, ResourcesName::HairNum> ResourcesName::MaterialHairString =
    Numbered<HairNum>("Materials/hair/hair", 0);
// Index 0 is blue and 1 is red; the goalkeeper materials keep the same order.
const std::array<std::string, 2> ResourcesName::MaterialClothesString = {
    "Materials/CloseBlueTeam", "Materials/CloseRedTeam"};
const std::array<std::string, ResourcesName::GoalKeeperClothNum> ResourcesName::MaterialGolaKeeperClothesString = {
    "Materials/CloseBlueTeamGK", "Materials/CloseRedTeamGK"};
// The position is the index. Adding a face means raising FaceNumber too: too many entries do not
// compile, and too few leave empty strings at the end.
const std::array<std::string, ResourcesName::FaceNumber> ResourcesName::TextureFaceString = {
    "Texture/Face/face_Granet", "Texture/Face/face_Pevrin", "Texture/Face/face_Hallam",
    "Texture/Face/face_Sutel",  "Texture/Face/face_Corvan", "Texture/Face/face_Ravell",
    "Texture/Face/face_Dunmor", "Texture/Face/face_Tamsel", "Texture/Face/face_Belmar",
    "Texture/Face/face_Osrik"};
const std::array<std::string, ResourcesName::GoalKeeperClothNum> ResourcesName::TextureGoalKeeperClothString = {
    "Texture/Clothes/GoalKeeper/GK1", "Texture/Clothes/GoalKeeper/GK2"};
// Index i gives file i + 1, so index 0 is Hair_1 and index 9 is Hair_10.
const std::array<std::string, ResourcesName::TextureHairNumber> ResourcesName::TextureHairString =
    Numbered<TextureHairNumber>("Texture/Hair/Hair_", 1);
const std::array<std::string, ResourcesName::TextureNumberNumber> ResourcesName::TextureNumberString = {
    "Texture/Number/numberWhite", "Texture/Number/numberBlack"};

// The folder strings end in a slash, so a file or folder name can be appended directly.
const std::string ResourcesName::CountryFlagDir = "UI/CountryFlag/";
const std::string ResourcesName::ClubFlagDir = "UI/TeamFlag/";
const std::string ResourcesName::CountryTextureDir = "Texture/Clothes/Country/";
const std::string ResourcesName::ClubTextureDir = "Texture/Clothes/Club/";

// Differs from the shown names at 0 (American, U.S.A.), 4 (Bosnia, B.I.H.), 17 (Holland,
// Netherlands) and 23 (Korea, South Korea), so a path must be built from this table.
const std::array<std::string, ResourcesName::CountryFlagCount> ResourcesName::ForResourceCountryFlagString = {
    "American", "Argentina", "Australia", "Belgium",  "Bosnia",   "Brazil",      "Chile",   "China",
    "Columbia", "Costa Rica", "Croatia",  "Denmark",  "Ecuador",  "England",     "France",  "Germany",
    "Greece",   "Holland",   "Honduras",  "Iran",     "Ireland",  "Italy",       "Japan",   "Korea",
    "Mexico",   "Portugal",  "Russia",    "Spain",    "Sweden",   "Switzerland", "Ukraine", "Uruguay"};
const std::array<std::string, ResourcesName::CountryFlagCount> ResourcesName::CountryFlagString = {
    "U.S.A.",   "Argentina", "Australia", "Belgium",     "B.I.H.",  "Brazil",      "Chile",   "China",
    "Columbia", "Costa Rica", "Croatia",  "Denmark",     "Ecuador", "England",     "France",  "Germany",
    "Greece",   "Netherlands", "Honduras", "Iran",       "Ireland", "Italy",       "Japan",   "South Korea",
    "Mexico",   "Portugal",  "Russia",    "Spain",       "Sweden",  "Switzerland", "Ukraine", "Uruguay"};
const std::array<std::string, ResourcesName::CountryFlagCount> ResourcesName::CountryNameShortening = {
    "USA", "ARG", "AUS", "BEL", "BIH", "BRA", "CHI", "CHN", "COL", "CRC", "CRO", "DEN", "ECU", "ENG", "FRA", "GER",
    "GRE", "NED", "HON", "IRI", "IRL", "ITA", "JPN", "KOR", "MEX", "POR", "RUS", "ESP", "SWE", "SUI", "UKR", "URU"};
// Inserting or reordering a club changes the team numbers after it, and with them which stored
// records those clubs match. Renaming one changes its picture name as well.
const std::array<std::string, ResourcesName::ClubFlagCount> ResourcesName::ClubFlagString = {
    "Andalucia Moros",    "Bavaria Universe",  "Buenos Aires Candy", "California Planets",
    "Canton United",      "Catalunya College", "Elbe Port",          "Firenze Lilies",
    "Grand Paris",        "Lisbon Eagles",     "London Cannon",      "London Lions",
    "Madrid Crown",       "Madrid Workers",    "Manchester Demons",  "Manchester Moon",
    "Merseyside Birds",   "Merseyside Toffee", "Milan Blue",         "Milan Red",
    "Monte Carlo",        "Moscow Military",   "Provence",           "Rhein Shield",
    "Rhone United",       "Roma Hawks",        "Roma Wolves",        "Ruhr Hornets",
    "Ruhr Miners",        "Torino Zebra",      "Tricolor Brazilian", "Vasco Athletic"};
