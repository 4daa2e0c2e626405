// Writes the clip data of the bodies into a folder, normally assets/Animations.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/clip-data/ClipCatalogue.h"
#include "tools/clip-data/ClipJson.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::fprintf(stderr, "clip-data: cannot write %s\n", path.string().c_str());
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clip-data <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool written = WriteFile(folder / "Player.json", clipdata::WriteClipFile(clipdata::FootballerClips())) &&
                         WriteFile(folder / "Referee.json", clipdata::WriteClipFile(clipdata::RefereeClips()));
    return written ? 0 : 1;
}
