#pragma once
// The clips known to the game, by name, shared read-only with the players that play them.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"

namespace engine::animation {

class ClipLibrary {
public:
    // Registers a clip and returns it; a clip with a problem or a name already registered is
    // refused with a warning (null) and the library is left as it was.
    std::shared_ptr<const Clip> Add(Clip clip);
    // The clip of that name, or null.
    std::shared_ptr<const Clip> Find(std::string_view name) const;
    std::size_t Size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

}  // namespace engine::animation
