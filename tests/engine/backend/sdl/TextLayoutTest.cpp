#include <gtest/gtest.h>

#include "engine/backend/sdl/TextBlockCache.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine {
namespace {

// Every glyph 10 pixels wide with an 8 × 12 picture 1 in from the pen and 2 down from the top of
// its 20-pixel line; a space has no picture; "AV" kern 2 pixels closer.
class FixedFont : public GlyphSource {
public:
    float LineHeight() const override { return 20.0f; }
    const GlyphShape& Glyph(char32_t c) override {
        asked.push_back(c);
        return c == U' ' ? space_ : ink_;
    }
    float Kerning(char32_t left, char32_t right) override { return left == U'A' && right == U'V' ? -2.0f : 0.0f; }

    std::u32string asked;

private:
    GlyphShape ink_{10.0f, 1.0f, 2.0f, 8.0f, 12.0f, {0.5f, 0.5f, 0.1f, 0.1f}};
    GlyphShape space_{10.0f, 0.0f, 0.0f, 0.0f, 0.0f, {}};
};

std::vector<PlacedGlyph> Lay(std::string_view text, TextStyle style, Vector2 at) {
    FixedFont font;
    return LayOutText(text, font, style, at);
}

// Where the first glyph's picture lands (left and top edge, in screen pixels with y up) for a
// two-glyph text, 20 × 20, anchored at (100, 100).
TEST(TextLayoutTest, TheAnchorPutsThatPointOfTheTextsBoxOnThePosition) {
    struct Case {
        TextAnchor anchor;
        float left, top;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 101, 98},    {TextAnchor::UpperCenter, 91, 98},  {TextAnchor::UpperRight, 81, 98},
        {TextAnchor::MiddleLeft, 101, 108},  {TextAnchor::MiddleCenter, 91, 108}, {TextAnchor::MiddleRight, 81, 108},
        {TextAnchor::LowerLeft, 101, 118},   {TextAnchor::LowerCenter, 91, 118}, {TextAnchor::LowerRight, 81, 118},
    };
    for (const Case& c : cases) {
        const std::vector<PlacedGlyph> glyphs = Lay("ab", {TextAlignment::Left, c.anchor, 1.0f}, {100.0f, 100.0f});
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].screenRect.xMin(), c.left) << static_cast<int>(c.anchor);
        EXPECT_EQ(glyphs[0].screenRect.yMax(), c.top) << static_cast<int>(c.anchor);
        EXPECT_EQ(glyphs[1].screenRect.xMin(), c.left + 10.0f);
        EXPECT_EQ(glyphs[0].screenRect.height, 12.0f);
        EXPECT_EQ(glyphs[0].uv, Rect(0.5f, 0.5f, 0.1f, 0.1f));
    }
}

TEST(TextLayoutTest, LinesLineUpInsideTheBoxAndStepByTheLineSpacing) {
    // "abcd" is 40 wide, "ab" 20; the box is 40 wide and 20 + 30 high.
    struct Case {
        TextAlignment alignment;
        float secondLineLeft;
    };
    for (const Case& c : {Case{TextAlignment::Left, 1}, Case{TextAlignment::Center, 11}, Case{TextAlignment::Right, 21}}) {
        const std::vector<PlacedGlyph> glyphs = Lay("abcd\nab", {c.alignment, TextAnchor::UpperLeft, 1.5f}, {0.0f, 100.0f});
        ASSERT_EQ(glyphs.size(), 6u);
        EXPECT_EQ(glyphs[0].screenRect.xMin(), 1.0f);
        EXPECT_EQ(glyphs[4].screenRect.xMin(), c.secondLineLeft);
        EXPECT_EQ(glyphs[4].screenRect.yMax(), 100.0f - 30.0f - 2.0f);
    }
    // Lower anchors measure the whole box: two lines 1.5 apart are 50 high.
    const std::vector<PlacedGlyph> lower = Lay("a\nb", {TextAlignment::Left, TextAnchor::LowerLeft, 1.5f}, {0.0f, 0.0f});
    EXPECT_EQ(lower[0].screenRect.yMax(), 50.0f - 2.0f);
}

TEST(TextLayoutTest, SpacesAdvanceWithoutAPictureAndKerningPullsPairsTogether) {
    const std::vector<PlacedGlyph> spaced = Lay("a b", {}, {0.0f, 0.0f});
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_EQ(spaced[1].screenRect.xMin(), 21.0f);
    const std::vector<PlacedGlyph> kerned = Lay("AV", {}, {0.0f, 0.0f});
    EXPECT_EQ(kerned[1].screenRect.xMin(), 9.0f);
    // A centred box takes the kerned width: 18, so its left edge is 9 left of the anchor.
    const std::vector<PlacedGlyph> centred = Lay("AV", {TextAlignment::Left, TextAnchor::UpperCenter, 1.0f}, {100.0f, 0.0f});
    EXPECT_EQ(centred[0].screenRect.xMin(), 92.0f);
}

TEST(TextLayoutTest, TheBoxCornerSitsOnAWholePixel) {
    const std::vector<PlacedGlyph> glyphs = Lay("abc", {TextAlignment::Left, TextAnchor::MiddleCenter, 1.0f}, {100.4f, 50.3f});
    EXPECT_EQ(glyphs[0].screenRect.xMin(), 86.0f);  // round(100.4 - 15) + 1
    EXPECT_EQ(glyphs[0].screenRect.yMax(), 58.0f);  // round(50.3 + 10) - 2
}

TEST(TextLayoutTest, WhatIsNotUtf8ShowsAsTheReplacementCharacter) {
    FixedFont font;
    LayOutText("\xFF", font, {}, {0.0f, 0.0f});
    EXPECT_NE(font.asked.find(U'\uFFFD'), std::u32string::npos);
}

// A kept layout must never show for a label whose text or style has changed.
TEST(TextBlockCacheTest, LaysOutAgainWhatChangedAndForgetsWhatIsNoLongerDrawn) {
    FixedFont font;
    TextBlockCache cache;
    EXPECT_EQ(cache.Get(font, 2, "ab", TextAlignment::Left, 1.0f).glyphs.size(), 2u);
    EXPECT_EQ(cache.Get(font, 2, "abc", TextAlignment::Left, 1.0f).glyphs.size(), 3u);
    EXPECT_EQ(cache.Get(font, 2, "ab\nabcd", TextAlignment::Right, 1.0f).glyphs[0].screenRect.xMin(), 21.0f);
    EXPECT_EQ(cache.Get(font, 2, "ab\nabcd", TextAlignment::Left, 1.0f).glyphs[0].screenRect.xMin(), 1.0f);
    EXPECT_EQ(cache.Get(font, 2, "a\nb", TextAlignment::Left, 2.0f).height, 60.0f);
    EXPECT_EQ(cache.Get(font, 2, "a\nb", TextAlignment::Left, 1.0f).height, 40.0f);
    EXPECT_EQ(cache.Size(), 6u);
    font.asked.clear();
    cache.Get(font, 2, "ab", TextAlignment::Left, 1.0f);
    EXPECT_TRUE(font.asked.empty()) << "kept, not laid out again";
    cache.Get(font, 3, "ab", TextAlignment::Left, 1.0f);
    EXPECT_FALSE(font.asked.empty()) << "another size is another layout";

    for (int frame = 0; frame <= TextBlockCache::kFramesKept; ++frame) {
        cache.Get(font, 2, "ab", TextAlignment::Left, 1.0f);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
}  // namespace engine
