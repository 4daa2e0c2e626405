#pragma once
// A row's texture showing entry `index` of a template's picture table (left as it is for an
// index outside the table).

#include <vector>

#include "engine/render/ScreenTexture.h"

inline void ShowPicture(engine::ScreenTexture* texture, const std::vector<engine::TexturePtr>& pictures, int index) {
    if (texture != nullptr && index >= 0 && index < static_cast<int>(pictures.size()))
        texture->SetTexture(pictures[static_cast<size_t>(index)]);
}
