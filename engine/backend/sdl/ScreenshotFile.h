#pragma once
// Where a screenshot named on the command line may go, and writing it there safely: the name
// must end in ".png", its folder must already exist (none is made), and an existing entry of
// that name must be a plain file. The picture goes to a temporary file in the same folder that
// is then renamed over the name, so a failed write leaves no half-written file behind and a
// link of that name is replaced rather than written through.

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine::ScreenshotFile {

// Why the path cannot take a screenshot; empty when it can (the temporary file it is written
// through can be made there).
std::string Problem(const std::filesystem::path& file);
// False, with the reason, when the picture could not be written.
bool Write(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace engine::ScreenshotFile
