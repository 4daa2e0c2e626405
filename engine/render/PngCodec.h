#pragma once
// PNG files to and from RGBA images. Any PNG the image library reads is accepted (palette, grey,
// 16-bit and interlaced files are converted to 8-bit RGBA); writing is deterministic, so the same
// image always gives the same bytes. Failures come back as an empty result and a message.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine::PngCodec {

// Larger pictures are refused rather than allocated (a damaged header can claim any size).
constexpr int kMaxSide = 8192;

struct PictureSize {
    int width = 0;
    int height = 0;
};

std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string& error);
// The size the file's header gives, checked as Decode checks it, without decoding the pixels.
std::optional<PictureSize> ReadSize(std::span<const uint8_t> bytes, std::string& error);
// Empty when the image has no pixels or does not match its own width and height.
std::vector<uint8_t> Encode(const Image& image);

std::optional<Image> ReadFile(const std::filesystem::path& file, std::string& error);
// The file's bytes, or nothing with a message.
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, std::string& error);
// Creates the parent folders and leaves a file that already holds the same bytes untouched (so
// its time stamp stays); false with a message when the file cannot be written.
bool WriteFile(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace engine::PngCodec
