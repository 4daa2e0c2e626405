// Writes every placeholder picture of the catalogue as a PNG file under the output folder given
// as the only argument. Files whose bytes would not change are left alone, so a build that
// changes no picture touches no file.

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "engine/render/PngCodec.h"
#include "tools/placeholder-art/PlaceholderArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: placeholder-art <output folder>\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::set<std::string> seen;
    for (const placeholder_art::PlaceholderArt& art : placeholder_art::AllPlaceholderArt()) {
        if (!seen.insert(art.path).second) {
            std::cerr << "placeholder-art: \"" << art.path << "\" is in the catalogue twice\n";
            return 1;
        }
        std::string error;
        if (!engine::PngCodec::WriteFile(output / (art.path + ".png"), art.draw(), error)) {
            std::cerr << "placeholder-art: \"" << art.path << "\": " << error << '\n';
            return 1;
        }
    }
    std::cout << "placeholder-art: " << seen.size() << " pictures in " << output.string() << '\n';
    return 0;
}
