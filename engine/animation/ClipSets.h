#pragma once
// Clip sets by resource path: "Animations/Player" is <assets root>/Animations/Player.json (see
// TextAssets and, for the file's layout, ClipFile). A set is read the first time it is asked for
// and its clips are then shared, read-only, by every player that plays them, so that each body
// of a match gets its clips by set name without reading or copying them again.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine::animation {

class ClipSets {
public:
    // The clips of the set in the order of its file. A file that is missing or malformed is
    // logged once and gives no clips; a refused path is logged and gives no clips.
    static const std::vector<std::shared_ptr<const Clip>>& Get(std::string_view path);
};

}  // namespace engine::animation
