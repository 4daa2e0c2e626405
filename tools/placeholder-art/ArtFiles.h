#pragma once
// Writing the generated files so that a build which changes nothing touches nothing: a file that
// already holds the same bytes keeps its time stamp, and whatever depends on it is not rebuilt.

#include <filesystem>
#include <string>
#include <string_view>

namespace placeholder_art {

// Creates the parent folders; false with a message when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace placeholder_art
