// The career and cup screens as the desktop backend draws them, on SDL's offscreen driver, against
// the pictures in references/: the career hub (its light running), the league table and the
// fixtures five rounds into a season, the training hint, a World Cup group and the bracket at the
// final.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "tests/game/ui/CareerFixture.h"
#include "tests/game/ui/ScreenScreenshotFixture.h"

namespace {

using namespace uishot;
using namespace careertest;

struct Shot {
    const char* name;
    const char* templatePath;
    std::function<void()> store;
    bool takesListCamera = false;
};

void FiveRounds() {
    StartSeason();
    engine::Random random(31);
    PlayRound(2, 1, random);
    PlayRound(0, 0, random);
    PlayRound(1, 3, random);
    PlayRound(4, 0, random);
    PlayRound(1, 1, random, false);
    GameData::SaveTransferFreeRefreshLeftClubNumber(0);
}

class CareerScreenshotTest : public ScreenScreenshotTest {
protected:
    void Expect(const Shot& shot) {
        shot.store();
        ExpectScreen(shot.name, shot.templatePath, shot.takesListCamera);
    }
};

TEST_P(CareerScreenshotTest, TheCareerHub) { Expect({"career", "UIPrefab/UI_Career", FiveRounds}); }

TEST_P(CareerScreenshotTest, TheLeagueTable) { Expect({"league-table", "UIPrefab/UI_Standing", FiveRounds, true}); }

TEST_P(CareerScreenshotTest, TheFixtures) { Expect({"fixtures", "UIPrefab/UI_Fixture", FiveRounds}); }

TEST_P(CareerScreenshotTest, TheTrainingHint) { Expect({"training-hint", "UIPrefab/UI_Club_HintsShouldTraning", FiveRounds}); }

TEST_P(CareerScreenshotTest, AWorldCupGroup) {
    Expect({"world-cup-group", "UIPrefab/UI_GroupStage", [] { StartCup(6, {4, 3, 4, 1}); }});
}

TEST_P(CareerScreenshotTest, TheBracketAtTheFinal) {
    Expect({"world-cup-bracket", "UIPrefab/UI_GroupStageAll", [] {
                StartCup(kUserCountry, {0, 0, 0, 0});
                StoreBracket(Progress_2, 0b10'0110'1001'0110u);
            }});
}

INSTANTIATE_TEST_SUITE_P(Sizes, CareerScreenshotTest, kSizes, SizeName);

}  // namespace
