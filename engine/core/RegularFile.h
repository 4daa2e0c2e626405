#pragma once
// The one way asset readers (clips, pictures, text assets, templates, materials) open a file:
// only a regular file is read, whole. A folder, a device, a pipe or a missing file is refused
// with the reason, and nothing here throws, so an odd entry where an asset should be costs the
// caller one log line and never the program.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes; nullopt with `problem` saying why ("no such file", "a folder, not a file").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
