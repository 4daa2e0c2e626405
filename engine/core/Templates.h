#pragma once
// Object templates by resource path ("Prefab/Player", "UIPrefab/UI_MainMenu"): a registry from a
// path to the builder that fills a new root object, plus resolvers that other modules add for
// whole families of paths (e.g. templates described as data files).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

// Fills the root of a new instance: its components, children and placement.
using TemplateBuilder = std::function<void(Object& root)>;
// Returns the builder for a path it knows, or an empty builder.
using TemplateResolver = std::function<TemplateBuilder(std::string_view path)>;

class Templates {
public:
    // A later registration of the same path replaces the earlier one.
    static void Register(std::string path, TemplateBuilder builder);
    static void Unregister(std::string_view path);
    // Resolvers are asked in the order they were added, after the registered paths. Returns the
    // id to remove it by (0 for an empty resolver, which is ignored).
    static int AddResolver(TemplateResolver resolver);
    static void RemoveResolver(int id);
    static bool Exists(std::string_view path);

    // Makes an instance: a root object named after the last part of the path, at the top of the
    // scene or under `parent` at its local origin, filled by the template's builder. Every created
    // callback of the instance runs before this returns. Null, with the warning
    // "template not found: <path>", for an unknown path; null also when the instance was
    // destroyed before this returned.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
};

}  // namespace engine
