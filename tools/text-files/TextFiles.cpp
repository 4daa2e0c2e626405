/*
 * Checks the arguments, then writes each generated text in turn; files written before a failure
 * stay in place.
 */
#include "tools/text-files/TextFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tools {
namespace {

bool WriteFile(const char* tool, const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a write error that only appears then, such as a full disk, is
    // caught below.
    file.close();
    if (!file) std::fprintf(stderr, "%s: cannot write %s\n", tool, path.string().c_str());
    return static_cast<bool>(file);
}

}  // namespace

int WriteTextFilesMain(const char* tool, int argc, char** argv,
                       const std::function<std::vector<TextFile>()>& generate) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", tool);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error code keeps this from throwing; without a folder, opening the first file fails
    // instead.
    std::filesystem::create_directories(folder, error);
    for (const TextFile& file : generate()) {
        if (!WriteFile(tool, folder / file.name, file.text)) return 1;
    }
    return 0;
}

}  // namespace tools
