// The headless backend fits and measures labels by the built-in measures of the labels' font; the
// desktop by the font it draws with. They must agree, or a layout checked headless would not be
// the one drawn: every character of the table, the ellipsis, the replacement mark, every kerned
// ASCII pair and the line heights, at every size class.
#include <gtest/gtest.h>

#include "engine/render/TextMetrics.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"

namespace engine {
namespace {

class FontMeasuresTest : public testing::DesktopBackendTest {};

TEST_F(FontMeasuresTest, TheBuiltInMeasuresAreThoseOfTheFontTheDesktopDraws) {
    const std::unique_ptr<SdlBackend> desktop = OpenBackend(320, 240);
    ASSERT_TRUE(desktop);
    TextMetrics& drawn = TextMetrics::Current();
    ASSERT_NE(&drawn, &TextMetrics::BuiltIn()) << "the desktop measures by its own font while it draws";
    int differences = 0;
    for (int size = 0; size < TextMetrics::kSizeClasses; ++size) {
        FontFace& font = drawn.Face(size);
        FontFace& table = TextMetrics::BuiltIn().Face(size);
        EXPECT_EQ(font.LineHeight(), table.LineHeight()) << "class " << size;
        for (char32_t c = 0; c < 256; ++c) {
            if (c == U'\n') continue;
            if (font.Advance(c) != table.Advance(c) && differences++ < 10) {
                ADD_FAILURE() << "class " << size << ", U+" << std::hex << static_cast<int>(c) << ": the font advances "
                              << font.Advance(c) << ", the table " << table.Advance(c);
            }
        }
        for (const char32_t c : {U'\u2026', U'\uFFFD', U'\u540D'}) EXPECT_EQ(font.Advance(c), table.Advance(c)) << static_cast<int>(c);
        for (char32_t left = 32; left < 127; ++left)
            for (char32_t right = 32; right < 127; ++right)
                if (font.Kerning(left, right) != table.Kerning(left, right) && differences++ < 10) {
                    ADD_FAILURE() << "class " << size << ", kerning of " << static_cast<char>(left) << static_cast<char>(right);
                }
    }
    EXPECT_EQ(differences, 0) << "write the table again with tools/font-metrics";
}

TEST_F(FontMeasuresTest, WithoutTheDesktopTheBuiltInMeasuresServe) {
    { const std::unique_ptr<SdlBackend> desktop = OpenBackend(320, 240); }
    EXPECT_EQ(&TextMetrics::Current(), &TextMetrics::BuiltIn());
}

}  // namespace
}  // namespace engine
