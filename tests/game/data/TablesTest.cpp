// The compiled-in reference tables: team names and resource names, prompt texts, squad layouts
// and shirt numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/ResourcesName.h"
#include "game/data/SquadData.h"
#include "game/data/StringName.h"

namespace {

// Pins the compiled-in tables down by spot values and by rules checked over whole rows, so an edit
// that shifts or repeats an entry fails here. Each test reads the static tables directly, or the
// ones a fresh SquadData carries, and shares no state with the others. The index ties parallel
// tables together: country 17 is shown as Netherlands, shortened to NED, and loads the picture
// called Holland, so these arrays must stay in step.
TEST(Tables, CountriesShowOneNameAndLoadTheirPicturesUnderAnother) {
    EXPECT_EQ(ResourcesName::CountryFlagString[17], "Netherlands");
    EXPECT_EQ(ResourcesName::CountryNameShortening[17], "NED");
    EXPECT_EQ(ResourcesName::CountryFlagDir + ResourcesName::ForResourceCountryFlagString[17], "UI/CountryFlag/Holland");
    EXPECT_EQ(ResourcesName::CountryFlagString[0], "U.S.A.");
    EXPECT_EQ(ResourcesName::CountryNameShortening[0], "USA");
    EXPECT_EQ(ResourcesName::ForResourceCountryFlagString[0], "American");
    EXPECT_EQ(ResourcesName::ClubFlagDir + ResourcesName::ClubFlagString[31], "UI/TeamFlag/Vasco Athletic");
    // A set drops duplicates, so a size of 32 means 32 different club names.
    EXPECT_EQ(std::set<std::string>(ResourcesName::ClubFlagString.begin(), ResourcesName::ClubFlagString.end()).size(), 32u);
}

TEST(Tables, NumberedResourcePathsCountFromTheirFirstIndex) {
    EXPECT_EQ(ResourcesName::MaterialBlueTeamFaceString[10], "Materials/FaceBlueTeam/face10");
    EXPECT_EQ(ResourcesName::MaterialRedTeamFaceString[0], "Materials/FaceRedTeam/face0");
    EXPECT_EQ(ResourcesName::MaterialHairString[3], "Materials/hair/hair3");
    // Texture names count from 1 while the hair materials above count from 0, so index 9 gives
    // Hair_10 here.
    EXPECT_EQ(ResourcesName::TextureHairString[0], "Texture/Hair/Hair_1");
    EXPECT_EQ(ResourcesName::TextureHairString[9], "Texture/Hair/Hair_10");
}

TEST(Tables, PromptAndTutorialTextsKeepTheirSpacing) {
    // The trailing space belongs to the text, so trimming the table breaks this check.
    EXPECT_EQ(StringName::PromptInfoLine2[3], "defeat without any bonus, are you sure? ");
    EXPECT_TRUE(StringName::PromptButtonShowMiddle[5]);
    EXPECT_EQ(StringName::PromptButtonMiddle[5], "Next");
    // Together with the check of entry 5 above, a count of 1 makes entry 5 the only one that shows
    // a middle button.
    EXPECT_EQ(std::count(StringName::PromptButtonShowMiddle.begin(), StringName::PromptButtonShowMiddle.end(), true), 1);
    EXPECT_EQ(StringName::PromptTutorials[1][2], "You can TAP to see the ");
    EXPECT_EQ(StringName::PromptTutorials[25][0], "Now it's your time to performance. Good luck!");
}

TEST(Tables, EveryFormationStartsWithTheKeeperAtTheFootOfThePitch) {
    const SquadData squad;
    for (int f = 0; f < SquadData::FormationCount; ++f) {
        EXPECT_EQ(squad.MySquadName[f][0], "GK");
        EXPECT_EQ(squad.MySquadPos[f][0], engine::Vector3(-0.165f, -0.46f, 3.0f));
        // Starts at 1 because slot 0 is the keeper's, which must not appear a second time.
        for (int s = 1; s < SquadData::SlotCount; ++s) {
            EXPECT_NE(squad.MySquadName[f][s], "GK");
            EXPECT_EQ(squad.MySquadPos[f][s].z, 3.0f);
        }
    }
    EXPECT_EQ(squad.MySquadName[9][1], "LB");
    EXPECT_EQ(squad.MySquadPos[11][8], engine::Vector3(-0.16f, -0.08f, 3.0f));
}

TEST(Tables, EveryTeamHas18DistinctShirtNumbersFrom1To30) {
    for (const auto& row : SquadData::TeamInitalNumber) {
        // A repeated number would collapse in the set and leave fewer than 18.
        EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), 18u);
        EXPECT_GE(*std::min_element(row.begin(), row.end()), 1);
        EXPECT_LE(*std::max_element(row.begin(), row.end()), 30);
    }
    EXPECT_EQ(SquadData::TeamInitalNumber[0][11], 22);
    EXPECT_EQ(SquadData::TeamInitalNumber[1][17], 13);
}

}  // namespace
