/*
 * Registers audio clips in a library and checks lookup by exact name, including case, and the
 * refusal of unusable or repeated clips.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioClipLibraryTest, FindsClipsByNameAndRefusesBadOrRepeatedOnes) {
    AudioClipLibrary library("audio clip");
    // 4000 samples at 8000 per second last 0.5 s.
    const auto kick = library.Add({"Kick", 8000, std::vector<float>(4000, 0.0f)});
    ASSERT_NE(kick, nullptr);
    EXPECT_FLOAT_EQ(kick->Length(), 0.5f);
    EXPECT_EQ(library.Find("Kick"), kick);
    EXPECT_EQ(library.Find("kick"), nullptr);

    LogCapture log;
    // A refused clip gives null and a warning; the Kick registered first stays, as the size and
    // lookup below confirm.
    EXPECT_EQ(library.Add({"Kick", 8000, {}}), nullptr);
    EXPECT_EQ(library.Add({"", 8000, {}}), nullptr);
    EXPECT_EQ(library.Add({"Silent", 0, {0.0f}}), nullptr);
    EXPECT_EQ(library.Size(), 1u);
    EXPECT_EQ(library.Find("Kick"), kick);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Kick\" is already registered"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no name"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Silent\" has no sample rate"));
}

}  // namespace
}  // namespace engine
