#pragma once
// Resource paths of the footballers' look (faces, hair, kits, back numbers), the folders of the
// team flags and kits, and the names of the 32 countries and 32 clubs. A team number 0 to 31
// indexes the country or club tables and is also the ID of the team's records.

#include <array>
#include <string>

class ResourcesName {
public:
    ResourcesName() = delete;

    static constexpr int BlueTeamFaceNum = 11;
    static constexpr int RedTeamFaceNum = 11;
    static constexpr int HairNum = 11;
    static constexpr int FaceNumber = 10;
    static constexpr int GoalKeeperClothNum = 2;
    static constexpr int TextureHairNumber = 10;
    static constexpr int TextureNumberNumber = 2;
    static constexpr int CountryFlagCount = 32;
    static constexpr int ClubFlagCount = 32;

    static const std::array<std::string, BlueTeamFaceNum> MaterialBlueTeamFaceString;
    static const std::array<std::string, RedTeamFaceNum> MaterialRedTeamFaceString;
    static const std::array<std::string, HairNum> MaterialHairString;
    // Kit material of the blue and the red side, and the same for their goalkeepers.
    static const std::array<std::string, 2> MaterialClothesString;
    static const std::array<std::string, GoalKeeperClothNum> MaterialGolaKeeperClothesString;
    static const std::array<std::string, FaceNumber> TextureFaceString;
    static const std::array<std::string, GoalKeeperClothNum> TextureGoalKeeperClothString;
    static const std::array<std::string, TextureHairNumber> TextureHairString;
    static const std::array<std::string, TextureNumberNumber> TextureNumberString;

    static const std::string CountryFlagDir;
    static const std::string ClubFlagDir;
    static const std::string CountryTextureDir;
    static const std::string ClubTextureDir;

    // Countries by team number: the name their pictures are stored under, the name shown and
    // the three-letter code.
    static const std::array<std::string, CountryFlagCount> ForResourceCountryFlagString;
    static const std::array<std::string, CountryFlagCount> CountryFlagString;
    static const std::array<std::string, CountryFlagCount> CountryNameShortening;
    // Clubs by team number: shown name and picture name at once.
    static const std::array<std::string, ClubFlagCount> ClubFlagString;
};
