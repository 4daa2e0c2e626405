#pragma once
// Laid-out texts kept from frame to frame, since most labels show the same text for many frames:
// a text is laid out again only when its words, size class, alignment or line spacing change.
// A text not drawn for a while is forgotten.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/TextLayout.h"

namespace engine {

class TextBlockCache {
public:
    // Frames a text is kept without being drawn.
    static constexpr int kFramesKept = 120;

    // `face` is the font of the size class.
    const TextBlock& Get(GlyphSource& face, int sizeClass, std::string_view text, TextAlignment alignment, float lineSpacing);
    // Forgets what has not been drawn for kFramesKept frames.
    void EndFrame();
    size_t Size() const { return blocks_.size(); }

private:
    struct Kept {
        TextBlock block;
        int lastDrawn;
    };

    std::unordered_map<std::string, Kept> blocks_;
    std::string key_;
    int frame_ = 0;
};

}  // namespace engine
