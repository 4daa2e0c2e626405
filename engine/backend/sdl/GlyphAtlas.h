#pragma once
// One GL texture that holds the pictures of every glyph drawn so far, white with the glyph's
// coverage as alpha, packed in rows. A glyph goes in once, when it is first drawn; a full atlas
// refuses further glyphs (they are left out of the text, with one warning line).

#include <cstdint>
#include <optional>

#include "engine/backend/sdl/GlObjects.h"
#include "engine/render/Rect.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    GlyphAtlas();

    // Copies a coverage bitmap (rows top first, `pitch` bytes apart) into free space; its place
    // in texture coordinates, or nothing when the atlas is full.
    std::optional<Rect> Add(int width, int height, const uint8_t* coverage, int pitch);
    GLuint Texture() const { return texture_.Id(); }

private:
    GlTexture texture_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool warnedFull_ = false;
};

}  // namespace engine
