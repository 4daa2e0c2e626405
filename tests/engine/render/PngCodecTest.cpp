/*
 * Checks the PNG encoder and decoder in memory and then through files. Small pictures are encoded,
 * decoded and compared pixel by pixel, while damaged input is built by hand or by cutting a good
 * file. Failures are reported by an empty result, with a message in the error string when reading
 * or decoding. Writing relies on equal pictures giving equal bytes, which lets an unchanged file
 * be recognised.
 */
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

Image SmallPicture() {
    Image image(3, 2, {10, 20, 30, 255});
    // This pixel is fully transparent but still has a colour, so a codec that multiplied colour by
    // alpha or dropped hidden colours would fail the round trip.
    image.Set(2, 1, {200, 100, 50, 0});
    image.Set(0, 1, {1, 2, 3, 128});
    return image;
}

// A PNG signature and an IHDR chunk with a correct checksum for a picture of the given size.
std::vector<uint8_t> HeaderOnly(uint32_t width, uint32_t height) {
    // The last four bytes are the chunk's length, 13, highest byte first: 4 for the width, 4 for
    // the height and the 5 added below.
    std::vector<uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    std::vector<uint8_t> chunk{'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<uint8_t>(v >> shift));
    // Bit depth 8, colour type 6 (RGBA), then the standard compression and filter methods and no
    // interlacing.
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
    // A PNG checksum covers the chunk's type and data but not its length, so it is taken before
    // the chunk is joined to the rest.
    const uLong crc = crc32(0, chunk.data(), static_cast<uInt>(chunk.size()));
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
    return bytes;
}

TEST(PngCodec, RoundTripKeepsEveryPixelAndEncodingIsDeterministic) {
    const Image picture = SmallPicture();
    const std::vector<uint8_t> bytes = PngCodec::Encode(picture);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, PngCodec::Encode(picture));
    std::string error;
    const std::optional<Image> decoded = PngCodec::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, picture);
}

TEST(PngCodec, DamagedOrOversizedFilesAreRefusedWithAMessage) {
    // The header-only cases have a correct checksum, so they must be refused for their content. At
    // 100000 × 100000 the pixels alone would take 40 GB at four bytes each, so the size has to be
    // refused before memory is reserved for it.
    const std::vector<uint8_t> good = PngCodec::Encode(SmallPicture());
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
        {"empty", {}},
        {"not a png", {'h', 'e', 'l', 'l', 'o'}},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"header without pixels", HeaderOnly(4, 4)},
        {"too large", HeaderOnly(100000, 100000)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(PngCodec::Decode(bytes, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(PngCodec, AFolderOrAMissingFileIsRefusedWithAMessage) {
    const testsupport::TempFolder folder;
    // The folder has a picture's name, so the extension alone cannot make it pass as a file.
    std::filesystem::create_directory(folder.Path() / "Kit.png");
    const std::pair<const char*, const char*> cases[] = {{"Kit.png", "a folder, not a file"}, {"Gone.png", "no such file"}};
    for (const auto& [name, problem] : cases) {
        std::string error;
        EXPECT_FALSE(PngCodec::ReadFile(folder.Path() / name, error)) << name;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
}

TEST(PngCodec, EncodingAPictureWithoutPixelsGivesNothing) {
    EXPECT_TRUE(PngCodec::Encode(Image()).empty());
    Image inconsistent(2, 2);
    // A 2 × 2 picture needs 16 bytes; with 15 the size and the data disagree, and encoding gives
    // nothing rather than reading past the end.
    inconsistent.rgba.pop_back();
    EXPECT_TRUE(PngCodec::Encode(inconsistent).empty());
}

TEST(PngCodec, WriteFileCreatesFoldersAndLeavesUnchangedFilesAlone) {
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "a" / "b" / "pic.png";
    std::string error;
    ASSERT_TRUE(PngCodec::WriteFile(file, SmallPicture(), error)) << error;
    const auto stamp = std::filesystem::last_write_time(file);
    // Moving the time back an hour makes a rewrite visible. Two writes in quick succession could
    // otherwise get the same time stamp.
    std::filesystem::last_write_time(file, stamp - std::chrono::hours(1));
    ASSERT_TRUE(PngCodec::WriteFile(file, SmallPicture(), error));
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp - std::chrono::hours(1));
    // The result is an optional, so this comparison also fails if the file cannot be read.
    EXPECT_EQ(PngCodec::ReadFile(file, error), SmallPicture());
}

}  // namespace
}  // namespace engine
