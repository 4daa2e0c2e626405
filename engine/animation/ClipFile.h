#pragma once
// Clip data files (assets/Animations/<set>.json). A file holds a list of clips:
//
//   { "clips": [
//       { "name": "Dive", "length": 1.2, "wrap": "once",
//         "nodes": { "RightHand": [[0, 0, 0, 0], [0.4, 0.9, 1.3, 0.2]] },
//         "properties": { "alpha": [[0, 0], [1.2, 1]] } } ] }
//
// "wrap" is "once" (the default), "loop" or "clamp". A node key is [time, x, y, z]: the node's
// offset from its rest place at that time. A property key is [time, v1 .. vN] with 1 to 4
// values, the same number in every key of the track. Times are seconds, ascending, within the
// clip's length.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipLibrary.h"

namespace engine::animation {

class ClipFile {
public:
    // The clips described by `text`; empty, with an error line naming `source` and what is
    // wrong, when the text is malformed anywhere.
    static std::optional<std::vector<Clip>> Parse(std::string_view text, std::string_view source);
    // Registers the clips of a file in the library and returns them. A file that cannot be read
    // or is malformed is logged and skipped whole; a clip whose name is already registered is
    // skipped with a warning.
    static std::vector<std::shared_ptr<const Clip>> Load(const std::filesystem::path& file, ClipLibrary& library);
};

}  // namespace engine::animation
