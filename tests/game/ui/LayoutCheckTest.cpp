// Every screen the play-through road reaches, checked as the frame draws it (LayoutCheck) on the
// headless backend: at 800 x 480 and 1280 x 720 the whole road, at 640 x 360 the low-tier screens
// it starts with; with the shipped data, and with every player's name 20 letters long. Each
// frame of the road is also watched for elements drawn above the curtain or a lesson's dimming,
// and every 90th frame for everything, the matches included.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/LongNames.h"
#include "tests/game/ui/PlayThroughRoad.h"

namespace {

struct LayoutCase {
    int width, height;
    bool longNames;
    std::string Name() const {
        return std::to_string(width) + "x" + std::to_string(height) + (longNames ? "LongNames" : "ShippedNames");
    }
};
// Printed by name, so that test listings do not show the record's padding bytes.
void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.Name(); }

class LayoutCheckTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    // The frames a screen gets to finish opening before it is checked, as the screenshots give.
    static constexpr int kSettleFrames = 59;

    void SetUp() override {
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        run = std::make_unique<playthrough::PlayThrough>(std::filesystem::path(FOOTBALL_PLAYTHROUGH_DIR) / ("layout-" + GetParam().Name()),
                                                         backend, backend.ScriptedInput());
        if (GetParam().longNames) longnames::GiveEveryPlayerALongName();
        run->onScreen = [this](const std::string& shot) {
            run->driver.Frames(kSettleFrames);
            EXPECT_TRUE(layoutcheck::ReadsRight(shot));
        };
    }
    void TearDown() override {
        run.reset();
        EXPECT_TRUE(watch.NoFaults());
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    engine::HeadlessBackend backend{playthrough::kFrame};
    // Everything in every 90th frame: the match, its pauses and the screens between the stops.
    layoutcheck::FrameWatch watch{90};
    std::unique_ptr<playthrough::PlayThrough> run;
};

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.Name(); }

TEST_P(LayoutCheckTest, EveryScreenOfTheWholeGameReadsRight) { playthrough::PlayTheWholeGame(*run); }

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutCheckTest,
                         ::testing::Values(LayoutCase{800, 480, false}, LayoutCase{1280, 720, false}, LayoutCase{800, 480, true},
                                           LayoutCase{1280, 720, true}),
                         CaseName);

// A small screen gets the low club chooser.
class SmallScreenLayoutCheckTest : public LayoutCheckTest {};

TEST_P(SmallScreenLayoutCheckTest, TheMenuAndTheLowClubChooserReadRight) { playthrough::LaunchToTheLowClubChooser(*run); }

INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenLayoutCheckTest,
                         ::testing::Values(LayoutCase{640, 360, false}, LayoutCase{640, 360, true}), CaseName);

}  // namespace
