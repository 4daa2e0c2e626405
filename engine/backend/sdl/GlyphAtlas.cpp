/*
 * Packs glyph bitmaps left to right along shelves stacked up the texture. The constructor
 * allocates the storage; each Add then takes the next free place and uploads into it. Space is
 * never given back, so a returned rectangle stays valid as long as the atlas does.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Empty texels around each glyph, so that filtering never picks up a neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, texture_.Id());
    // Zeros are uploaded because the padding is never written later, and GL leaves storage
    // allocated without data undefined.
    const std::vector<uint8_t> clear(static_cast<size_t>(kSide) * kSide * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

std::optional<Rect> GlyphAtlas::Add(int width, int height, const uint8_t* coverage, int pitch) {
    if (shelfX_ + width + kPadding > kSide) {
        shelfX_ = 0;
        // With a first shelf 20 high, shelfY_ becomes 21 and the next glyphs start at row 22,
        // which leaves row 21 empty.
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (width + kPadding > kSide || shelfY_ + height + kPadding > kSide) {
        if (!warnedFull_) Log::Warning("the glyph atlas is full; further characters are left out of texts");
        // Remembered so that a text redrawn every frame warns once.
        warnedFull_ = true;
        return std::nullopt;
    }
    const int x = shelfX_ + kPadding, y = shelfY_ + kPadding;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);

    // The atlas stores rows bottom first like every texture, so the glyph's top row goes last.
    std::vector<uint8_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // In a glyph 3 rows high, row 0 of the bitmap lands in texel row 2.
            const size_t at = (static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4;
            texels[at] = texels[at + 1] = texels[at + 2] = 255;
            texels[at + 3] = coverage[static_cast<size_t>(row) * static_cast<size_t>(pitch) + static_cast<size_t>(column)];
        }
    glBindTexture(GL_TEXTURE_2D, texture_.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    constexpr float side = kSide;
    return Rect(static_cast<float>(x) / side, static_cast<float>(y) / side, static_cast<float>(width) / side,
                static_cast<float>(height) / side);
}

}  // namespace engine
