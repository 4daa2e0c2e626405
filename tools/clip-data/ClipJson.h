#pragma once
// Clips as the text of a clip data file (see engine/animation/ClipFile.h), written the same way
// every time.

#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace clipdata {

std::string WriteClipFile(const std::vector<engine::animation::Clip>& clips);

}  // namespace clipdata
