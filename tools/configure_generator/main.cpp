// Writes the game's text configuration (players, country and club squads, buyable players)
// into a folder, normally assets/Configure.
#include <utility>
#include <vector>

#include "tools/configure_generator/ConfigureGenerator.h"
#include "tools/text-files/TextFiles.h"

int main(int argc, char** argv) {
    return tools::WriteTextFilesMain("configure-generator", argc, argv, [] {
        tools::ConfigureTexts texts = tools::WriteConfigureTexts(tools::GenerateConfigure());
        return std::vector<tools::TextFile>{{"players.txt", std::move(texts.players)},
                                            {"teamCountry.txt", std::move(texts.teamCountry)},
                                            {"teamClub.txt", std::move(texts.teamClub)},
                                            {"CanBuyPlayers.txt", std::move(texts.canBuyPlayers)}};
    });
}
