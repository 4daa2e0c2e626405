// The shipped clip data under assets/Animations: it is exactly what the generator writes, it reads
// back whole, and it holds every clip the animation kinds name, with the timing table's lengths.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/ClipFile.h"
#include "game/player/AnimationKindTable.h"
#include "game/player/AnimationName.h"
#include "tests/support/FileText.h"
#include "tools/clip-data/ClipCatalogue.h"
#include "tools/clip-data/ClipJson.h"

namespace {

using engine::animation::Clip;
using engine::animation::WrapMode;

// An unreadable file comes back as an empty string, so a missing asset shows up as a text mismatch
// in the test that asked for it.
std::string Asset(const std::string& name) {
    return testsupport::FileText(FOOTBALL_SOURCE_DIR "/assets/Animations/" + name);
}

// Clips are copied, so the map may outlive the vector it was built from. emplace keeps the first
// of two clips with the same name, so a duplicate makes the map smaller than the vector.
std::map<std::string, Clip> ByName(const std::vector<Clip>& clips) {
    std::map<std::string, Clip> byName;
    for (const Clip& clip : clips) byName.emplace(clip.name, clip);
    return byName;
}

TEST(ShippedClips, AreWhatTheGeneratorWritesAndReadBackWhole) {
    const std::pair<std::string, std::vector<Clip>> sets[] = {{"Player.json", clipdata::FootballerClips()},
                                                              {"Referee.json", clipdata::RefereeClips()}};
    for (const auto& [file, clips] : sets) {
        const std::string text = Asset(file);
        EXPECT_EQ(text, clipdata::WriteClipFile(clips)) << file << ": run clip-data assets/Animations";
        // Parses the text read from disk, not the generator's output. Only the number of clips is
        // compared below; their contents rest on the byte comparison above.
        const auto parsed = engine::animation::ClipFile::Parse(text, file);
        ASSERT_TRUE(parsed.has_value()) << file;
        EXPECT_EQ(parsed->size(), clips.size());
    }
}

TEST(ShippedClips, HoldEveryClipTheAnimationKindsNameButTheTwoHeadCopies) {
    const auto footballer = ByName(clipdata::FootballerClips());
    const auto referee = ByName(clipdata::RefereeClips());
    int named = 0;
    // Kind 0 is left out; KindCount is one past the last kind.
    for (int value = 1; value < AnimationKindTable::KindCount; ++value) {
        const auto type = static_cast<animation_type>(value);
        const std::string clip = AnimationKindTable::Of(type).clip;
        if (clip == AnimationName::LookLeftBackHead || clip == AnimationName::LookRightBackHead) continue;
        // A range test on enumerator values: a kind inserted between these two counts as a referee
        // signal and must have its clip in the referee's set alone.
        const bool refereeSignal =
            type >= animation_type::Referee_CornerBallR && type <= animation_type::Referee_Offside;
        EXPECT_EQ(footballer.count(clip), refereeSignal ? 0u : 1u) << clip;
        EXPECT_EQ(referee.count(clip), refereeSignal ? 1u : 0u) << clip;
        ++named;
    }
    // With one name shared, 64 kinds name 63 different clips. Each was found above, so a clip that
    // no kind names would push this sum past 63.
    EXPECT_EQ(footballer.size() + referee.size(), 63u);
    EXPECT_EQ(named, 64);  // "idle" serves two kinds
}

TEST(ShippedClips, LastAsManyFramesAsTheTimingTableGivesAndLoopTheLocomotion) {
    const auto clips = ByName(clipdata::FootballerClips());
    // Lengths in seconds, written as frames over 30 frames a second: 65 frames are about 2.167 s.
    const std::pair<const char*, float> lengths[] = {
        {AnimationName::SlidingBall, 65.0f / 30.0f},          {AnimationName::StopBallChest, 54.0f / 30.0f},
        {AnimationName::Shoot_Idle, 39.0f / 30.0f},           {AnimationName::GK_PushRightUpBall, 49.0f / 30.0f},
        {AnimationName::GK_GoalBallServeKick, 53.0f / 30.0f}, {AnimationName::ZhongChangKaiQiu, 17.0f / 30.0f},
        {AnimationName::Foul_Foul2, 49.0f / 30.0f},
    };
    for (const auto& [name, length] : lengths) {
        ASSERT_EQ(clips.count(name), 1u) << name;
        // One frame is about 0.033 s, so this tolerance forgives float rounding but not a length
        // that is one frame off.
        EXPECT_NEAR(clips.at(name).length, length, 1e-4f) << name;
        EXPECT_EQ(clips.at(name).wrap, WrapMode::Once) << name;
    }
    for (const char* loop : {AnimationName::IDLE, AnimationName::RUN, AnimationName::QuickRun, AnimationName::WALK,
                             AnimationName::Run_Walk2, AnimationName::GK_Idle, AnimationName::LookRightBack}) {
        EXPECT_EQ(clips.at(loop).wrap, WrapMode::Loop) << loop;
    }
}

}  // namespace
