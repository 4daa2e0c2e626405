/*
 * Registers the game's sounds in an empty clip library and checks that the thirteen names listed
 * can be found, at the game's sample rate and at a level that is neither too faint nor beyond full
 * scale, with no warning or error logged on the way.
 */
#include "tools/sound-synth/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace soundsynth {
namespace {

TEST(GameSoundsTest, EverySoundKindIsAnAudibleClipWithoutClipping) {
    engine::AudioClipLibrary library("audio clip");
    engine::LogCapture log;
    EXPECT_EQ(RegisterGameSounds(library), 13);
    for (const char* name : {"MenuMusic", "Acclaim_Regretful", "Acclaim_Audience", "Acclaim_GetGoal", "Acclaim_WinGame",
                             "Ball_Shoot", "Ball_Touch", "Whistle_Long", "Whistle_Shoot", "Button_Menu", "Button_Back",
                             "Button_Pay", "Button_AddCapacity"}) {
        const auto clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->sampleRate, kGameSampleRate);
        // Compares by magnitude, so a deep negative swing counts too: samples 0.3 and -0.8 give a
        // peak of 0.8.
        const float peak = std::fabs(*std::max_element(clip->Samples().begin(), clip->Samples().end(),
                                                       [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    EXPECT_LT(library.Find("Whistle_Shoot")->Length(), library.Find("Whistle_Long")->Length());
    EXPECT_LT(library.Find("Button_Menu")->Length(), 0.2f);
}

}  // namespace
}  // namespace soundsynth
