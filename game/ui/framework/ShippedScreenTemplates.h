#pragma once
// The screen templates the game ships as data files (assets/UIPrefab/<name>.json). Every screen,
// row and focus graph is built from one of them; without it the game would stand on an empty
// screen, so the program checks them all before it starts.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/ResourceFolders.h"

namespace ShippedScreenTemplates {

// Their resource paths ("UIPrefab/UI_MainMenu").
std::span<const std::string_view> Paths();

// What is wrong with the first template that is missing from the folders or cannot be used
// ("the screen template <file> is missing"), naming its file; none when all can be used.
std::optional<std::string> FirstProblem(const engine::ResourceFolders& folders);

}  // namespace ShippedScreenTemplates
