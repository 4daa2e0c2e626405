#pragma once
// The sounds known to the game, by name.

#include "engine/audio/AudioClip.h"
#include "engine/core/NamedLibrary.h"

namespace engine {

using AudioClipLibrary = NamedLibrary<AudioClip>;

}  // namespace engine
