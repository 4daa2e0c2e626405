/*
 * Loads pictures by path from two temporary folders and checks which file wins, which paths are
 * refused and how long a texture is kept. The tests put files into the folders, build a registry
 * over both and then read the captured log, because a failed load shows itself only as null and a
 * warning. The last test uses the shared registry and needs the art that the build generates.
 */
#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class TextureRegistryTest : public ::testing::Test {
protected:
    // Two roots as in the game: the first one stands for assets/, the second for generated art.
    void WritePicture(const testsupport::TempFolder& root, const std::string& path, int width) {
        std::string error;
        // ASSERT_TRUE leaves only this helper, so the calling test goes on after a failed write,
        // though it is marked as failed. Pictures are one pixel high and of one colour; the width
        // tells them apart.
        ASSERT_TRUE(PngCodec::WriteFile(root.Path() / (path + ".png"), Image(width, 1, {1, 2, 3, 4}), error));
    }
    // The order of the folders is their precedence. Each test calls this after its files are
    // written.
    TextureRegistry MakeRegistry() { return TextureRegistry(ResourceFolders({assets.Path(), generated.Path()})); }

    // The registries are locals of the tests, so they are gone before these folders are deleted.
    testsupport::TempFolder assets;
    testsupport::TempFolder generated;
    LogCapture log;
};

TEST_F(TextureRegistryTest, RealArtInTheFirstFolderReplacesGeneratedArt) {
    WritePicture(generated, "UI/Flag/Land", 2);
    WritePicture(generated, "UI/Only Generated", 5);
    WritePicture(assets, "UI/Flag/Land", 3);
    TextureRegistry registry = MakeRegistry();

    const TexturePtr flag = registry.Load("UI/Flag/Land");
    ASSERT_TRUE(flag);
    // The generated picture is 2 wide and the one in assets 3, so the width shows which file was
    // read.
    EXPECT_EQ(flag->Width(), 3);
    EXPECT_EQ(flag->Height(), 1);
    EXPECT_EQ(flag->Path(), "UI/Flag/Land");
    EXPECT_EQ(flag->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
    // Compares pointers, not pixels: the second call has to return the same texture.
    EXPECT_EQ(registry.Load("UI/Flag/Land"), flag) << "loaded once and shared";
    ASSERT_TRUE(registry.Load("UI/Only Generated"));
    // Art found in either folder is normal and must not warn, even when one picture hides another.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TextureRegistryTest, MissingDamagedOrEscapingPathsGiveNullAndAWarning) {
    assets.Write("UI/Broken.png", "not a picture");
    std::filesystem::create_directories(assets.Path() / "UI" / "Folder.png");
    // A sound picture inside one of the registry's own roots. The paths below that lead to it must
    // therefore be refused for their form, not for want of a file.
    WritePicture(generated, "Secret", 1);
    TextureRegistry registry = MakeRegistry();
    // The two temporary folders lie side by side, so from assets "../<name>/Secret" would reach
    // the other one. The detour through UI and the absolute path lead to the same picture.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"UI/Missing", "Texture not found"},
        {"UI/Broken", "could not be read"},
        {"UI/Folder", "Folder.png is not a file"},
        {"", "Refused"},
        {"../" + generated.Path().filename().string() + "/Secret", "Refused"},
        {"UI/../../" + generated.Path().filename().string() + "/Secret", "Refused"},
        {(generated.Path() / "Secret").string(), "Refused"},
    };
    for (const auto& [path, warning] : cases) {
        log.Clear();
        EXPECT_EQ(registry.Load(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, warning)) << path;
    }
}

// A picture is decoded when its pixels are first read: one damaged past its header loads with
// the size its header gives, and reads as clear with a warning once drawn.
TEST_F(TextureRegistryTest, PixelsDamagedPastTheHeaderReadAsClearWhenFirstDrawn) {
    // The last 12 bytes of a PNG are its end chunk, so cutting 20 also takes 8 from the chunk
    // before it. The size stands at the front and survives.
    std::vector<uint8_t> png = PngCodec::Encode(Image(4, 2, {9, 9, 9, 255}));
    png.resize(png.size() - 20);
    assets.Write("UI/Cut.png", std::string(png.begin(), png.end()));
    TextureRegistry registry = MakeRegistry();
    const TexturePtr cut = registry.Load("UI/Cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 4);
    EXPECT_EQ(cut->Height(), 2);
    // Nothing has been decoded yet, so the damage must not have been noticed at this point.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(cut->Picture(), Image(4, 2));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be decoded"));
    EXPECT_EQ(cut->Pixels().size(), 4u * 2u * 4u);
    // Pixels were asked for twice, and the failed decoding is reported just once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A folder named as a picture in the first root does not hide the generated art.
TEST_F(TextureRegistryTest, AFolderInPlaceOfAPictureIsSkippedForTheNextFolder) {
    WritePicture(generated, "UI/Flag/Land", 2);
    std::filesystem::create_directories(assets.Path() / "UI" / "Flag" / "Land.png");
    TextureRegistry registry = MakeRegistry();
    const TexturePtr flag = registry.Load("UI/Flag/Land");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Width(), 2);
    // The load succeeds, but the folder that was passed over is still worth one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(TextureRegistryTest, UnloadUnusedKeepsTexturesThatAreStillHeld) {
    WritePicture(assets, "Kept", 1);
    WritePicture(assets, "Dropped", 1);
    TextureRegistry registry = MakeRegistry();
    const TexturePtr kept = registry.Load("Kept");
    // The returned pointer is dropped at once, which leaves the registry as the only holder. The
    // count of 2 below shows that the registry keeps the texture until it is told to unload.
    registry.Load("Dropped");
    ASSERT_EQ(registry.LoadedCount(), 2u);

    registry.UnloadUnused();
    EXPECT_EQ(registry.LoadedCount(), 1u);
    // Still the same object, so the unloading neither replaced nor forgot a texture in use.
    EXPECT_EQ(registry.Load("Kept"), kept);
}

TEST(SharedTextureRegistry, FindsTheArtGeneratedAtBuildTime) {
    const TexturePtr button = TextureRegistry::Shared().Load("UI/Test/Button");
    ASSERT_TRUE(button);
    // Checks the size only, which is enough to tell that the generated file was found and its
    // header read.
    EXPECT_EQ(button->Width(), 128);
    EXPECT_EQ(button->Height(), 64);
}

}  // namespace
}  // namespace engine
