/*
 * Turns a resource path and an extension into a file below the assets root and reads its text.
 * Read goes through Locate, so a refused path never reaches the file system. The root is worked
 * out again on each call, so a new SetRoot counts from the next read.
 */
#include "engine/core/TextAssets.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#ifndef FOOTBALL_SOURCE_ASSETS_DIR
#define FOOTBALL_SOURCE_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {

std::filesystem::path& ChosenRoot() {
    static std::filesystem::path root;
    return root;
}

// Relies on Linux's /proc; where the link cannot be read the result is empty, and Root moves on to
// its next choice.
std::filesystem::path NextToExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path() / "assets";
}

// Judges the path's text alone: "a/../b" is refused although it would end up inside, while "a..b"
// passes. Rooted paths must go because joining an absolute path to the root would discard the
// root.
bool StaysInsideRoot(const std::filesystem::path& relative) {
    if (relative.empty() || relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path TextAssets::Root() {
    if (!ChosenRoot().empty()) return ChosenRoot();
    // A variable set to an empty string counts as not set.
    if (const char* env = std::getenv("FOOTBALL_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (const auto beside = NextToExecutable(); !beside.empty() && std::filesystem::is_directory(beside, ec))
        return beside;
    return FOOTBALL_SOURCE_ASSETS_DIR;
}

void TextAssets::SetRoot(std::filesystem::path root) { ChosenRoot() = std::move(root); }

std::optional<std::filesystem::path> TextAssets::Locate(std::string_view path, std::string_view extension) {
    const std::filesystem::path relative(std::string(path) + std::string(extension));
    if (!StaysInsideRoot(relative)) {
        Log::Warning("resource path refused: " + std::string(path));
        return std::nullopt;
    }
    return Root() / relative;
}

std::optional<std::string> TextAssets::Read(std::string_view path, std::string_view extension) {
    const std::optional<std::filesystem::path> file = Locate(path, extension);
    if (!file) return std::nullopt;
    std::string problem;
    std::optional<std::string> text = ReadRegularFile(*file, problem);
    if (!text) Log::Warning("text asset not found: " + std::string(path) + " (" + file->string() + ": " + problem + ")");
    return text;
}

}  // namespace engine
