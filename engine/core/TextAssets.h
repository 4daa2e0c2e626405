#pragma once
// Text assets by resource path: "Configure/players" is <assets root>/Configure/players.txt.
//
// The assets root is, in this order: the one set with SetRoot; the folder named by the
// environment variable FOOTBALL_ASSETS; an "assets" folder next to the executable; the source
// tree's assets folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextAssets {
public:
    // The file's text, or nothing with a warning when it is missing, unreadable or no regular
    // file. A path that
    // is absolute or climbs out of the assets root with ".." is refused with a warning.
    static std::optional<std::string> Read(std::string_view path, std::string_view extension = ".txt");
    // The file a resource path names, or nothing (with a warning) for a refused path.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension = ".txt");

    static std::filesystem::path Root();
    // An empty root goes back to the default.
    static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
