/*
 * Checks the way from raw text to its place on the screen: decoding UTF-8, choosing a size class
 * and cutting what still does not fit, then placing the result at its anchor. Most of the fitting
 * runs on a made-up font whose widths can be worked out by hand, so the expected cuts are plain
 * arithmetic. One test uses the built-in font instead and checks only the limits that must hold
 * for whatever text comes in.
 */
#include "engine/render/TextFit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextMeasure.h"

namespace engine {
namespace {

// Every character half the font's pixel size wide, lines 1.2 times its size high, no kerning:
// at class 1 (14 px) a character is 7 wide and a line 16.8 high; at class 2 (18 px) 9 and 21.6.
class HalfWidthFont : public FontFace {
public:
    explicit HalfWidthFont(int pixels) : pixels_(static_cast<float>(pixels)) {}
    float LineHeight() const override { return pixels_ * 1.2f; }
    float Advance(char32_t) override { return pixels_ / 2.0f; }
    float Kerning(char32_t, char32_t) override { return 0.0f; }

private:
    float pixels_;
};

class HalfWidthMetrics : public TextMetrics {
public:
    // A class outside the range gives the nearest end, so -1 yields the 10 px face. The reference
    // points into this object and lasts as long as it does.
    FontFace& Face(int sizeClass) override { return faces_[static_cast<size_t>(std::clamp(sizeClass, 0, kSizeClasses - 1))]; }

private:
    // There has to be one entry for each size class: HalfWidthFont has no default constructor, so
    // an array with an entry left out does not compile.
    std::array<HalfWidthFont, kSizeClasses> faces_{HalfWidthFont(10), HalfWidthFont(14), HalfWidthFont(18), HalfWidthFont(27),
                                                   HalfWidthFont(40)};
};

TEST(TextMeasureTest, Utf8DecodesAndWhatIsNotUtf8CountsAsTheReplacementCharacter) {
    struct Case {
        std::string text;
        std::u32string decoded;
    };
    // Bad input gives one replacement character for each byte, not one for each broken sequence:
    // the three bytes of the surrogate become three marks. Decoding then goes on, as the x after
    // the stray 0xFF shows.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // an overlong '/'
        {"\xE2\x82", U"\uFFFD\uFFFD"},              // cut short
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},    // a surrogate
        {"\xFFx", U"\uFFFDx"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMeasure::DecodeUtf8(c.text), c.decoded) << c.text;
        // The round trip starts from the decoded text, since the bad bytes themselves are lost
        // once they have become replacement characters.
        EXPECT_EQ(TextMeasure::DecodeUtf8(TextMeasure::EncodeUtf8(c.decoded)), c.decoded) << c.text;
    }
}

TEST(TextFitTest, ATextTooLargeShrinksToTheSmallestSizeAndOnlyThenIsCut) {
    struct Case {
        const char* what;
        std::string text;
        TextBox box;
        Vector2 boxPixels;
        int screenHeight;
        std::string drawn;
        int sizeClass;
    };
    // Fitting starts at class 2. "Remi Sorel" is 10 × 9 = 90 wide there, too much for 80, and 70
    // at class 1. Class 0 is not tried, as its 10 px are below the smallest size of 12. With 70 px
    // there is room for ten characters, nine and the ellipsis; the ninth is a space and goes,
    // which leaves 63. At 720 the smallest size is 12 × 1.5 = 18 px, so class 2 may not shrink at
    // all.
    const Case cases[] = {
        {"fits at its own size", "Dag Holm", {{}, 12, true}, {80, 30}, 480, "Dag Holm", 2},
        {"shrinks one class", "Remi Sorel", {{}, 12, true}, {80, 30}, 480, "Remi Sorel", 1},
        {"a box too low shrinks it too", "Dag Holm", {{}, 12, true}, {200, 20}, 480, "Dag Holm", 1},
        {"cut at the smallest size, 7 + 1 characters of 7 px in 60", "Steinouv Stadouveind", {{}, 12, true}, {60, 30}, 480,
         "Steinou\u2026", 1},
        {"the spaces before the ellipsis go", "Steinouv Stadouveind", {{}, 12, true}, {70, 30}, 480, "Steinouv\u2026", 1},
        {"the smallest size scales with the screen: 18 px at 720", "Steinouv Stadouveind", {{}, 12, true}, {90, 40}, 720,
         "Steinouv\u2026", 2},
        {"without a smallest size it keeps its class", "Remi Sorel", {{}, 0, true}, {80, 30}, 480, "Remi So\u2026", 2},
        {"a number is never cut", "11000", {{}, 12, false}, {30, 30}, 480, "11000", 1},
        {"each line is cut on its own", "Andalucia\nMoros", {{}, 12, true}, {50, 40}, 480, "Andalu\u2026\nMoros", 1},
        {"a box narrower than the ellipsis draws nothing", "Holm", {{}, 12, true}, {6, 30}, 480, "", 1},
        {"an empty text fits", "", {{}, 12, true}, {10, 30}, 480, "", 2},
    };
    HalfWidthMetrics metrics;
    for (const Case& c : cases) {
        const TextFit::FittedText fitted = TextFit::Fit(c.text, 2, 1.0f, c.box, c.boxPixels, c.screenHeight, metrics);
        EXPECT_EQ(fitted.text, c.drawn) << c.what;
        EXPECT_EQ(fitted.sizeClass, c.sizeClass) << c.what;
        // Text that may not be cut is left out of this check: "11000" is 35 wide at class 1 and
        // stands out of its box of 30.
        if (c.box.ellipsis) {
            EXPECT_LE(fitted.size.x, c.boxPixels.x) << c.what;
        }
    }
}

// Whatever the name, drawn in the built-in font it stays inside its box: long, empty, not UTF-8,
// or of characters the font lacks (which measure as its replacement mark).
TEST(TextFitTest, ANameOfAnyLengthOrCharactersStaysInsideItsBox) {
    // The 200 letters force a cut even at the smallest size, and the empty name must pass through
    // without one.
    const std::string names[] = {"", "A", "Steinouv Stadouveind", std::string(200, 'W'), "\xff\xfe broken \xc3",
                                 "\u540d\u524d\u540d\u524d\u540d\u524d\u540d\u524d\u540d\u524d\u540d\u524d", "\U0001F600 Smiley FC"};
    const Vector2 box{120, 24};
    for (const std::string& name : names) {
        const TextFit::FittedText fitted =
            TextFit::Fit(name, 2, 1.0f, {{}, 12, true}, box, 480, TextMetrics::BuiltIn());
        EXPECT_LE(fitted.size.x, box.x) << name;
        // The height is limited too, so a size class whose line is taller than 24 px must not be
        // chosen here.
        EXPECT_LE(fitted.size.y, box.y) << name;
    }
    // The width equals the mark's advance at class 2, which shows that a single unknown character
    // is neither shrunk nor cut.
    const TextFit::FittedText lacking = TextFit::Fit("\u540d", 2, 1.0f, {{}, 12, true}, box, 480, TextMetrics::BuiltIn());
    EXPECT_EQ(lacking.size.x, TextMetrics::BuiltIn().Face(2).Advance(TextMeasure::kReplacement));
}

TEST(TextFitTest, TheTextAndTheBoxShareTheAnchorPointAndTheTextSitsOnWholePixels) {
    // The anchor is the middle of the right edge: 300.5 - 100 = 200.5 and 200.25 - 20 / 2 =
    // 190.25. The box keeps its fractions.
    const Rect box = TextFit::PlacedBox({100, 20}, TextAnchor::MiddleRight, {300.5f, 200.25f});
    EXPECT_EQ(box, Rect(200.5f, 190.25f, 100, 20));
    // The same anchor gives the text 240.5 and 190.25, which are rounded to 241 and 190 so that
    // the glyphs fall on whole pixels.
    const Rect text = TextFit::PlacedText({60, 20}, TextAnchor::MiddleRight, {300.5f, 200.25f});
    EXPECT_EQ(text, Rect(241, 190, 60, 20));
}

}  // namespace
}  // namespace engine
