/*
 * Converts between PNG bytes and RGBA images through libpng's simplified interface, in which one
 * png_image carries the state of a read or write. Both readers start with BeginRead, which checks
 * the header before pixel memory is allocated; from then on the png_image holds memory that must
 * be released by finishing the read or by png_image_free. The file functions are thin layers over
 * the memory ones.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <fstream>
#include <system_error>

#include "engine/core/RegularFile.h"

namespace engine::PngCodec {

namespace {

png_image BlankPngImage() {
    png_image image{};
    // libpng refuses a png_image whose version field is not set; the other fields must start at
    // zero.
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// Encode hands libpng a bare pointer without a length, so a buffer shorter than width * height * 4
// would be read past its end.
bool HasConsistentSize(const Image& image) {
    return image.width > 0 && image.height > 0 && image.width <= kMaxSide && image.height <= kMaxSide &&
           image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

// Reads the header into `png`; false with a message (and nothing left to free) when it is damaged
// or gives a size outside the supported one.
bool BeginRead(std::span<const uint8_t> bytes, png_image& png, std::string& error) {
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = png.message;
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        error = "picture of " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                " pixels is outside the supported size";
        // The header was read successfully, so libpng's read state is live and has to be released
        // on this early return. The message above must be built first, while the size is still at
        // hand.
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace

std::optional<PictureSize> ReadSize(std::span<const uint8_t> bytes, std::string& error) {
    png_image png = BlankPngImage();
    if (!BeginRead(bytes, png, error)) return std::nullopt;
    const PictureSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
    // No finishing call follows here, so the read state is freed by hand.
    png_image_free(&png);
    return size;
}

std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string& error) {
    png_image png = BlankPngImage();
    if (!BeginRead(bytes, png, error)) return std::nullopt;
    // The format must be set between the two read calls. It makes libpng convert the pixels to the
    // four bytes each that Image stores.
    png.format = PNG_FORMAT_RGBA;
    // The size check in BeginRead bounds this allocation: at most 8192 * 8192 * 4 bytes, which is
    // 256 MiB.
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows from the top down, which is Image's layout. On
    // success this call also releases the read state.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> Encode(const Image& image) {
    if (!HasConsistentSize(image)) return {};
    png_image png = BlankPngImage();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this only works out the size needed. The second call writes the bytes and
    // sets `size` to the length used.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, std::string& error) {
    std::string problem;
    const std::optional<std::string> bytes = ReadRegularFile(file, problem);
    if (!bytes) {
        error = file.string() + ": " + problem;
        return std::nullopt;
    }
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<Image> ReadFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::vector<uint8_t>> bytes = ReadBytes(file, error);
    return bytes ? Decode(*bytes, error) : std::nullopt;
}

bool WriteFile(const std::filesystem::path& file, const Image& image, std::string& error) {
    const std::vector<uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        error = "cannot encode a " + std::to_string(image.width) + " x " + std::to_string(image.height) + " picture";
        return false;
    }
    std::string unread;
    // A file that cannot be read gives an empty optional, which never equals the new bytes, so
    // writing goes ahead. Its message goes to `unread`, since a file that does not exist yet is no
    // error here.
    if (ReadBytes(file, unread) == bytes) return true;
    std::error_code ec;
    // The result is not examined: if the folder is still missing, the stream fails to open and the
    // test after the write reports it. A bare file name has an empty parent path and needs no
    // folder.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine::PngCodec
