/*
 * Turns JSON templates into object trees and offers them to Templates through a resolver. The
 * resolver finds the file for a path, and the builder it returns reads and parses that file each
 * time it runs, then calls Build. Build makes two passes: the first creates all objects and
 * components, the second sets component fields, which may name elements created later than the
 * component itself. The registries given to Install are captured by reference and must outlive the
 * resolver and its builders.
 */
#include "engine/render/TemplateFiles.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ComponentTypes.h"
#include "engine/render/JsonValues.h"
#include "engine/render/RenderComponentTypes.h"

namespace engine {

namespace {

using nlohmann::json;

// A component whose fields are set once every element exists.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    // Points into the parsed tree, not to a copy: the JSON passed to Build must stay unchanged
    // until SetFields has run.
    const json* members;
    std::string label;  // element path and type, for log lines
};

// Call Element on the root first, then SetFields once. Components are queued parent before
// children, and fields are set in that order.
class TreeBuilder {
public:
    explicit TreeBuilder(TemplateContext context) : context_(std::move(context)) {}

    // Recurses through Children. `path` is empty for the root; `element` is expected to be a JSON
    // object, which ParseTree and Children check before passing one on.
    void Element(Object& object, const json& element, const std::string& path, int depth) {
        const std::string where = context_.where + (path.empty() ? ": root element" : ": element \"" + path + "\"");
        for (const auto& [key, value] : element.items())
            if (!IsElementMember(key)) Log::Warning(where + ": unknown member \"" + key + "\" skipped");
        if (std::string name; JsonValues::ReadMember(element, "name", name, where)) object.SetName(std::move(name));
        // `active`, like `layer` below, starts uninitialised and may be used only when ReadMember
        // returns true; otherwise the object keeps its present value.
        if (bool active; JsonValues::ReadMember(element, "active", active, where)) object.SetActive(active);
        if (int layer; JsonValues::ReadMember(element, "layer", layer, where)) object.SetLayer(layer);
        Transform& t = object.GetTransform();
        if (Vector3 v; JsonValues::ReadMember(element, "position", v, where)) t.SetLocalPosition(v);
        if (Vector3 v; JsonValues::ReadMember(element, "rotation", v, where)) t.SetLocalEulerAngles(v);
        if (Vector3 v; JsonValues::ReadMember(element, "scale", v, where)) t.SetLocalScale(v);
        if (const auto it = element.find("components"); it != element.end()) Components(object, *it, where);
        if (const auto it = element.find("children"); it != element.end()) Children(object, *it, path, depth, where);
    }

    // nlohmann::json keeps object members sorted by key, so a component's setters run in
    // alphabetical order of field name, not in file order. Setters made by TemplateFields::Field
    // read into a local value first, so a rejected value leaves the component as it was.
    void SetFields() {
        for (const PendingFields& pending : pending_) {
            for (const auto& [name, value] : pending.members->items()) {
                // Components has already used "type" to choose the component type; it is not a
                // field value.
                if (name == "type") continue;
                const auto setter = pending.type->fields.find(name);
                if (setter == pending.type->fields.end())
                    Log::Warning(pending.label + ": unknown field \"" + name + "\" skipped");
                else if (!setter->second(*pending.component, value, context_))
                    Log::Warning(pending.label + ": field \"" + name + "\" has a value that does not fit; default kept");
            }
        }
    }

private:
    // Must list the same members that Element reads: one added only there would be applied and
    // still reported as unknown.
    static bool IsElementMember(const std::string& key) {
        for (const char* member : {"name", "active", "layer", "position", "rotation", "scale", "components", "children"})
            if (key == member) return true;
        return false;
    }

    void Components(Object& object, const json& list, const std::string& where) {
        if (!list.is_array()) {
            Log::Warning(where + ": \"components\" is not a list; skipped");
            return;
        }
        for (const json& entry : list) {
            std::string typeName;
            // is_object() has to come first, because value() throws on other JSON types. An entry
            // such as 5 therefore reaches the warning below with an empty type name.
            const ComponentType* type =
                entry.is_object() && JsonValues::Read(entry.value("type", json()), typeName) ? ComponentTypes::Find(typeName)
                                                                                            : nullptr;
            if (!type) {
                Log::Warning(where + ": component of unknown type \"" + typeName + "\" skipped");
                continue;
            }
            // When add returns null there is nothing to set fields on, so the entry is not queued.
            if (Component* component = type->add(object))
                pending_.push_back({component, type, &entry, where + " component \"" + typeName + "\""});
        }
    }

    void Children(Object& object, const json& list, const std::string& path, int depth, const std::string& where) {
        if (!list.is_array()) {
            Log::Warning(where + ": \"children\" is not a list; skipped");
            return;
        }
        // The root has depth 0, so elements at depth 64 are still built and only their children
        // are dropped. This bounds the recursion between Element and Children.
        if (depth >= TemplateFiles::kMaxDepth) {
            Log::Warning(where + ": elements nested deeper than " + std::to_string(TemplateFiles::kMaxDepth) + " skipped");
            return;
        }
        for (const json& child : list) {
            if (!child.is_object()) {
                Log::Warning(where + ": a child that is not a JSON object skipped");
                continue;
            }
            // The name is needed here, before Element reads it again, to create the object and to
            // form its path.
            std::string name = "Element";
            JsonValues::Read(child.value("name", json()), name);
            // The root's name is not part of the path: "Icon" under "bt_Play" under the root is
            // "bt_Play/Icon".
            const std::string childPath = path.empty() ? name : path + "/" + name;
            if (Object* created = Scene::CreateObject(name, &object)) Element(*created, child, childPath, depth + 1);
        }
    }

    TemplateContext context_;
    std::vector<PendingFields> pending_;
};

// The element tree in a template's text: a JSON object, else none and `problem` says so.
std::optional<json> ParseTree(std::string_view text, std::string& problem) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so broken JSON and valid JSON such as [1] fail in the same way.
    json data = json::parse(text, nullptr, false);
    if (!data.is_object()) {
        problem = "is not a JSON object";
        return std::nullopt;
    }
    return data;
}

}  // namespace

std::optional<json> TemplateFiles::ReadTree(const std::filesystem::path& file, std::string& problem) {
    std::string why;
    const std::optional<std::string> text = ReadRegularFile(file, why);
    if (!text) {
        problem = "cannot be read: " + why;
        return std::nullopt;
    }
    return ParseTree(*text, problem);
}

void TemplateFiles::Build(Object& root, const json& element, TextureRegistry& textures, MaterialRegistry& materials,
                          const std::string& where) {
    TreeBuilder builder({root, textures, materials, where});
    builder.Element(root, element, "", 0);
    builder.SetFields();
}

// On failure the root is left as it is for the caller to deal with, whereas the builder made by
// Install destroys it.
bool TemplateFiles::BuildText(Object& root, std::string_view text, TextureRegistry& textures,
                              MaterialRegistry& materials, const std::string& where) {
    std::string problem;
    const std::optional<json> data = ParseTree(text, problem);
    if (!data) {
        Log::Warning(where + " " + problem + "; nothing instantiated");
        return false;
    }
    Build(root, *data, textures, materials, where);
    return true;
}

int TemplateFiles::Install(ResourceFolders folders, TextureRegistry& textures, MaterialRegistry& materials,
                           std::string prefix) {
    // The types must be registered before a template is built, or its drawing components would be
    // skipped as unknown.
    RegisterRenderComponentTypes();
    return Templates::AddResolver([folders = std::move(folders), &textures, &materials,
                                   prefix = std::move(prefix)](std::string_view path) -> TemplateBuilder {
        if (!path.starts_with(prefix)) return {};
        const std::optional<std::filesystem::path> file = folders.Find(path, ".json");
        if (!file) return {};
        // The builder may run after the resolver has returned, so it owns copies of the file name
        // and the path; `path` itself is only a view of the caller's text.
        return [file = *file, path = std::string(path), &textures, &materials](Object& root) {
            const std::string where = "template " + path + " (" + file.string() + ")";
            std::string problem;
            const std::optional<json> data = ReadTree(file, problem);
            if (!data) {
                Log::Warning(where + " " + problem + "; nothing instantiated");
                // Removes the object already created for this template, so that a bad file leaves
                // no empty instance behind.
                Scene::Destroy(&root);
                return;
            }
            Build(root, *data, textures, materials, where);
        };
    });
}

int TemplateFiles::InstallDefault() {
    return Install(ResourceFolders::Default(), TextureRegistry::Shared(), MaterialRegistry::Shared());
}

}  // namespace engine

