// Every texture and material the resource tables name is found after a build, whether drawn by
// the placeholder-art tool or supplied under assets/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/TextureRegistry.h"
#include "game/data/ResourcesName.h"

namespace {

// Faces, keeper kits, hair and numbers are whole paths in their tables, while clubs and countries
// are bare names that need a folder in front. Each such name yields five paths: its flag, then for
// kits 1 and 2 one picture under UI/Clothes and one team texture.
std::vector<std::string> TexturePaths() {
    std::vector<std::string> paths;
    const auto append = [&paths](const auto& table) { paths.insert(paths.end(), table.begin(), table.end()); };
    append(ResourcesName::TextureFaceString);
    append(ResourcesName::TextureGoalKeeperClothString);
    append(ResourcesName::TextureHairString);
    append(ResourcesName::TextureNumberString);
    for (const std::string& club : ResourcesName::ClubFlagString) {
        paths.push_back(ResourcesName::ClubFlagDir + club);
        for (const char* kit : {"1", "2"}) {
            paths.push_back("UI/Clothes/Club/" + club + kit);
            paths.push_back(ResourcesName::ClubTextureDir + club + kit);
        }
    }
    for (const std::string& country : ResourcesName::ForResourceCountryFlagString) {
        paths.push_back(ResourcesName::CountryFlagDir + country);
        for (const char* kit : {"1", "2"}) {
            paths.push_back("UI/Clothes/Country/" + country + kit);
            paths.push_back(ResourcesName::CountryTextureDir + country + kit);
        }
    }
    return paths;
}

TEST(ArtPaths, EveryTextureOfTheTablesAndOfEveryTeamIsFound) {
    // Opened before the first load, so that a load which returns a texture but logs a warning
    // still fails the test at the end.
    const engine::LogCapture log;
    for (const std::string& path : TexturePaths()) {
        const engine::TexturePtr texture = engine::TextureRegistry::Shared().Load(path);
        // A null texture has to stop the test here, because the next line reads its width.
        ASSERT_TRUE(texture) << path;
        EXPECT_GT(texture->Width(), 0) << path;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// A material shows the texture of its slot until the game gives it another: face and hair
// material i show face and hair texture i mod 10, and each side's keeper wears his side's kit.
TEST(ArtPaths, EveryMaterialIsFoundAndShowsItsTexture) {
    const engine::LogCapture log;
    struct Expected {
        std::string material;
        std::string texture;
    };
    std::vector<Expected> expected;
    // The blue face table sets the count, and the same index reads the red face and the hair
    // materials, so those two tables must be at least as long. With ten textures, material 13 is
    // expected to show texture 3.
    for (size_t i = 0; i < ResourcesName::MaterialBlueTeamFaceString.size(); ++i) {
        const std::string& face = ResourcesName::TextureFaceString[i % ResourcesName::TextureFaceString.size()];
        expected.push_back({ResourcesName::MaterialBlueTeamFaceString[i], face});
        expected.push_back({ResourcesName::MaterialRedTeamFaceString[i], face});
        expected.push_back({ResourcesName::MaterialHairString[i],
                            ResourcesName::TextureHairString[i % ResourcesName::TextureHairString.size()]});
    }
    for (size_t side = 0; side < 2; ++side)
        expected.push_back(
            {ResourcesName::MaterialGolaKeeperClothesString[side], ResourcesName::TextureGoalKeeperClothString[side]});
    // The comparison is by path, so a material that loads but is bound to some other existing
    // texture fails too.
    for (const Expected& entry : expected) {
        const engine::MaterialPtr material = engine::MaterialRegistry::Shared().Load(entry.material);
        ASSERT_TRUE(material) << entry.material;
        ASSERT_TRUE(material->mainTexture) << entry.material;
        EXPECT_EQ(material->mainTexture->Path(), entry.texture) << entry.material;
    }
    // The kit materials are only required to have a texture; which one is not fixed here.
    for (const std::string& kit : ResourcesName::MaterialClothesString) {
        const engine::MaterialPtr material = engine::MaterialRegistry::Shared().Load(kit);
        ASSERT_TRUE(material) << kit;
        EXPECT_TRUE(material->mainTexture) << kit;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
