#pragma once
// Where resources are looked up by path ("UI/Button", "Materials/Net", "UIPrefab/UI_MainMenu"):
// an ordered list of root folders, normally the assets folder of the text assets (TextAssets::Root)
// and then the art that the placeholder tool generates into the build tree, so that a real file
// in assets/ replaces a generated one without code changes.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ResourceFolders {
public:
    explicit ResourceFolders(std::vector<std::filesystem::path> roots);
    // The assets root of the text assets, then assets-generated/ of the build tree.
    static ResourceFolders Default();

    // The first root that holds <root>/<resourcePath><extension> as a file; anything else of
    // that name (a folder) is skipped with a warning line. A path that is absolute or climbs out
    // of the roots ("..") is refused with a warning line.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath, std::string_view extension) const;
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // Relative, without ".." and without NUL: it cannot name a file outside a root.
    static bool IsSafe(std::string_view resourcePath);

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
