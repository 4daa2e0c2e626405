#pragma once
// The labels' font at each size class (TextMetrics::kPixelSizes), rasterised by SDL_ttf into one
// glyph atlas as characters are first drawn; it is also the measure labels are fitted by while it
// draws them. Size classes run from 0 (smallest) to kSizeClasses - 1; the game picks one by
// screen height, so their pixel sizes keep text about as tall on every screen. A class outside
// the range draws at the nearest one. Characters the font lacks draw as its replacement glyph.

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/render/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontSet : public TextMetrics {
public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null, with a log line, when the file cannot be opened as a font.
    static std::unique_ptr<FontSet> Open(const std::filesystem::path& fontFile);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    GlyphSource& Face(int sizeClass) override;
    // The largest size class whose lines fit the height; the smallest when none does.
    int SizeClassFitting(float height) const;
    GLuint AtlasTexture() const { return atlas_.Texture(); }

private:
    class SizedFont : public GlyphSource {
    public:
        SizedFont(TTF_Font* font, GlyphAtlas& atlas);
        ~SizedFont() override;
        SizedFont(const SizedFont&) = delete;
        SizedFont& operator=(const SizedFont&) = delete;

        float LineHeight() const override { return lineHeight_; }
        const GlyphShape& Glyph(char32_t codepoint) override;
        float Kerning(char32_t left, char32_t right) override;

    private:
        GlyphShape Rasterise(char32_t codepoint);

        TTF_Font* font_;
        GlyphAtlas& atlas_;
        float lineHeight_;
        std::unordered_map<char32_t, GlyphShape> glyphs_;
        std::unordered_map<uint64_t, float> kerning_;  // by the pair's code points
    };

    FontSet() = default;

    GlyphAtlas atlas_;
    std::array<std::unique_ptr<SizedFont>, kSizeClasses> sizes_;
};

}  // namespace engine
