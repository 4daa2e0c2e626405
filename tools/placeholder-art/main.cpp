// Writes every placeholder picture of the catalogue as a PNG file, and every placeholder material
// as a JSON file, under the output folder given as the only argument. Files whose bytes would not
// change are left alone, so a build that changes no picture touches no file.

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PngCodec.h"
#include "tools/placeholder-art/ArtFiles.h"
#include "tools/placeholder-art/PlaceholderArt.h"
#include "tools/placeholder-art/PlaceholderMaterials.h"

namespace {

bool Write(const std::filesystem::path& file, std::string_view what, std::string_view bytes) {
    std::string error;
    if (placeholder_art::WriteIfChanged(file, bytes, error)) return true;
    std::cerr << "placeholder-art: \"" << what << "\": " << error << '\n';
    return false;
}

bool FirstTime(std::set<std::string>& seen, const std::string& path) {
    if (seen.insert(path).second) return true;
    std::cerr << "placeholder-art: \"" << path << "\" is in the catalogue twice\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: placeholder-art <output folder>\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::set<std::string> pictures;
    for (const placeholder_art::PlaceholderArt& art : placeholder_art::AllPlaceholderArt()) {
        if (!FirstTime(pictures, art.path)) return 1;
        const std::vector<uint8_t> png = engine::PngCodec::Encode(art.draw());
        if (png.empty()) {
            std::cerr << "placeholder-art: \"" << art.path << "\" is drawn without pixels\n";
            return 1;
        }
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        if (!Write(output / (art.path + ".png"), art.path, bytes)) return 1;
    }
    std::set<std::string> materials;
    for (const placeholder_art::PlaceholderMaterial& material : placeholder_art::AllPlaceholderMaterials()) {
        if (!FirstTime(materials, material.path)) return 1;
        if (!Write(output / (material.path + ".json"), material.path, placeholder_art::MaterialFileText(material)))
            return 1;
    }
    std::cout << "placeholder-art: " << pictures.size() << " pictures and " << materials.size() << " materials in "
              << output.string() << '\n';
    return 0;
}
