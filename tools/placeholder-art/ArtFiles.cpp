/*
 * Compares a file's present bytes with the wanted ones and writes only on a difference. The error
 * from making the folders is not looked at, since a folder that could not be made shows up as a
 * failed write.
 */
#include "tools/placeholder-art/ArtFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace placeholder_art {

namespace {

bool Holds(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // Comparing sizes first spares reading the file; a missing file sets ec and counts as
    // different.
    if (std::filesystem::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    return std::equal(bytes.begin(), bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    if (Holds(file, bytes)) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace placeholder_art
