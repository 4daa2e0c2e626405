#pragma once
// Templates written as data: "UIPrefab/UI_MainMenu" is <root>/UIPrefab/UI_MainMenu.json in the
// resource folders, one element tree per file. An element is a JSON object:
//
//   {"name": "bt_Play", "active": true, "layer": 5,
//    "position": [0.5, 0.4, 1], "rotation": [0, 0, 0], "scale": [0, 0, 1],
//    "components": [{"type": "ScreenTexture", "texture": "UI/Play", "pixelInset": [-64, -32, 128, 64]},
//                   {"type": "MyButton", "activatedTexture": "UI/PlayPressed"}],
//    "children": [ ...elements... ]}
//
// Every member is optional; the root element fills the object the template registry creates
// (named after the path's last part unless the root names itself). Positions, rotations (Euler
// degrees) and scales are local. Components are added in order with the types registered in
// ComponentTypes; the members beside "type" are field values, set once the whole tree exists so
// that fields can name any element of the template. The components hear OnCreated after that.
//
// Bad data never stops a template: an unknown member, component type or field, or a value of the
// wrong shape is skipped with a warning line; a file that is not a JSON object gives no instance
// (null from Templates::Instantiate) and a warning line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/MaterialRegistry.h"
#include "engine/render/ResourceFolders.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

class Object;

class TemplateFiles {
public:
    // Deeper element trees are cut off there with a warning.
    static constexpr int kMaxDepth = 64;

    // Serves the template paths that start with `prefix` from the folders, and registers the
    // drawing components' types. Returns the resolver's id (for Templates::RemoveResolver).
    static int Install(ResourceFolders folders, TextureRegistry& textures, MaterialRegistry& materials,
                       std::string prefix = "UIPrefab/");
    // "UIPrefab/" over the default folders and the shared registries.
    static int InstallDefault();

    // The element tree in a template file; none, with what is wrong in `problem` ("cannot be
    // read: ..." or "is not a JSON object"), when there is none.
    static std::optional<nlohmann::json> ReadTree(const std::filesystem::path& file, std::string& problem);

    // Fills `root` from an element tree; `where` starts the warning lines.
    static void Build(Object& root, const nlohmann::json& element, TextureRegistry& textures,
                      MaterialRegistry& materials, const std::string& where);
    // Fills `root` from the text of a template file; false, with a warning line and nothing
    // built, when the text is not a JSON object.
    static bool BuildText(Object& root, std::string_view text, TextureRegistry& textures,
                          MaterialRegistry& materials, const std::string& where);
};

}  // namespace engine
