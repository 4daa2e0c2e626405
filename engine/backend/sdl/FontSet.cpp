/*
 * Opens one font file at each size class and turns characters into glyph shapes on demand. A
 * SizedFont looks in its cache first; on a miss it renders the character with SDL_ttf, trims the
 * picture to its ink, puts the alpha values into the atlas that all sizes share, and remembers the
 * shape.
 */
#include "engine/backend/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextMeasure.h"

namespace engine {

namespace {

using TextMeasure::kReplacement;

struct Ink {
    int left = 0, top = 0, width = 0, height = 0;
};

// Reads whole 32-bit pixels, so it fits only 32-bit surfaces such as TTF_RenderGlyph32_Blended
// returns. Rows lie `pitch` bytes apart, which may be more than the width times 4.
Uint8 AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch);
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    return static_cast<Uint8>((pixel & surface.format->Amask) >> surface.format->Ashift);
}

// The smallest rectangle of the glyph's picture that holds all its ink.
Ink FindInk(const SDL_Surface& surface) {
    // The bounds start inside out, so the first inked pixel sets all four, and maxX stays -1 when
    // there is no ink.
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (AlphaAt(surface, x, y) > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    // Both edges are inclusive: ink from column 2 to column 5 is 5 - 2 + 1 = 4 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// One alpha byte for each pixel of the ink, row after row without padding.
std::vector<uint8_t> Coverage(const SDL_Surface& surface, const Ink& ink) {
    std::vector<uint8_t> coverage(static_cast<size_t>(ink.width) * static_cast<size_t>(ink.height));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            coverage[static_cast<size_t>(y) * static_cast<size_t>(ink.width) + static_cast<size_t>(x)] =
                AlphaAt(surface, ink.left + x, ink.top + y);
    return coverage;
}

}  // namespace

std::unique_ptr<FontSet> FontSet::Open(const std::filesystem::path& fontFile) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("no font rasteriser: ") + TTF_GetError());
        return nullptr;
    }
    // From here the set's destructor balances TTF_Init, so returning on a font that fails also
    // closes the sizes opened before it.
    std::unique_ptr<FontSet> set(new FontSet());
    for (int size = 0; size < kSizeClasses; ++size) {
        TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kPixelSizes[static_cast<size_t>(size)]);
        if (!font) {
            Log::Error("font " + fontFile.string() + " cannot be opened (" + TTF_GetError() + "); labels are not drawn");
            return nullptr;
        }
        set->sizes_[static_cast<size_t>(size)] = std::make_unique<SizedFont>(font, set->atlas_);
    }
    return set;
}

FontSet::~FontSet() {
    // Fonts must be closed before TTF_Quit, but members are destroyed only after this body, so
    // they are reset by hand.
    for (auto& size : sizes_) size.reset();
    TTF_Quit();
}

GlyphSource& FontSet::Face(int sizeClass) { return *sizes_[static_cast<size_t>(std::clamp(sizeClass, 0, kSizeClasses - 1))]; }

int FontSet::SizeClassFitting(float height) const {
    for (int size = kSizeClasses - 1; size > 0; --size)
        if (sizes_[static_cast<size_t>(size)]->LineHeight() <= height) return size;
    return 0;
}

FontSet::SizedFont::SizedFont(TTF_Font* font, GlyphAtlas& atlas)
    : font_(font), atlas_(atlas), lineHeight_(static_cast<float>(TTF_FontLineSkip(font))) {}

FontSet::SizedFont::~SizedFont() { TTF_CloseFont(font_); }

const GlyphShape& FontSet::SizedFont::Glyph(char32_t codepoint) {
    if (const auto found = glyphs_.find(codepoint); found != glyphs_.end()) return found->second;
    // The replacement glyph itself skips this test; otherwise a font without it would recurse
    // without end. The copy kept under the missing code point answers the next request, and
    // references into an unordered_map survive later insertions.
    if (codepoint != kReplacement && !TTF_GlyphIsProvided32(font_, codepoint)) return glyphs_[codepoint] = Glyph(kReplacement);
    return glyphs_[codepoint] = Rasterise(codepoint);
}

float FontSet::SizedFont::Kerning(char32_t left, char32_t right) {
    // The left code point fills the high 32 bits, so order matters: A then V gives 0x4100000056, V
    // then A gives 0x5600000041.
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    if (const auto found = kerning_.find(pair); found != kerning_.end()) return found->second;
    return kerning_[pair] = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, left, right));
}

GlyphShape FontSet::SizedFont::Rasterise(char32_t codepoint) {
    GlyphShape shape;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return shape;
    // Set before rendering, so that a glyph without a picture or without room in the atlas still
    // moves the pen.
    shape.advance = static_cast<float>(advance);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return shape;  // a glyph without ink, such as a space
    SDL_LockSurface(surface);
    const Ink ink = FindInk(*surface);
    if (ink.width > 0) {
        const std::vector<uint8_t> coverage = Coverage(*surface, ink);
        if (const auto uv = atlas_.Add(ink.width, ink.height, coverage.data(), ink.width)) {
            // The picture starts at the pen, or at the ink's left edge where that lies left of it,
            // and at the top of the line.
            shape.left = static_cast<float>(std::min(0, minX) + ink.left);
            shape.top = static_cast<float>(ink.top);
            shape.width = static_cast<float>(ink.width);
            shape.height = static_cast<float>(ink.height);
            shape.uv = *uv;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return shape;
}

}  // namespace engine
