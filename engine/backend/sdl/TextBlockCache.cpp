/*
 * Builds a byte key for each request, lays the text out only on a miss, and stamps each entry
 * drawn; EndFrame, called once a frame, drops stale entries.
 */
#include "engine/backend/sdl/TextBlockCache.h"

#include <cstring>

namespace engine {

const TextBlock& TextBlockCache::Get(GlyphSource& face, int sizeClass, std::string_view text, TextAlignment alignment,
                                     float lineSpacing) {
    // The key: the size class, the alignment and the spacing's bits, then the text.
    char head[sizeof sizeClass + sizeof alignment + sizeof lineSpacing];
    std::memcpy(head, &sizeClass, sizeof sizeClass);
    std::memcpy(head + sizeof sizeClass, &alignment, sizeof alignment);
    std::memcpy(head + sizeof sizeClass + sizeof alignment, &lineSpacing, sizeof lineSpacing);
    // The font is not in the key, so a size class must always come with the same face.
    key_.assign(head, sizeof head);
    key_.append(text);
    auto found = blocks_.find(key_);
    if (found == blocks_.end())
        found = blocks_.emplace(key_, Kept{LayOutBlock(text, face, alignment, lineSpacing), frame_}).first;
    found->second.lastDrawn = frame_;
    return found->second.block;
}

void TextBlockCache::EndFrame() {
    // Drawn last in frame 0, a block goes at the end of frame 120.
    std::erase_if(blocks_, [this](const auto& item) { return frame_ - item.second.lastDrawn >= kFramesKept; });
    ++frame_;
}

}  // namespace engine
