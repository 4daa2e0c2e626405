// Writes the game's text configuration (players, country and club squads, buyable players)
// into a folder, normally assets/Configure.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/configure_generator/ConfigureGenerator.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::fprintf(stderr, "configure-generator: cannot write %s\n", path.string().c_str());
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: configure-generator <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const tools::ConfigureTexts texts = tools::WriteConfigureTexts(tools::GenerateConfigure());
    const bool written = WriteFile(folder / "players.txt", texts.players) &&
                         WriteFile(folder / "teamCountry.txt", texts.teamCountry) &&
                         WriteFile(folder / "teamClub.txt", texts.teamClub) &&
                         WriteFile(folder / "CanBuyPlayers.txt", texts.canBuyPlayers);
    return written ? 0 : 1;
}
