/*
 * Checks how clip sets written as JSON become clips in memory, first from a string and then from a
 * file into a library. Parse gives back a list of clips or nothing; Load adds a file's clips to
 * the library and returns those it added. Both hold to one rule: a faulty set is dropped whole, so
 * a bad clip also keeps out the good ones beside it. The reason for a failure goes to the log and
 * not to the caller, so a LogCapture must be in place before the call it watches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/ClipFile.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace engine::animation {
namespace {

// A key is a list with its time first and its values after it: x, y and z for a node, one to four
// numbers for a property. The second clip leaves out "wrap" on purpose, to show the default.
constexpr const char* kGoodSet = R"({
  "clips": [
    { "name": "GK_Dive", "length": 1.2, "wrap": "clamp",
      "nodes": { "RightHand": [[0, 0, 1, 0], [0.4, -1.1, 1.3, 0.2]], "Head": [[0, 0, 1.7, 0]] } },
    { "name": "UI_TextureAppear", "length": 0.5,
      "properties": { "tint": [[0, 0.5, 0.5, 0.5, 0], [0.5, 0.5, 0.5, 0.5, 0.5]], "alpha": [[0, 1]] } }
  ]
})";

TEST(ClipFileTest, ParsesClipsWithTheirTracks) {
    const auto clips = ClipFile::Parse(kGoodSet, "good.json");
    ASSERT_TRUE(clips.has_value());
    ASSERT_EQ(clips->size(), 2u);

    const Clip& dive = (*clips)[0];
    EXPECT_EQ(dive.name, "GK_Dive");
    EXPECT_FLOAT_EQ(dive.length, 1.2f);
    EXPECT_EQ(dive.wrap, WrapMode::Clamp);
    ASSERT_EQ(dive.nodeTracks.size(), 2u);
    // The track is picked by its name, so the test does not depend on the order in which the
    // members of a JSON object are read.
    const NodeTrack& hand = dive.nodeTracks[0].target == "RightHand" ? dive.nodeTracks[0] : dive.nodeTracks[1];
    ASSERT_EQ(hand.keys.size(), 2u);
    EXPECT_FLOAT_EQ(hand.keys[1].time, 0.4f);
    EXPECT_EQ(hand.keys[1].value, (Vector3{-1.1f, 1.3f, 0.2f}));

    const Clip& appear = (*clips)[1];
    // The text gives this clip no "wrap", and Once is what it falls back to.
    EXPECT_EQ(appear.wrap, WrapMode::Once);
    ASSERT_EQ(appear.propertyTracks.size(), 2u);
    const PropertyTrack& tint = appear.propertyTracks[0].target == "tint" ? appear.propertyTracks[0] : appear.propertyTracks[1];
    EXPECT_EQ(tint.keys[1].value, (PropertyValue{{0.5f, 0.5f, 0.5f, 0.5f}}));
}

TEST(ClipFileTest, MalformedTextIsReportedAndSkippedWhole) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule. The large numbers test the range of a float, which ends near
    // 3.4e38: 1e39 does not fit at all, while 3e38 and -3e38 both fit but lie 6e38 apart, so the
    // difference needed to blend between them would overflow. In the "tint" case the keys hold two
    // values and one, and "inset" has five values after its time.
    const Case cases[] = {
        {"{ \"clips\": [", "not valid JSON"},
        {"[]", "no \"clips\" list"},
        {R"({"clips": [{"length": 1}]})", "no \"name\""},
        {R"({"clips": [{"name": "a", "length": "long"}]})", "no \"length\""},
        {R"({"clips": [{"name": "a", "length": 0}]})", "length that is not positive"},
        {R"({"clips": [{"name": "a", "length": 1, "wrap": "pingpong"}]})", "\"wrap\""},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": [1]}]})", "\"nodes\" is not an object"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": [[0, 1, 2]]}}]})", "[time, x, y, z]"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": []}}]})", "no keys"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}]})",
         "out of order"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": [[1.5, 0, 0, 0]]}}]})", "outside the clip"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": [[0, 1e39, 0, 0]]}}]})", "not a number"},
        {R"({"clips": [{"name": "a", "length": 1, "nodes": {"Head": [[0, 3e38, 0, 0], [1, -3e38, 0, 0]]}}]})",
         "too far apart to blend"},
        {R"({"clips": [{"name": "a", "length": 1, "properties": {"alpha": [[0, -3e38], [1, 3e38]]}}]})",
         "too far apart to blend"},
        {R"({"clips": [{"name": "a", "length": 1, "properties": {"tint": [[0, 1, 1], [1, 1]]}}]})",
         "as many in every key"},
        {R"({"clips": [{"name": "a", "length": 1, "properties": {"inset": [[0, 1, 2, 3, 4, 5]]}}]})",
         "1 to 4 values"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "\"a\" appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so that a message from an earlier text cannot satisfy the
        // checks of this one.
        LogCapture log;
        EXPECT_FALSE(ClipFile::Parse(c.text, "Animations/Broken.json").has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "clip file Animations/Broken.json skipped"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem));
    }
}

// Gives each test a folder of its own, as the test framework makes a new fixture object per test.
class ClipFileLoadTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) { return folder_.Write(name, text); }

    testsupport::TempFolder folder_;
};

TEST_F(ClipFileLoadTest, LoadRegistersTheClipsOfAFileOnce) {
    ClipLibrary library;
    const auto file = Write("Keeper.json", kGoodSet);
    const auto added = ClipFile::Load(file, library);
    ASSERT_EQ(added.size(), 2u);
    // The returned clip and the registered one are the same object, not equal copies.
    EXPECT_EQ(library.Find("GK_Dive"), added[0]);
    EXPECT_NE(library.Find("UI_TextureAppear"), nullptr);

    LogCapture log;
    // Loading the file again finds its names taken: nothing is added or replaced, the result is
    // empty, and the log has a warning rather than an error.
    EXPECT_TRUE(ClipFile::Load(file, library).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"GK_Dive\" is already registered"));
    EXPECT_EQ(library.Size(), 2u);
}

TEST_F(ClipFileLoadTest, UnreadableOrMalformedFileLeavesTheLibraryAlone) {
    ClipLibrary library;
    LogCapture log;
    EXPECT_TRUE(ClipFile::Load(folder_.Path() / "Missing.json", library).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.json cannot be read: no such file"));
    // A folder bearing a clip file's name does exist, so it must be told apart from a missing
    // file, with its own message.
    std::filesystem::create_directory(folder_.Path() / "Player.json");
    EXPECT_TRUE(ClipFile::Load(folder_.Path() / "Player.json", library).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player.json cannot be read: a folder, not a file"));
    // Two failed loads have made exactly two errors, one apiece. This has to be checked before the
    // third load, which logs another.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The first clip is sound and the second has an empty name. The library stays empty, so clips
    // are not registered until the whole file has passed. The message counts clips from 1, hence
    // "clip 2".
    EXPECT_TRUE(ClipFile::Load(Write("Broken.json", R"({"clips": [{"name": "ok", "length": 1}, {"name": ""}]})"),
                               library)
                    .empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json skipped: clip 2"));
    EXPECT_EQ(library.Size(), 0u);
}

}  // namespace
}  // namespace engine::animation
