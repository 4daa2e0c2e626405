// Writes the clip data of the bodies into a folder, normally assets/Animations.
#include <vector>

#include "tools/clip-data/ClipCatalogue.h"
#include "tools/clip-data/ClipJson.h"
#include "tools/text-files/TextFiles.h"

int main(int argc, char** argv) {
    return tools::WriteTextFilesMain("clip-data", argc, argv, [] {
        return std::vector<tools::TextFile>{{"Player.json", clipdata::WriteClipFile(clipdata::FootballerClips())},
                                            {"Referee.json", clipdata::WriteClipFile(clipdata::RefereeClips())}};
    });
}
