#pragma once
// Reading what GL has drawn so far, before it is shown.

#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

// The back buffer's pixels of a drawable of the size, top row first, fully opaque (the screen
// shows no alpha).
Image ReadBackBuffer(ScreenSize size);

}  // namespace engine
