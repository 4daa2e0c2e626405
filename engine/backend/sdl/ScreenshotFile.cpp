#include "engine/backend/sdl/ScreenshotFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/render/PngCodec.h"

namespace engine::ScreenshotFile {

namespace {

bool EndsInPng(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png" && !file.stem().empty();
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int descriptor, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// A new private file beside the screenshot's name, to be renamed over it; -1 with the reason when
// none can be made (a folder without write permission, a name too long).
int MakeTemporary(const std::filesystem::path& file, std::string& temporary, std::string& error) {
    temporary = (FolderOf(file) / ("." + file.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return descriptor;
}

}  // namespace

std::string Problem(const std::filesystem::path& file) {
    if (!EndsInPng(file)) return "a screenshot is a .png file: " + file.string();
    std::error_code ec;
    if (!std::filesystem::is_directory(FolderOf(file), ec)) return "no such folder for the screenshot: " + FolderOf(file).string();
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status))
        return "not a plain file, left alone: " + file.string();
    // Tried before any frame is drawn, so that a picture that cannot be kept costs no run.
    std::string temporary, error;
    const int descriptor = MakeTemporary(file, temporary, error);
    if (descriptor < 0) return error;
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return {};
}

bool Write(const std::filesystem::path& file, const Image& image, std::string& error) {
    if (error = Problem(file); !error.empty()) return false;
    const std::vector<uint8_t> png = PngCodec::Encode(image);
    if (png.empty()) {
        error = "the frame could not be encoded as PNG";
        return false;
    }
    std::string temporary;
    const int descriptor = MakeTemporary(file, temporary, error);
    if (descriptor < 0) return false;
    // Readable by others like any picture the user saves; mkstemp makes it private.
    const bool written = ::fchmod(descriptor, 0644) == 0 && WriteAll(descriptor, png);
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::ScreenshotFile
