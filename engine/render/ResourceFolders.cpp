/*
 * Turns a resource path into a file by trying each root folder in order, after refusing paths that
 * could lead out of the roots. The first regular file wins, so the order of the roots decides
 * which of two files with the same name is used.
 */
#include "engine/render/ResourceFolders.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/TextAssets.h"

namespace engine {

ResourceFolders::ResourceFolders(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

ResourceFolders ResourceFolders::Default() {
    return ResourceFolders({TextAssets::Root(), FOOTBALL_GENERATED_ASSETS_DIR});
}

bool ResourceFolders::IsSafe(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    // File system calls end a name at a null character, so the path opened would differ from the
    // one checked.
    if (resourcePath.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= resourcePath.size()) {
        const size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
        if (resourcePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ResourceFolders::Find(std::string_view resourcePath,
                                                           std::string_view extension) const {
    if (!IsSafe(resourcePath)) {
        Log::Warning("Refused resource path outside the assets folders: \"" + std::string(resourcePath) + "\"");
        return std::nullopt;
    }
    // The extension is appended as text, so a dot in the name survives: "a.b" with ".json" becomes
    // "a.b.json".
    const std::string relative = std::string(resourcePath) + std::string(extension);
    for (const std::filesystem::path& root : roots_) {
        std::filesystem::path candidate = root / relative;
        std::error_code ec;
        // The error_code form reports a missing file through the status and does not throw, so the
        // search moves on to the next root.
        const std::filesystem::file_status status = std::filesystem::status(candidate, ec);
        if (std::filesystem::is_regular_file(status)) return candidate;
        if (std::filesystem::exists(status)) Log::Warning("Resource " + candidate.string() + " is not a file; skipped");
    }
    return std::nullopt;
}

}  // namespace engine
